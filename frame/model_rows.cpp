// Finds and reads the rows of the catalogue.
#include "frame/model_rows.hpp"

#include <array>
#include <cstring>

#include "frame/library.hpp"
#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/number_text.hpp"
#include "frame/numeric_environment.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Looks up catalogue rows, kept as comma-separated string resources, and parses them into structs.
// A search runs through findRow, which loads strings by id until a key matches. The text it finds
// may point into the caller's buffer, so that buffer must stay alive and unused until the row is
// parsed. The structs handed out own their key and numbers and no longer need it. The id of a
// technical row also serves to guess where its price row stands.
struct Row {
    int id;
    std::string_view text;
};

/// The fields of a row, handed out from left to right.
class Fields {
public:
    explicit Fields(std::string_view row) { SPLIT_TEXT(row, ',', fields_); }

    std::string_view text() { return fields_[next_++]; }
    Real number() { return VAL(text()); }
    void skip() { ++next_; }

private:
    // A technical row takes all 22 fields, counting the skipped one; a reader must not ask for
    // more.
    std::array<std::string_view, 22> fields_;
    std::size_t next_ = 0;
};

TECH_ROW readTechnicalRow(const Row& stored) {
    Fields fields(stored.text);
    TECH_ROW row{.id = stored.id};
    row.modelKey = TRIM(fields.text());
    row.channelType = storeInt16(fields.number());
    row.finFlag = storeInt16(fields.number());
    row.plateConductivity = fields.number();
    row.surfaceType = UCASE(LEFT(fields.text(), 1))[0];
    // The list follows the columns of the row. Moving an entry would put values into the wrong
    // members.
    for (Real* value :
         {&row.embossAngle, &row.plateThickness, &row.hotFlowLength, &row.coldFlowLength, &row.hotPlateSpacing,
          &row.coldPlateSpacing, &row.hotChannelPitch, &row.coldChannelPitch, &row.embossDepth, &row.embossPitch,
          &row.moduleEndAllowance, &row.diagonal, &row.maxModuleLength, &row.minModuleLength}) {
        *value = fields.number();
    }
    fields.skip();  // unreadCoefficient
    row.plateMass = fields.number();
    row.moduleFrameMass = fields.number();
    return row;
}

PRICE_ROW_NUMBERS readPriceRow(std::string_view text) {
    Fields fields(text);
    fields.skip();  // modelKey
    fields.skip();  // priceCode
    // A braced list is evaluated from left to right, so the five calls take their fields in order.
    // Ordinary function arguments would not guarantee that.
    const auto readSupport = [&fields] {
        return PriceSupport{fields.number(), fields.number(), fields.number(), fields.number(), fields.number()};
    };
    return {readSupport(), readSupport()};
}

/// Whether a row's first field is `key`. It is asked of hundreds of rows in a call, so it splits nothing, and it tells
/// most rows by their first characters, which every key has.
inline bool hasKey(std::string_view row, std::string_view key) {
    constexpr std::size_t seriesAndSize = 4;
    // The comparison of four characters needs both texts to be that long. A row must also be
    // longer than the key, as a comma follows it.
    if (key.size() < seriesAndSize || row.size() <= key.size()) return false;
    return std::memcmp(row.data(), key.data(), seriesAndSize) == 0 && RTRIM(EXTRACT(row, ",")) == key;
}

std::optional<Row> findRow(std::string_view key, int firstId, int lastId, platform::ResourceBuffer& buffer) {
    key = TRIM(key);
    std::optional<Row> found;
    for (int id = firstId; id <= lastId && !found; ++id) {
        const std::string_view text = LTRIM(LOAD_MODEL_ROW(id, buffer));
        // The marker is tested first, so ids after the end row are not loaded. An empty text
        // matches neither test, and the search goes on to the next id.
        if (hasKey(text, ROW_END_MARKER)) break;
        if (hasKey(text, key)) found = {id, text};
    }
    // Resets precision and rounding after the loads, before a caller parses the numbers.
    restoreNumericEnvironment();
    return found;
}

}  // namespace

std::string_view LOAD_MODEL_ROW(int id, platform::ResourceBuffer& buffer) {
    return platform::loadStringResource(gInstance, id, buffer);
}

std::optional<TECH_ROW> technicalRowAt(int id) {
    platform::ResourceBuffer buffer;
    const std::string_view row = LTRIM(LOAD_MODEL_ROW(id, buffer));
    restoreNumericEnvironment();
    if (row.empty() || hasKey(row, ROW_END_MARKER)) return std::nullopt;
    return readTechnicalRow({id, row});
}

std::optional<TECH_ROW> findSingleSeriesRow(std::string_view key) {
    platform::ResourceBuffer buffer;
    const auto row = findRow(key, firstTechnicalRowId, firstDoubleSeriesRowId - 1, buffer);
    if (!row) return std::nullopt;
    return readTechnicalRow(*row);
}

bool hasDoubleSeriesRow(std::string_view key) {
    platform::ResourceBuffer buffer;
    return findRow(key, firstDoubleSeriesRowId, lastTechnicalRowId, buffer).has_value();
}

std::optional<PRICE_ROW_NUMBERS> FIND_PRICE_ROW(const TECH_ROW& model) {
    // The two tables usually list their models in the same order.
    const int usualId = firstPriceRowId + (model.id - firstTechnicalRowId);
    platform::ResourceBuffer buffer;
    // Model 16011 is tried at 8001 + 10 = 8011 first. The key is compared there too, and a
    // mismatch leads to the full search.
    std::optional<Row> row = findRow(model.modelKey, usualId, usualId, buffer);
    if (!row) row = findRow(model.modelKey, firstPriceRowId, lastPriceRowId, buffer);
    if (!row) return std::nullopt;
    return readPriceRow(row->text);
}

Real longestModuleOf(const TECH_ROW& row, std::string_view key, Real moduleLimitFlag) {
    return moduleLimitFlag == 1 && IS_MODULE_800_MODEL(key) ? Real(800) : row.maxModuleLength;
}

}  // namespace quendo
