// The requests that the host tests send.
#include "tests/hosts/requests.hpp"

#include <charconv>
#include <memory>

#include "tests/support/pictures.hpp"
#include "tests/support/plate_prices.hpp"
#include "tests/support/selections.hpp"
#include "tests/support/wheel_prices.hpp"

namespace quendo::test {
namespace {

// Builds named requests, each a closure that holds its inputs ready and, when sent, has one export
// write into the caller's Answer. Small builders make a request or append several, and the two
// functions at the end combine them at chosen operating points. Answer::describe turns what came
// back into one string, so answers can be compared as text. A request keeps copies of its inputs
// but only the pointer to a key or code, so that text must outlive it, as string literals do.
constexpr const char* productCode = "K2E1200-1200-027-2EDB-2-2-1-1500";

// Allocates the string while the request is built. Copies of the closure, which std::function may
// make, then share this one string instead of each making their own.
auto sharedOleString(const std::string& text) { return std::make_shared<OleString>(text); }

// The library writes into a key only to trim it, and none of these keys has blanks.
char* asKey(const char* key) { return const_cast<char*>(key); }

// The key goes into the name, so the printed lines of different models can be told apart. Several
// operating points of one key share a name and differ only by their place in the list.
Request plateRating(const char* key, const PlateInputs& inputs) {
    return {std::string("GET_CALCULATION ") + key, [=](Answer& answer) {
                GET_CALCULATION(nullptr, nullptr, inputs.data(), asKey(key), nullptr, nullptr, answer.numbers.data());
            }};
}

Request productCodeRating() {
    return {"GET_CALCULATION_2", [inputs = plateInputs(2, 0), code = sharedOleString(productCode)](Answer& answer) {
                GET_CALCULATION_2(nullptr, nullptr, inputs.data(), code->byValue(), nullptr, nullptr,
                                  answer.numbers.data());
            }};
}

Request wheelRating(const WheelInputs& inputs) {
    return {"GET_WHEELCALC", [=](Answer& answer) {
                // One zero byte serves both flag arguments. It lives on the stack, which is enough
                // for the length of the call.
                const std::uint8_t flag = 0;
                GET_WHEELCALC(&flag, &flag, inputs.data(), "", nullptr, nullptr, answer.numbers.data());
            }};
}

// Only the accessory code varies; damper, painted framework, discount and the rest stay fixed, so
// a difference between two of these prices for one key comes from the accessory.
PlatePriceInputs withEverything(double accessoryCode) {
    return platePriceInputs({{QUENDO_PRICE_IN_PACK_LENGTH, 2.01},
                             {QUENDO_PRICE_IN_VARIANT, 5},
                             {QUENDO_PRICE_IN_DAMPER_CODE, 11},
                             {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.31},
                             {QUENDO_PRICE_IN_ACCESSORY_CODE, accessoryCode},
                             {QUENDO_PRICE_IN_ACCESSORY_LENGTH, 1.1},
                             {QUENDO_PRICE_IN_EXCHANGER_COUNT, 2},
                             {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1},
                             {QUENDO_PRICE_IN_DISCOUNT_PERCENT, 12.5}});
}

// Sends the same key and inputs down three price exports, so their answers stand next to each
// other for each case.
void addPlatePrices(std::vector<Request>& requests, const char* key, const PlatePriceInputs& inputs) {
    requests.push_back({std::string("GET_PRICE ") + key, [=](Answer& answer) {
                            GET_PRICE(nullptr, nullptr, inputs.data(), key, nullptr, nullptr, answer.numbers.data(),
                                      answer.text.data());
                        }});
    requests.push_back({std::string("GET_KORVIL ") + key, [=](Answer& answer) {
                            GET_KORVIL(nullptr, nullptr, inputs.data(), key, nullptr, nullptr, answer.numbers.data(),
                                       answer.text.data(), nullptr, nullptr);
                        }});
    requests.push_back({std::string("GET_PRICECOMPONENT ") + key, [=, data = ComponentData()](Answer& answer) {
                            // The descriptor points into the closure's own copy of the data, so it
                            // is built at each call. Made earlier, it could still point into
                            // another copy after std::function had copied the closure.
                            const QuendoArrayDescriptor priceRow = {data.priceRow.data(), {}, 0};
                            GET_PRICECOMPONENT(nullptr, nullptr, inputs.data(), asKey(key), nullptr, nullptr,
                                               answer.numbers.data(), answer.text.data(), data.techData.data(),
                                               &priceRow);
                        }});
}

/// A cased wheel with a drive and options.
Request wheelPrice(double construction, double material, double diameter, double casing) {
    const auto inputs = wheelPriceInputs(costModelWheel, {{QUENDO_WHEEL_PRICE_IN_CONSTRUCTION, construction},
                                                          {QUENDO_WHEEL_PRICE_IN_MATERIAL, material},
                                                          {QUENDO_WHEEL_PRICE_IN_DIAMETER, diameter},
                                                          {QUENDO_WHEEL_PRICE_IN_CASING, casing}});
    // The name carries none of the four arguments, so only the order of the list tells one wheel
    // price from another.
    return {"GET_WHEELPRICE", [=](Answer& answer) {
                GET_WHEELPRICE(nullptr, nullptr, inputs.data(), asKey(""), nullptr, nullptr, answer.numbers.data(),
                               answer.text.data());
            }};
}

void addStandards(std::vector<Request>& requests) {
    // The second code is the beginning of productCode, which GET_STANDARDS_2 receives in full
    // below.
    for (const char* code : {"KE0600-1400-027", "K2E1200-1200-027"}) {
        requests.push_back(
            {"GET_STANDARDS", [=](Answer& answer) { GET_STANDARDS(code, nullptr, nullptr, answer.numbers.data()); }});
    }
    requests.push_back({"GET_STANDARDS_2", [code = sharedOleString(productCode)](Answer& answer) {
                            GET_STANDARDS_2(0, 0, code->byValue(), 0, 0, answer.numbers.data());
                        }});
}

// The closures copy both selections, so the caller may pass locals or temporaries. Each selection
// is run twice: the VB6 exports answer into the text buffer, the other two into the OLE string.
void addSelections(std::vector<Request>& requests, const PlateSelection& plates, const WheelSelection& wheels) {
    requests.push_back({"GET_CALCULATIONALLVB6", [=](Answer& answer) { plates.runInto(answer.text.data()); }});
    requests.push_back({"GET_WHEELCALCALLVB6", [=](Answer& answer) { wheels.runInto(answer.text.data()); }});
    requests.push_back({"GET_CALCULATIONALL", [=, filter = sharedOleString(plates.seriesFilter)](Answer& answer) {
                            GET_CALCULATIONALL(plates.inputs.data(), answer.list.byReference(), 0,
                                               filter->byReference(), plates.limits.data(), plates.options.data());
                        }});
    requests.push_back({"GET_WHEELCALCALL", [=, materials = sharedOleString(wheels.materialCodeList)](Answer& answer) {
                            GET_WHEELCALCALL(wheels.inputs.data(), materials->byReference(), answer.list.byReference(),
                                             0, wheels.limits.data(), wheels.options.data(), nullptr, nullptr);
                        }});
}

#ifdef _WIN32
// GDI frees bitmaps and metafiles by different functions, so each kind of drawing needs its own.
// The wrappers drop the BOOL result to fit the function pointer that drawing() takes.
void freeBitmap(QuendoHandle bitmap) { DeleteObject(bitmap); }
void freeMetafile(QuendoHandle metafile) { DeleteMetaFile(static_cast<HMETAFILE>(metafile)); }
#else
constexpr auto freeBitmap = free;
constexpr auto freeMetafile = free;
#endif

// Takes the type of GET_PICTURE for both exports, so GET_WMF must keep the same signature.
Request drawing(const char* name, decltype(&GET_PICTURE) getDrawing, void (*freeDrawing)(QuendoHandle)) {
    return {name, [=](Answer& answer) {
                QuendoHandle handle = nullptr;
                getDrawing("wheel", &handle);
                // Only the presence of a drawing is recorded, as a handle's value may change from
                // run to run. The handle starts as null, so an export that leaves it alone counts
                // as giving none.
                answer.hasDrawing = handle != nullptr;
                if (handle) freeDrawing(handle);
            }};
}

void addServices(std::vector<Request>& requests) {
    // The list order matters when the requests are sent in turn: the printer is set before
    // SAVEPRINTERDEFAULT is asked. Closures that ignore their Answer leave its numbers at zero,
    // which describe() writes as "0;" each. TestIt's result becomes the first character of a
    // zeroed buffer, so it reads as a text of at most one character.
    requests.insert(
        requests.end(),
        {
            {"SETDLLPATH", [](Answer& answer) { SETDLLPATH(answer.text.data()); }},
            {"GET_PRODUCTS", [](Answer& answer) { GET_PRODUCTS(answer.text.data()); }},
            drawing("GET_PICTURE", GET_PICTURE, freeBitmap),
            drawing("GET_WMF", GET_WMF, freeMetafile),
            {"SETPRINTERDEFAULT", [](Answer&) { SETPRINTERDEFAULT("the test printer upstairs"); }},
            {"SAVEPRINTERDEFAULT", [](Answer& answer) { SAVEPRINTERDEFAULT(answer.text.data()); }},
            {"TestIt", [](Answer& answer) { answer.text[0] = static_cast<char>(TestIt(nullptr)); }},
            {"AHA", [text = sharedOleString("a rather long text,2")](Answer&) { AHA(nullptr, text->byReference()); }},
            {"AHA2", [](Answer&) { AHA2(); }},
            {"INCERCARE", [number = std::int16_t{-5}](Answer&) { INCERCARE(&number); }},
        });
}

}  // namespace

std::string Answer::describe() const {
    std::string description;
    for (const double number : numbers) {
        // The shortest exact form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so 32 are enough.
        char digits[32];
        // to_chars writes no terminating zero, so the end comes from the pointer it returns. Its
        // form depends on no locale and reads back to the same double: 0.1 gives "0.1;", and a
        // neighbouring double gives other digits.
        description.append(digits, std::to_chars(digits, std::end(digits), number).ptr).append(";");
    }
    // The text counts up to its first zero byte. The buffer starts zeroed, so an export that
    // writes nothing there adds nothing.
    return description + text.data() + list.text() + (hasDrawing ? "a drawing" : "");
}

// Each call sends the request again into a fresh Answer, so nothing is left over from an earlier
// one.
std::string Request::answer() const {
    Answer answer;
    send(answer);
    return answer.describe();
}

Installation::Installation() {
    files_.emplace_back("qprodukt.dat", "Plate exchangers\r\nRotary wheels\r\n");
    // The drawing requests ask for "wheel" in small letters; this entry has it in capitals and
    // leads to rotor, the stem of the picture files below.
    files_.emplace_back("bmp.dat", "WHEEL,rotor\r\n");
    files_.emplace_back("wmf.dat", "WHEEL,rotor\r\n");
    files_.emplace_back("rotor.BMP", bitmapFile());
    files_.emplace_back("rotor.WMF", placeableHeader() + metafile());
#ifdef _WIN32
    WriteProfileStringA("PrinterPorts", "The Test Printer Upstairs", "winspool,Ne01:,15,45");
#else
    files_.emplace_back("win.ini", "[PrinterPorts]\nThe Test Printer Upstairs=winspool,Ne01:,15,45\n");
#endif
    // Comes after the printer's entry is written, so the printer is already listed when it is made
    // the default.
    SETPRINTERDEFAULT("The Test Printer Upstairs");
}

Installation::~Installation() {
#ifdef _WIN32
    // A null value deletes the key from the section, which takes back the entry made by the
    // constructor.
    WriteProfileStringA("PrinterPorts", "The Test Printer Upstairs", nullptr);
#endif
}

std::vector<Request> requestsOfEachKind() {
    std::vector<Request> requests = {
        plateRating("K0600/2.7/E", plateInputs(1, 1)),
        plateRating("N/1.8/A", plateInputs(0.15, 0.4)),
        plateRating("J0200/1.9/A", plateInputs(0.15, 0.4)),
        plateRating("K21200/2.7/E", plateInputs(2, 1)),
        plateRating("K0600/4.5/E", plateInputs(1, 1, {winter.exhaust, winter.exhaust})),  // divides 0 by 0
        productCodeRating(),
        wheelRating(wheelInputs(3, 9, 0)),
        wheelRating(wheelInputs(0, 0, 12)),
        wheelPrice(3, 1, 1.2, 1),
        wheelPrice(6, 5, 2, 13),
    };
    addPlatePrices(requests, "K0600/2.7/E", withEverything(34));
    addPlatePrices(requests, "K21200/2.7/E", withEverything(34));
    addStandards(requests);

    PlateSelection plates{"G,K2"};
    // Changes a single limit; the others keep the values a PlateSelection starts with.
    plates.limits[QUENDO_PLATE_LIMIT_MAX_DIAGONAL] = 850;
    WheelSelection wheels{"0,9", "1.6,2"};
    wheels.limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP] = 1000;
    addSelections(requests, plates, wheels);
    addServices(requests);
    return requests;
}

// Gives 392 requests: 12 for each of 12 plates, 5 for each of 48 pairs of wheel construction and
// material, and 8 that belong to no single model.
std::vector<Request> requestsOverAllModels() {
    const std::pair<const char*, double> platesWithFlow[] = {
        {"K0200/1.6/A", 0.15}, {"K0600/2.7/E", 1},    {"M1500/4.5/E", 3},   {"G0600/8.0/E", 1},
        {"I0600/6.0/E", 1},    {"Y0850/4.2/E", 1.5},  {"U0300/2.2/A", 0.3}, {"N/1.8/A", 0.15},
        {"J0200/1.5/A", 0.15}, {"K20500/1.9/E", 0.5}, {"K21200/2.7/E", 2},  {"K23000/6.0/E", 6},
    };
    std::vector<Request> requests = {productCodeRating()};
    for (const auto& [key, flow] : platesWithFlow) {
        PlateInputs withDamper = plateInputs(flow, 1.2);
        // Unequal streams, unlike the two plain points: a flow of 1 gets 0.75 on the cold side.
        withDamper[QUENDO_PLATE_IN_COLD_FLOW] = 0.75 * flow;
        withDamper[QUENDO_PLATE_IN_DAMPER_CODE] = 11;
        withDamper[QUENDO_PLATE_IN_CORRECTION_PERCENT] = 20;
        for (const PlateInputs& inputs : {plateInputs(flow, 0.6), plateInputs(flow, 0.6, summer), withDamper}) {
            requests.push_back(plateRating(key, inputs));
        }
        for (const int accessoryCode : {0, 4, 43}) addPlatePrices(requests, key, withEverything(accessoryCode));
    }
    const std::pair<int, double> constructionsWithDiameter[] = {{0, 1.8}, {1, 1.8}, {2, 0.5},
                                                                {3, 1.8}, {5, 0.5}, {6, 1.8}};
    for (const auto& [construction, diameter] : constructionsWithDiameter) {
        for (const int material : {0, 1, 4, 5, 6, 7, 8, 9}) {
            for (const Season& season : {winter, summer}) {
                WheelInputs inputs = wheelInputs(construction, material, 17, season);
                inputs[QUENDO_WHEEL_IN_DIAMETER] = diameter;
                // Flow grows with the square of the diameter, which keeps the face velocity alike
                // for small and large wheels: 1.8 gives 3.24 and 0.5 gives 0.25. The supply gets
                // seven eighths of that, 2.835 and 0.21875.
                inputs[QUENDO_WHEEL_IN_EXHAUST_FLOW] = diameter * diameter;
                inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = 0.875 * diameter * diameter;
                inputs[QUENDO_WHEEL_IN_BLOCKED_FACE_CODE] = 4;
                requests.push_back(wheelRating(inputs));
            }
            // Stands outside the season loop because a price takes no season; inside, each would
            // be asked twice.
            for (const int casing : {0, 1, 13})
                requests.push_back(wheelPrice(construction, material, diameter, casing));
        }
    }
    addStandards(requests);
    addSelections(requests, {"K,M,G,U,Y,K2"}, {"0,1,4,5,6,7,9"});
    return requests;
}

}  // namespace quendo::test
