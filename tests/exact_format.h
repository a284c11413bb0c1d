// The picture and free formats as they were first written: every digit of the value from one
// conversion with 120 decimals, rounded by hand. Kept as they stood, as the reference the
// formats are held to on values at and beside every rounding edge.
#pragma once
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace exact_format {

// A non-negative decimal: the value is 0.digits × 10^point. The digits stand where the
// conversion wrote them, in text from first on, and carry no leading or trailing zeros; zero
// has no digits.
struct Decimal {
    char text[160];
    int first = 0;
    int count = 0;
    int point = 0;

    const char* digits() const { return text + first; }
    char* digits() { return text + first; }
    std::string_view view() const { return {digits(), static_cast<std::size_t>(count)}; }
};

// Digits in one conversion: the scientific form with 120 decimals, d.ddd...e±xx, holds every
// digit of a single-precision value (at most 112 significant ones), of a double the first 121.
// The leading digit is moved over the point so that all of them stand side by side, leaving a
// free place in front for a carry.
inline constexpr int Precision = 120;

inline Decimal exact_decimal(double magnitude) {
    Decimal x;
    const auto written =
        std::to_chars(x.text, x.text + sizeof x.text, magnitude, std::chars_format::scientific, Precision);
    const char* exponent_sign = x.text + Precision + 3;  // past "d.", the decimals and the "e"
    int exponent = 0;
    std::from_chars(exponent_sign + 1, written.ptr, exponent);
    x.text[1] = x.text[0];
    x.first = 1;
    const std::string_view digits(x.text + 1, Precision + 1);
    const std::size_t last = digits.find_last_not_of('0');
    if (last == std::string_view::npos) return x;
    x.count = static_cast<int>(last) + 1;
    x.point = (*exponent_sign == '-' ? -exponent : exponent) + 1;
    return x;
}

inline void strip_trailing_zeros(Decimal& x) {
    const std::size_t last = x.view().find_last_not_of('0');
    x.count = last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
    if (x.count == 0) x.point = 0;
}

// Keeps the first `keep` digits, rounding a dropped half away from zero.
inline void round_digits(Decimal& x, int keep) {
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

// Appends the digits before the point: none when the value is below 1.
inline void append_integer_digits(std::string& out, const Decimal& x) {
    if (x.point <= 0) return;
    const int stored = std::min(x.point, x.count);
    out.append(x.digits(), static_cast<std::size_t>(stored));
    out.append(static_cast<std::size_t>(x.point - stored), '0');
}

// Appends the first `count` digits after the point: the zeros between the point and the
// first digit, the digits there are, and zeros after them.
inline void append_decimal_digits(std::string& out, const Decimal& x, int count) {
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

inline bool find_field(std::string_view picture, PictureField& field) {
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
inline void append_field_text(std::string& out, const PictureField& field, double value) {
    const bool negative = value < 0;
    Decimal x = exact_decimal(std::fabs(value));
    round_digits(x, x.point + field.decimals);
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

// The value is rounded as it is stored: a computed 1606.9449462890625 gives 1606.94 in
// "####.##", whatever its shortest decimal form looks like. A value exactly halfway between
// two roundings goes away from zero (0.125 in "#.##" gives 0.13), as in hand-written tables.
inline std::string format_picture(std::string_view picture, double value) {
    PictureField field;
    if (!find_field(picture, field)) return std::string(picture);
    std::string out;
    out.reserve(picture.size() + 8);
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
inline std::string format_free(float value) {
    Decimal x = exact_decimal(std::fabs(value));
    if (x.count == 0) return " 0 ";
    round_digits(x, 7);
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

}  // namespace exact_format
