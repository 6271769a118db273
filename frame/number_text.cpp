// Conversions between numbers and texts.
#include "frame/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "frame/maths.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

constexpr int keptDigits = 18;  // what a number is reduced to before any rounding for a text
constexpr int strDigits = 15;

constexpr auto wholePowersOfTen = [] {
    std::array<std::int64_t, keptDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
    return powers;
}();

/// digits × 10^exponent
struct Decimal {
    std::int64_t digits = 0;
    int exponent = 0;
};

Extended timesPowerOfTen(Extended x, int exponent) {
    constexpr int largest = powersOfTen.size() - 1;
    for (; exponent > largest; exponent -= largest) x *= powersOfTen[largest];
    for (; exponent < -largest; exponent += largest) x /= powersOfTen[largest];
    return exponent >= 0 ? x * powersOfTen[exponent] : x / powersOfTen[-exponent];
}

/// A finite magnitude reduced to exactly 18 significant digits; zero has none.
Decimal reduceToKeptDigits(Extended magnitude) {
    if (magnitude == 0) return {};
    // log10(2) = 0.30103, so the guess is never too high and at most two too low.
    int exponent = (std::ilogb(magnitude) * 30103 - 99999) / 100000 - (keptDigits - 1) - (magnitude < 1 ? 1 : 0);
    Extended scaled = timesPowerOfTen(magnitude, -exponent);
    while (scaled >= powersOfTen[keptDigits] - 0.5) scaled = timesPowerOfTen(magnitude, -++exponent);
    return {std::llrint(scaled), exponent};
}

/// Rounds half to even, so that no more than `decimals` places are left.
Decimal roundToDecimals(Decimal number, int decimals) {
    const int dropped = -number.exponent - decimals;
    if (dropped <= 0) return number;
    if (dropped > keptDigits) return {};
    const std::int64_t unit = wholePowersOfTen[dropped];
    const std::int64_t kept = number.digits / unit;
    const std::int64_t twiceTheRest = 2 * (number.digits % unit);
    const bool up = twiceTheRest > unit || (twiceTheRest == unit && kept % 2 != 0);
    return {up ? kept + 1 : kept, -decimals};
}

/// Only the 16th digit is looked at, so a 5 counts as a tie whatever follows it.
Decimal roundForStr(Decimal number) {
    const std::int64_t sixteenDigits = number.digits / wholePowersOfTen[keptDigits - strDigits - 1];
    return {roundToDecimals({sixteenDigits, -1}, 0).digits, number.exponent + keptDigits - strDigits};
}

/// The digits of a number without their trailing zeros; zero has none.
class Digits {
public:
    explicit Digits(Decimal number) {
        if (number.digits == 0) return;
        count_ = static_cast<int>(std::to_chars(text_.begin(), text_.end(), number.digits).ptr - text_.begin());
        point_ = count_ + number.exponent;
        while (text_[count_ - 1] == '0') --count_;
    }

    std::string_view text() const { return {text_.data(), static_cast<std::size_t>(count_)}; }

    /// How many digits stand before the decimal point; below zero, how many zeros follow it.
    int point() const { return point_; }

    void appendWholePart(std::string& text) const {
        text += LEFT(this->text(), point_);
        if (point_ > count_) text.append(point_ - count_, '0');
    }

    void appendFraction(std::string& text) const {
        if (point_ < 0) text.append(-point_, '0');
        text += RIGHT(this->text(), count_ - point_);
    }

private:
    std::array<char, keptDigits + 1> text_{};
    int count_ = 0;
    int point_ = 0;
};

std::string nonFiniteText(Extended x) {
    if (isNan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

/// The point of a mask and what follows it; "" when it has none.
std::string_view fractionOf(std::string_view mask) { return {std::find(mask.begin(), mask.end(), '.'), mask.end()}; }

int decimalsOf(std::string_view mask) { return std::max(LEN(fractionOf(mask)) - 1, 0); }

bool isDigit(char character) { return character >= '0' && character <= '9'; }

/// Drops the first character when it is one of `characters`.
bool skipOneOf(std::string_view& text, auto... characters) {
    const bool found = !text.empty() && isOneOf(text[0], characters...);
    if (found) text.remove_prefix(1);
    return found;
}

int readSign(std::string_view& text) {
    if (skipOneOf(text, '-')) return -1;
    skipOneOf(text, '+');
    return 1;
}

/// The integer after a "&": "H" hexadecimal, "O" or "Q" octal, "B" binary.
Extended readRadixInteger(std::string_view text) {
    const auto read = [&text](int radix) {
        std::uint64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value, radix);
        return value;
    };
    if (skipOneOf(text, 'H', 'h')) return read(16);
    if (skipOneOf(text, 'O', 'o', 'Q', 'q')) return read(8);
    return skipOneOf(text, 'B', 'b') ? read(2) : 0;
}

Decimal readDigits(std::string_view& text) {
    Decimal number;
    for (bool afterPoint = false; !text.empty(); text.remove_prefix(1)) {
        if (text[0] == '.' && !afterPoint) {
            afterPoint = true;
        } else if (!isDigit(text[0])) {
            break;
        } else if (number.digits < wholePowersOfTen[keptDigits - 1]) {
            number.digits = 10 * number.digits + (text[0] - '0');
            if (afterPoint) --number.exponent;
        } else if (!afterPoint) {
            ++number.exponent;
        }
    }
    return number;
}

int readExponent(std::string_view text) {
    constexpr int beyondEveryNumber = 9999;
    if (!skipOneOf(text, 'E', 'e', 'D', 'd')) return 0;
    const int sign = readSign(text);
    int exponent = 0;
    for (; !text.empty() && isDigit(text[0]); text.remove_prefix(1)) {
        exponent = std::min(10 * exponent + (text[0] - '0'), beyondEveryNumber);
    }
    return sign * exponent;
}

}  // namespace

std::string FORMAT(Extended x, std::string_view mask) {
    if (!isFinite(x)) return nonFiniteText(x);
    const bool hasPoint = !fractionOf(mask).empty();
    const Digits digits(roundToDecimals(reduceToKeptDigits(ABS(x)), decimalsOf(mask)));

    std::string text;
    if (x < 0 && (hasPoint || !digits.text().empty())) text += '-';
    if (digits.point() <= 0) text += '0';
    digits.appendWholePart(text);
    if (hasPoint) digits.appendFraction(text += '.');
    return text;
}

std::string STR(Real x) { return x < 0 ? trimmedStr(x) : ' ' + trimmedStr(x); }

std::string trimmedStr(Real x) {
    if (!isFinite(x)) return nonFiniteText(x);
    if (x == 0) return "0";
    // Whole numbers of up to 15 digits, such as the diameters and codes of the selection lists, read as they are.
    if (ABS(x) < 1e15) {
        const auto whole = static_cast<std::int64_t>(Extended(x));
        if (whole == Extended(x)) return std::to_string(whole);
    }
    const Digits digits(roundForStr(reduceToKeptDigits(ABS(x))));
    const int count = LEN(digits.text());

    std::string text = x < 0 ? "-" : "";
    if (digits.point() <= strDigits && count - digits.point() <= strDigits) {
        digits.appendWholePart(text);
        if (count > digits.point()) digits.appendFraction(text += '.');
        return text;
    }
    text += LEFT(digits.text(), 1);
    if (count > 1) (text += '.') += MID(digits.text(), 2);
    text += digits.point() > 0 ? "E+" : "E";
    return text += std::to_string(digits.point() - 1);
}

Extended VAL(std::string_view text) {
    while (skipOneOf(text, ' ', '\t', '\r', '\n')) continue;
    const int sign = readSign(text);
    if (skipOneOf(text, '&')) return sign * readRadixInteger(text);
    const Decimal number = readDigits(text);
    return timesPowerOfTen(sign * number.digits, number.exponent + readExponent(text));
}

Extended roundedAsFormatted(Extended x, std::string_view mask) {
    if (!isFinite(x)) return x;
    const Decimal number = roundToDecimals(reduceToKeptDigits(ABS(x)), decimalsOf(mask));
    return timesPowerOfTen(x < 0 ? -number.digits : number.digits, number.exponent);
}

}  // namespace quendo
