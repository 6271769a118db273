// A libFuzzer target: it spoils a few numbers and texts of a sound request and sends it to one of the exports.
// Every array, text and buffer is a heap block of exactly the documented size, so the sanitizer sees any overrun.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "tests/support/library_file.hpp"
#include "tests/support/ole_string.hpp"
#include "tests/support/pictures.hpp"
#include "tests/support/plate_prices.hpp"
#include "tests/support/selections.hpp"
#include "tests/support/wheel_prices.hpp"

namespace quendo::test {
namespace {

using Numbers = std::vector<double>;
using Text = std::vector<char>;

// Values that upset ordinary assumptions: -0.0 equals zero but divides to a negative infinity, NaN
// fails each ordered comparison, and the largest and smallest doubles overflow or vanish in a
// product.
constexpr double oddNumbers[] = {0,         -0.0, -1,      1e-300, DBL_TRUE_MIN, 1e-6,   1e-3,    0.5,   2.5,
                                 99,        1e3,  1e6,     1e17,   1e300,        -1e300, DBL_MAX, 32768, INFINITY,
                                 -INFINITY, NAN,  -273.15, 101,    111,          1001,   1011,    1101,  1111};

constexpr const char* modelKeys[] = {"K0200/1.6/A",   "K0300/1.2/C", "K0600/2.7/E",  "K1000/3.3/E",  "M3000/5.0/E",
                                     "G0600/8.0/E",   "I1200/6.0/E", "Y0850/4.2/E",  "U0300/1.8/A",  "N/1.8/A",
                                     "J0200/1.5/A",   "J0200/2.4/A", "K20500/4.0/E", "K20600/1.9/E", "K21200/2.7/E",
                                     "K22400/10.0/E", "K23000/3.0/E"};
constexpr const char* productCodes[] = {"K2E1200-1200-027-2EDB-2-2-1-1500", "2xK2A0500-0800-040-2EOO-7-0-5-1000"};
constexpr const char* shortCodes[] = {"KE0600-1200-027", "KA0300-0800-012", "K2E1200-1200-027"};

// Draws each decision from the fuzzer's bytes, so the same input rebuilds the same request. Once
// the bytes run out, each draw gives its lowest value, which means no further spoiling: an empty
// input sends a sound request.
class Spoiler : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    // Both ends are included, so an index needs the size less one, while a position in a text may
    // use the full size.
    int upTo(std::size_t highest) { return ConsumeIntegralInRange<int>(0, static_cast<int>(highest)); }

    // Works on a copy and changes up to eight elements, possibly the same one twice. The list must
    // not be empty, or there would be no valid index to draw.
    Numbers numbers(const auto& sound) {
        Numbers numbers(std::begin(sound), std::end(sound));
        for (int count = upTo(8); count > 0; --count) {
            double& number = numbers[upTo(numbers.size() - 1)];
            number = spoil(number);
        }
        return numbers;
    }

    std::string text(std::string sound) {
        // The draw gives -4 to 3, so five of its eight values leave the text as it is and the
        // others make one to three changes.
        for (int count = upTo(7) - 4; count > 0; --count) {
            // A position equal to the size is allowed and appends. The length may reach past the
            // end, because replace cuts it to what is there.
            const int position = upTo(sound.size());
            const int length = upTo(4);
            sound.replace(position, length, ConsumeRandomLengthString(300));
        }
        return sound;
    }

    // Taking the array by reference lets a braced list of texts be passed directly, with its count
    // deduced.
    template <std::size_t count>
    std::string textFrom(const char* const (&sound)[count]) {
        return text(PickValueInArray(sound));
    }

private:
    // Mixes four mild or typical errors with a wild one, since a number that is only slightly off
    // gets past range checks and reaches the calculation behind them.
    double spoil(double number) {
        switch (upTo(4)) {
            case 0: return PickValueInArray(oddNumbers);
            // Whole numbers from -10 to 50, the range of codes, small counts and temperatures.
            case 1: return upTo(60) - 10;
            // A factor from 0 to just under 4; a draw of 64 changes nothing. The product is formed
            // first, in floating point, so the division loses no fraction.
            case 2: return number * upTo(255) / 64;
            // Shifts the decimal point by up to twelve places either way, as a wrong unit would.
            case 3: return number * std::pow(10, upTo(24) - 12);
            // Overwrites the bytes themselves, so any bit pattern can appear. If fewer than eight
            // bytes are left, the rest of the number keeps its old bytes.
            default: ConsumeData(&number, sizeof number); return number;
        }
    }
};

// Spoiling can put a zero byte inside a text. The block ends right behind the first one, as a C
// function sees it: "ab", a zero and "cd" become three bytes, and reading a fourth is an overrun.
Text exactly(const std::string& text) { return {text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1}; }

void require(bool holds, const char* promise) {
    if (holds) return;
    std::printf("Broken: %s\n", promise);
    // abort does not flush the output, so without this the message could be lost. The abort itself
    // is what makes the fuzzer report and keep the input.
    std::fflush(stdout);
    std::abort();
}

/// Elements 1 to 20 echo the inputs, but for the accessory mass of the plate prices.
void requireFiniteFigures(const Numbers& results, std::initializer_list<int> warnings, int firstComputed = 21) {
    const double code = results[QUENDO_RESULT_CODE];
    // With a warning the figures still count as an answer and are checked. Any other code is a
    // refusal, whose figures are left unchecked.
    if (code != QUENDO_OK && std::find(warnings.begin(), warnings.end(), code) == warnings.end()) return;
    require(std::all_of(results.begin() + firstComputed, results.end(), [](double x) { return std::isfinite(x); }),
            "the figures of an answer are finite");
}

void requireFiniteList(const std::string& list) {
    // The list is text, so the check looks for the words that a number that is not finite would be
    // printed as.
    require(list.find("NAN") == list.npos && list.find("INF") == list.npos, "the figures of a list are finite");
}

Numbers spoiledPlateInputs(Spoiler& spoiler) {
    // Starts from a small or a large flow, in summer or winter, so that spoiling sets out from
    // different sound duties. Both the rating and the selection use these inputs.
    const double flow = spoiler.PickValueInArray({0.15, 2.0});
    return spoiler.numbers(plateInputs(flow, 0.8, spoiler.ConsumeBool() ? summer : winter));
}

void fuzzPlateRating(Spoiler& spoiler) {
    const Numbers inputs = spoiledPlateInputs(spoiler);
    Numbers results(QUENDO_PLATE_OUT_COUNT);
    // Three draws in four go to the export that takes a model key, the fourth to the one that
    // takes a product code as an OLE string.
    if (spoiler.upTo(3) != 3) {
        // The temporary block with the key lives until the call has returned, so it needs no name.
        GET_CALCULATION(nullptr, nullptr, inputs.data(), exactly(spoiler.textFrom(modelKeys)).data(), nullptr, nullptr,
                        results.data());
    } else {
        GET_CALCULATION_2(nullptr, nullptr, inputs.data(), OleString(spoiler.textFrom(productCodes)).byValue(), nullptr,
                          nullptr, results.data());
    }
    requireFiniteFigures(results, {QUENDO_PRESSURE_LOSS_TOO_LOW});
}

void fuzzWheelRating(Spoiler& spoiler) {
    // Variables declared in one statement are initialised from left to right, so each takes the
    // same bytes on every replay.
    const int construction = spoiler.upTo(6), material = spoiler.upTo(9);
    const Numbers inputs =
        spoiler.numbers(wheelInputs(construction, material, 12, spoiler.ConsumeBool() ? summer : winter));
    const std::uint8_t flagA = spoiler.upTo(4), flagB = spoiler.upTo(2);
    Numbers results(QUENDO_WHEEL_OUT_COUNT);
    GET_WHEELCALC(&flagA, &flagB, inputs.data(), "", nullptr, nullptr, results.data());
    requireFiniteFigures(results, {QUENDO_WHEEL_FROST, QUENDO_WHEEL_CONDENSATION, QUENDO_WHEEL_PRESSURE_LOSS_OVER_300,
                                   QUENDO_WHEEL_PRESSURE_LOSS_TOO_LOW, QUENDO_WHEEL_PRESSURE_LOSS_OVER_250});
}

void fuzzPlatePrice(Spoiler& spoiler) {
    const Numbers inputs = spoiler.numbers(platePriceInputs({{QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.2}}));
    Text key = exactly(spoiler.textFrom(modelKeys)), orderCode(QUENDO_PLATE_ORDER_CODE_ROOM);
    Numbers results(QUENDO_PRICE_OUT_COUNT);
    const int road = spoiler.upTo(2);
    // The three exports share their leading arguments and result layout, so one set of spoiled
    // inputs serves whichever is drawn.
    if (road == 0) {
        GET_PRICE(nullptr, nullptr, inputs.data(), key.data(), nullptr, nullptr, results.data(), orderCode.data());
    } else if (road == 1) {
        GET_KORVIL(nullptr, nullptr, inputs.data(), key.data(), nullptr, nullptr, results.data(), orderCode.data(),
                   nullptr, nullptr);
    } else {
        const Numbers techData = spoiler.numbers(ComponentData().techData);
        const Numbers priceRow = spoiler.numbers(ComponentData().priceRow);
        // The descriptor only points to the price row, which therefore has a name and outlives the
        // call.
        const QuendoArrayDescriptor descriptor = {priceRow.data(), {}, 0};
        GET_PRICECOMPONENT(nullptr, nullptr, inputs.data(), key.data(), nullptr, nullptr, results.data(),
                           orderCode.data(), techData.data(), &descriptor);
    }
    requireFiniteFigures(results, {}, QUENDO_PRICE_OUT_ACCESSORY_MASS);
}

void fuzzWheelPrice(Spoiler& spoiler) {
    const Numbers inputs =
        spoiler.numbers(wheelPriceInputs(spoiler.PickValueInArray({costModelWheel, largeWheel, standardWheel})));
    Numbers results(QUENDO_WHEEL_PRICE_OUT_COUNT);
    // Nobody reads the order code; the buffer is there so that writing beyond its documented room
    // is caught.
    GET_WHEELPRICE(nullptr, nullptr, inputs.data(), exactly(spoiler.text("E")).data(), nullptr, nullptr, results.data(),
                   Text(QUENDO_WHEEL_ORDER_CODE_ROOM).data());
    requireFiniteFigures(results, {QUENDO_WHEEL_PRICE_RANGE, QUENDO_WHEEL_PRICE_OPTION_SMALL,
                                   QUENDO_WHEEL_PRICE_OPTION_LARGE, QUENDO_WHEEL_PRICE_TYPE7_LARGE});
}

void fuzzStandards(Spoiler& spoiler) {
    Numbers results(QUENDO_STANDARDS_OUT_COUNT);
    if (spoiler.ConsumeBool()) {
        GET_STANDARDS(exactly(spoiler.textFrom(shortCodes)).data(), nullptr, nullptr, results.data());
    } else {
        GET_STANDARDS_2(0, 0, OleString(spoiler.textFrom(productCodes)).byValue(), 0, 0, results.data());
    }
    requireFiniteFigures(results, {}, QUENDO_STANDARDS_OUT_OPEN_LIMIT);
}

void fuzzPlateSelection(Spoiler& spoiler) {
    PlateSelection sound;
    // Limits the diagonal before the spoiling, which may still change it.
    sound.limits[QUENDO_PLATE_LIMIT_MAX_DIAGONAL] = 850;
    const Numbers inputs = spoiledPlateInputs(spoiler), limits = spoiler.numbers(sound.limits);
    const Numbers options = spoiler.numbers(sound.options);
    const std::uint8_t selector = spoiler.upTo(255);
    std::string filter = spoiler.textFrom({"G", "I", "K2", "U,Y"});
    // Comes after the spoiling, which could have put the letter back in.
    std::erase(filter, 'J');  // its five models take as long as all the others, and are fuzzed one by one
    if (spoiler.ConsumeBool()) {
        Text list(QUENDO_PLATE_LIST_ROOM);
        GET_CALCULATIONALLVB6(inputs.data(), list.data(), selector, exactly(filter).data(), limits.data(),
                              options.data());
        return requireFiniteList(list.data());
    }
    // Starts with a text in place, so that the export has to replace a list that the host already
    // holds.
    OleString list("old");
    GET_CALCULATIONALL(inputs.data(), list.byReference(), selector, OleString(filter).byReference(), limits.data(),
                       options.data());
    requireFiniteList(list.text());
}

void fuzzWheelSelection(Spoiler& spoiler) {
    // Braces are evaluated from left to right, which fixes the bytes that spoil each text.
    WheelSelection request{spoiler.textFrom({"0", "5,9", "6,"}), spoiler.textFrom({"", "1.4,2"}),
                           spoiler.textFrom({"", "EQ,E"})};
    const Numbers inputs = spoiler.numbers(request.inputs), limits = spoiler.numbers(request.limits);
    const Numbers options = spoiler.numbers(request.options);
    // room() works from the request's own limits, so the spoiled ones go back into it. Otherwise
    // the buffer would be sized for another request than the one that is sent.
    std::copy(limits.begin(), limits.end(), request.limits.begin());
    // A long list still runs if its diameter step is 0.5 or less, or is NaN, which fails the
    // comparison.
    if (request.room() > 2000 * QUENDO_WHEEL_ENTRY_ROOM && limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP] > 0.5)
        return;  // more of the same
    const std::uint8_t selector = spoiler.upTo(255);
    if (spoiler.ConsumeBool()) {
        // new leaves the characters unset, whereas a Text would first fill what can be a very
        // large block with zeros.
        const std::unique_ptr<char[]> list(new char[request.room()]);
        GET_WHEELCALCALLVB6(inputs.data(), exactly(request.materialCodeList).data(), list.get(), &selector,
                            limits.data(), options.data(), exactly(request.wellHeightList).data(),
                            exactly(request.familyCodeList).data());
        return requireFiniteList(list.get());
    }
    OleString list;
    GET_WHEELCALCALL(inputs.data(), OleString(request.materialCodeList).byReference(), list.byReference(), selector,
                     limits.data(), options.data(), OleString(request.wellHeightList).byReference(),
                     OleString(request.familyCodeList).byReference());
    requireFiniteList(list.text());
}

void fuzzProductList(Spoiler& spoiler) {
    const std::string contents = spoiler.text(" Plates \r\nWheels\r\n");
    const LibraryFile file("qprodukt.dat", contents);
    // The room follows the spoiled contents: the 18 bytes of the sound file give 39.
    GET_PRODUCTS(Text(2 * contents.size() + 3).data());
}

void fuzzDrawings(Spoiler& spoiler) {
    const std::string index = spoiler.text("\"a,b\" ,other\r\nWHEEL,rotor\r\nENDDATA,\r\n");
    // A sound request leads from "wheel" over the index row "WHEEL,rotor" to rotor.BMP or
    // rotor.WMF. Either the index, the drawing or the name can be spoiled.
    const LibraryFile files[] = {{"bmp.dat", index},
                                 {"wmf.dat", index},
                                 {"rotor.BMP", spoiler.text(bitmapFile())},
                                 {"rotor.WMF", spoiler.text(placeableHeader() + metafile())}};
    for (const auto getDrawing : {GET_PICTURE, GET_WMF}) {
        QuendoHandle handle = nullptr;
        getDrawing(exactly(spoiler.text("wheel")).data(), &handle);
        // The handle starts as null on each turn, and freeing null does nothing, so a refused
        // drawing needs no branch.
        free(handle);
    }
}

void fuzzPrinter(Spoiler& spoiler) {
    const LibraryFile profile("win.ini", spoiler.text("[Windows]\nDevice=A,b,c\n[PrinterPorts]\nA=b,c,1\nInk=d,e,1\n"));
    SETPRINTERDEFAULT(exactly(spoiler.text("ink")).data());
    SAVEPRINTERDEFAULT(Text(QUENDO_PRINTER_NAME_ROOM).data());
}

/// The fuzzing processes share the library's folder, so they take turns.
void fuzzFiles(Spoiler& spoiler) {
    Text folderName(QUENDO_FOLDER_ROOM);
    SETDLLPATH(folderName.data());
    const int folder = open(folderName.data(), O_RDONLY);
    // Waits until no other process holds the folder. The lock goes with the open file, so the
    // system releases it even if this process aborts inside a test.
    flock(folder, LOCK_EX);
    spoiler.PickValueInArray({fuzzProductList, fuzzDrawings, fuzzPrinter})(spoiler);
    // By now the chosen function has returned and its LibraryFile objects are gone, so the next
    // process does not meet them.
    close(folder);
}

void fuzzDiagnostics(Spoiler& spoiler) {
    AHA(nullptr, OleString(spoiler.text("a,,b")).byReference());
    const auto number = spoiler.ConsumeIntegral<std::int16_t>();
    INCERCARE(&number);
}

}  // namespace
}  // namespace quendo::test

// Each run makes one Spoiler from the input and lets it draw one of nine functions, which builds a
// sound request, spoils it, calls an export and checks the figures where it returns any. Failures
// show as an abort or a sanitizer report; the return value stays 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendo::test;
    Spoiler spoiler(data, size);
    spoiler.PickValueInArray({fuzzPlateRating, fuzzWheelRating, fuzzPlatePrice, fuzzWheelPrice, fuzzStandards,
                              fuzzPlateSelection, fuzzWheelSelection, fuzzFiles, fuzzDiagnostics})(spoiler);
    return 0;
}
