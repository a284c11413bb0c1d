// Number formats: pictures, the free format, reading typed numbers, rounding to 16-bit
// integers and the report date. Both formats round the value as it is stored, from its bits,
// and then lay out the decimal digits of the result.
#include "rules/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "rules/errors.h"

namespace tavlor {

namespace {

// A non-negative decimal: the value is 0.digits × 10^point. The digits stand in text from
// first on, with a free place in front for a carry, and carry no leading or trailing zeros;
// zero has no digits.
struct Decimal {
    char text[160];
    int first = 1;
    int count = 0;
    int point = 0;

    const char* digits() const { return text + first; }
    char* digits() { return text + first; }
    std::string_view view() const { return {digits(), static_cast<std::size_t>(count)}; }
};

// Rounding works on the value as it is stored, magnitude × 2^exponent exactly, in integers
// of 128 bits: the rounded value is found from the value's bits, with no decimal expansion.
using Wide = unsigned __int128;

struct Binary {
    std::uint64_t magnitude = 0;  // below 2^53
    int exponent = 0;
};

Binary binary_of(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int stored = static_cast<int>(bits >> 52 & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (stored == 0) return {fraction, -1074};  // zero or subnormal
    return {fraction | std::uint64_t{1} << 52, stored - 1075};
}

int bit_width(Wide n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(n));
}

// 5^27 is the largest power of five in 64 bits; a magnitude times it stays below 2^116.
constexpr int MostPlaces = 27;

constexpr auto PowersOfFive = [] {
    std::array<std::uint64_t, MostPlaces + 1> powers{};
    powers[0] = 1;
    for (int k = 1; k <= MostPlaces; ++k) powers[k] = powers[k - 1] * 5;
    return powers;
}();

Wide power_of_ten(int exponent) {
    Wide power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// The value × 10^places rounded to an integer, a half away from zero, exactly: at places
// decimals, or for negative places to tens, hundreds and so on. Nothing when the integer
// would take more than 127 bits, or the places are beyond what 128 bits compute exactly.
std::optional<Wide> scaled_rounded(Binary x, int places) {
    if (x.magnitude == 0) return Wide{0};
    if (places >= 0) {
        if (places > MostPlaces) return std::nullopt;
        const Wide scaled = Wide{x.magnitude} * PowersOfFive[static_cast<std::size_t>(places)];
        const int shift = x.exponent + places;  // the 2^places of 10^places goes here
        if (shift >= 0) {
            if (bit_width(scaled) + shift > 127) return std::nullopt;
            return scaled << shift;
        }
        // The scaled magnitude is below 2^116, so below half of so wide a shift: zero.
        if (-shift > 127) return Wide{0};
        return (scaled + (Wide{1} << (-shift - 1))) >> -shift;
    }
    // Tens and above: a whole magnitude, divided by a power of ten it exceeds in 128 bits.
    if (x.exponent < 0 || -places > 38 || std::bit_width(x.magnitude) + x.exponent > 126)
        return std::nullopt;
    const Wide whole = Wide{x.magnitude} << x.exponent;
    const Wide unit = power_of_ten(-places);
    return (whole + unit / 2) / unit;
}

// The decimal of rounded / 10^places.
Decimal decimal_of(Wide rounded, int places) {
    Decimal x;
    if (rounded == 0) return x;
    char* digits = x.digits();
    int length = 0;
    if (rounded >> 64 == 0) {
        length = static_cast<int>(std::to_chars(digits, digits + 20, static_cast<std::uint64_t>(rounded)).ptr - digits);
    } else {
        // Below 2^127: the part above the last 19 digits fits 64 bits.
        constexpr std::uint64_t Tens19 = 10'000'000'000'000'000'000u;
        const auto high = static_cast<std::uint64_t>(rounded / Tens19);
        auto low = static_cast<std::uint64_t>(rounded % Tens19);
        length = static_cast<int>(std::to_chars(digits, digits + 20, high).ptr - digits) + 19;
        for (int k = length - 1; k >= length - 19; --k, low /= 10) digits[k] = static_cast<char>('0' + low % 10);
    }
    x.count = length;
    while (digits[x.count - 1] == '0') --x.count;
    x.point = length - places;
    return x;
}

// Every digit of a value, from one conversion: the scientific form with 120 decimals,
// d.ddd...e±xx, holds all of a single-precision value's (at most 112 significant) and a
// double's first 121. Only values beyond what 128 bits round exactly come here (a picture of
// a value above about 1.7 × 10^38 / 10^decimals, a single-precision value below about
// 10^-20 in the free format), and rounding them as before keeps their texts.
constexpr int Precision = 120;

Decimal exact_decimal(double magnitude) {
    Decimal x;
    const auto written =
        std::to_chars(x.text, x.text + sizeof x.text, magnitude, std::chars_format::scientific, Precision);
    const char* exponent_sign = x.text + Precision + 3;  // past "d.", the decimals and the "e"
    int exponent = 0;
    std::from_chars(exponent_sign + 1, written.ptr, exponent);
    x.text[1] = x.text[0];  // the leading digit beside the others, past the free place
    const std::string_view digits(x.text + 1, Precision + 1);
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string_view::npos) return x;
    x.count = static_cast<int>(last) + 1;
    x.point = (*exponent_sign == '-' ? -exponent : exponent) + 1;
    return x;
}

void strip_trailing_zeros(Decimal& x) {
    const std::size_t last = x.view().find_last_not_of('0');
    x.count = last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
    if (x.count == 0) x.point = 0;
}

// Keeps the first `keep` digits, rounding a dropped half away from zero.
void round_digits(Decimal& x, int keep) {
    if (keep >= x.count) return;
    if (keep < 0) {
        x.count = x.point = 0;
        return;
    }
    char* digits = x.digits();
    const bool up = digits[keep] >= '5';
    x.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            // 9.99 becomes 10.0: the carry takes the free place in front.
            --x.first;
            x.digits()[0] = '1';
            ++x.count;
            ++x.point;
        } else {
            ++digits[i];
        }
    }
    strip_trailing_zeros(x);
}

// The magnitude rounded to `places` decimals, a dropped half going away from zero.
Decimal rounded_to_places(double magnitude, int places) {
    if (const auto rounded = scaled_rounded(binary_of(magnitude), places)) return decimal_of(*rounded, places);
    Decimal x = exact_decimal(magnitude);
    round_digits(x, x.point + places);
    return x;
}

// The magnitude rounded to `significant` digits, a dropped half going away from zero. Its
// leading bit tells its order of ten, or the order below: rounded at the places the lower
// order gives, a value of the higher order comes out above 10^significant and is rounded
// again a place fewer (exactly 10^significant is the same value at either order).
Decimal rounded_to_significant(double magnitude, int significant) {
    constexpr double Log10Of2 = 0.30102999566398120;  // exact to the floor for every exponent a double has
    const Binary x = binary_of(magnitude);
    const int leading = std::bit_width(x.magnitude) - 1 + x.exponent;  // 2^leading <= magnitude
    int places = significant - 1 - static_cast<int>(std::floor(leading * Log10Of2));
    const Wide limit = power_of_ten(significant);
    for (auto rounded = scaled_rounded(x, places); rounded; rounded = scaled_rounded(x, --places))
        if (*rounded <= limit) return decimal_of(*rounded, places);
    Decimal exact = exact_decimal(magnitude);
    round_digits(exact, significant);
    return exact;
}

// Appends the digits before the point: none when the value is below 1.
void append_integer_digits(std::string& out, const Decimal& x) {
    if (x.point <= 0) return;
    const int stored = std::min(x.point, x.count);
    out.append(x.digits(), static_cast<std::size_t>(stored));
    out.append(static_cast<std::size_t>(x.point - stored), '0');
}

// Appends the first `count` digits after the point: the zeros between the point and the
// first digit, the digits there are, and zeros after them.
void append_decimal_digits(std::string& out, const Decimal& x, int count) {
    const int zeros = std::clamp(-x.point, 0, count);
    out.append(static_cast<std::size_t>(zeros), '0');
    const int from = std::max(x.point, 0);
    const int stored = std::clamp(x.count - from, 0, count - zeros);
    out.append(x.digits() + from, static_cast<std::size_t>(stored));
    out.append(static_cast<std::size_t>(count - zeros - stored), '0');
}

// Where the number goes in a picture: a run of "#" with at most one "." in or before it.
struct PictureField {
    std::size_t begin = 0;
    std::size_t end = 0;
    int whole = 0;     // "#" before the point
    int decimals = 0;  // "#" after it
    bool point = false;
};

bool find_field(std::string_view picture, PictureField& field) {
    std::size_t i = 0;
    const std::size_t n = picture.size();
    while (i < n && picture[i] != '#' && !(picture[i] == '.' && i + 1 < n && picture[i + 1] == '#'))
        ++i;
    if (i == n) return false;
    field.begin = i;
    for (; i < n && picture[i] == '#'; ++i) ++field.whole;
    if (i < n && picture[i] == '.') {
        field.point = true;
        for (++i; i < n && picture[i] == '#'; ++i) ++field.decimals;
    }
    field.end = i;
    return true;
}

// The field's text. The "0" before the point of a value below 1 fills a free position: a
// negative value below 1 in a field with one "#" before the point keeps its sign and drops
// the zero (-0.5 in "#.##" gives -.50). Without decimals the zero is the value's only digit.
void append_field_text(std::string& out, const PictureField& field, double value) {
    const bool negative = value < 0;
    Decimal x = rounded_to_places(std::fabs(value), field.decimals);
    int whole = std::max(x.point, 0);
    const bool zero_before_point = whole == 0 && field.decimals == 0;
    if (zero_before_point) whole = 1;
    const int needed = whole + (negative ? 1 : 0);
    const bool overflow = needed > field.whole;
    const bool zero_fills = whole == 0 && needed < field.whole;
    if (overflow) {
        out += '%';
    } else {
        const int width = field.whole + (field.point ? 1 : 0) + field.decimals;
        const int body = needed + (zero_fills ? 1 : 0) + (field.point ? 1 + field.decimals : 0);
        out.append(static_cast<std::size_t>(width - body), ' ');
    }
    if (negative) out += '-';
    if (zero_before_point || zero_fills) out += '0';
    else append_integer_digits(out, x);
    if (field.point) {
        out += '.';
        append_decimal_digits(out, x, field.decimals);
    }
}

}  // namespace

// The value is rounded as it is stored: a computed 1606.9449462890625 gives 1606.94 in
// "####.##", whatever its shortest decimal form looks like. A value exactly halfway between
// two roundings goes away from zero (0.125 in "#.##" gives 0.13), as in hand-written tables.
std::string format_picture(std::string_view picture, double value) {
    checked_double(value);
    PictureField field;
    if (!find_field(picture, field)) return std::string(picture);
    std::string out;
    out.reserve(picture.size());  // the field keeps its width unless the value overflows it
    out.append(picture.substr(0, field.begin));
    append_field_text(out, field, value);
    out.append(picture.substr(field.end));
    return out;
}

// The value itself, every binary digit of it, is rounded to 7 significant digits (a half away
// from zero), so the largest single-precision value, 3.40282347E+38, gives 3.402823E+38.
// It is written plainly when that takes at most 7 digit positions, counting the zeros between
// the point and the first significant digit: 9999999 and .0000001 are plain, 10000000 gives
// 1E+07 and .00000015 gives 1.5E-07. A single-precision value needs at most two exponent
// digits.
std::string format_free(float value) {
    checked_double(value);
    const Decimal x = rounded_to_significant(std::fabs(value), 7);
    if (x.count == 0) return " 0 ";
    const std::string_view digits = x.view();
    const int length = x.count;
    const int positions = x.point > 0 ? std::max(x.point, length) : length - x.point;
    std::string out(1, value < 0 ? '-' : ' ');
    if (positions <= 7) {
        if (x.point <= 0) {
            out += '.';
            out.append(static_cast<std::size_t>(-x.point), '0');
            out += digits;
        } else if (x.point >= length) {
            append_integer_digits(out, x);
        } else {
            out += digits.substr(0, x.point);
            out += '.';
            out += digits.substr(x.point);
        }
    } else {
        const int exponent = x.point - 1;
        out += digits[0];
        if (length > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10) out += '0';
        out += std::to_string(std::abs(exponent));
    }
    out += ' ';
    return out;
}

std::string number_text(float value) {
    std::string text = format_free(value);
    text.pop_back();
    if (text.front() == ' ') text.erase(text.begin());
    return text;
}

bool is_number_text(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

float read_number(std::string_view text) {
    const std::size_t n = text.size();
    auto digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    int whole = 0;    // digits before the point
    int count = 0;    // digits in all
    int leading = 0;  // zeros before the first significant digit
    auto take = [&] {
        if (leading == count && text[i] == '0') ++leading;
        ++count;
    };
    for (; digit(i); ++i, ++whole) take();
    if (i < n && text[i] == '.')
        for (++i; digit(i); ++i) take();
    if (count == 0) return 0.0f;
    std::size_t end = i;
    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t k = i + 1;
        const bool negative_exponent = k < n && text[k] == '-';
        if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
        if (digit(k)) {
            for (; digit(k); ++k)
                if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
            if (negative_exponent) exponent = -exponent;
            end = k;
        }
    }
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
    if (ec == std::errc::result_out_of_range) {
        // The value is about 0.d × 10^order: beyond the single-precision range above, or so
        // small that it reads as zero.
        const int order = whole - leading + exponent;
        if (leading < count && order > 0) throw RunTimeError{Overflow};
        value = 0.0f;
    }
    return negative ? -value : value;
}

std::int16_t round_to_integer(float value) {
    const double v = checked_double(value);
    const double below = std::floor(v);
    const double fraction = v - below;  // exact: a single-precision value has room in a double
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        throw RunTimeError{Overflow};
    return static_cast<std::int16_t>(rounded);
}

std::string date_text(const std::tm& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.tm_mon + 1, date.tm_mday,
                  date.tm_year + 1900);
    return text;
}

std::string date_text(const std::optional<std::tm>& date) { return date ? date_text(*date) : date_text(); }

std::string date_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return date_text(local);
}

}  // namespace tavlor
