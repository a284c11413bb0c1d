// Number formats: pictures, the free format, reading typed numbers, rounding to 16-bit
// integers and the report date. Both formats work on the decimal digits of the value.
#include "rules/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "rules/errors.h"

namespace tavlor {

namespace {

// A non-negative decimal: the value is 0.digits × 10^point. Digits carry no leading or
// trailing zeros; zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;
};

void strip_trailing_zeros(Decimal& x) {
    while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
    if (x.digits.empty()) x.point = 0;
}

// Reads the digits and exponent of the scientific form d[.ddd]e±xx.
Decimal parse_scientific(const char* text, const char* end) {
    Decimal x;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') x.digits += *p;
    int exponent = 0;
    const bool negative_exponent = p + 1 < end && p[1] == '-';
    std::from_chars(p + 2, end, exponent);
    x.point = (negative_exponent ? -exponent : exponent) + 1;
    strip_trailing_zeros(x);
    return x;
}

// The digits of a magnitude as it is stored, not as it may have been typed: every digit of a
// single-precision value (at most 112 significant ones), of a double the first 120.
Decimal exact_decimal(double magnitude) {
    char text[160];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 120);
    return parse_scientific(text, written.ptr);
}

// Keeps the first `keep` digits, rounding a dropped half away from zero.
void round_digits(Decimal& x, int keep) {
    if (keep >= static_cast<int>(x.digits.size())) return;
    if (keep < 0) {
        x = {};
        return;
    }
    const bool up = x.digits[keep] >= '5';
    x.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.digits[i] == '9') x.digits[i--] = '0';
        if (i < 0) {
            x.digits.insert(x.digits.begin(), '1');
            ++x.point;
        } else {
            ++x.digits[i];
        }
    }
    strip_trailing_zeros(x);
}

// The digits before the point; empty when the value is below 1.
std::string integer_digits(const Decimal& x) {
    if (x.point <= 0) return {};
    std::string out = x.digits.substr(0, x.point);
    out.resize(x.point, '0');
    return out;
}

// The first `count` digits after the point.
std::string decimal_digits(const Decimal& x, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int at = x.point + i;
        out += at >= 0 && at < static_cast<int>(x.digits.size()) ? x.digits[at] : '0';
    }
    return out;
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
std::string field_text(const PictureField& field, double value) {
    const bool negative = value < 0;
    Decimal x = exact_decimal(std::fabs(value));
    round_digits(x, x.point + field.decimals);
    std::string whole = integer_digits(x);
    const std::string decimals =
        field.point ? "." + decimal_digits(x, field.decimals) : std::string{};
    if (whole.empty() && field.decimals == 0) whole = "0";
    const int needed = static_cast<int>(whole.size()) + (negative ? 1 : 0);
    if (needed > field.whole) {
        return "%" + std::string(negative ? "-" : "") + whole + decimals;
    }
    if (whole.empty() && needed < field.whole) whole = "0";
    std::string body = (negative ? "-" : "") + whole + decimals;
    const std::size_t width = field.whole + (field.point ? 1 : 0) + field.decimals;
    return std::string(width - body.size(), ' ') + body;
}

}  // namespace

// The value is rounded as it is stored: a computed 1606.9449462890625 gives 1606.94 in
// "####.##", whatever its shortest decimal form looks like. A value exactly halfway between
// two roundings goes away from zero (0.125 in "#.##" gives 0.13), as in hand-written tables.
std::string format_picture(std::string_view picture, double value) {
    checked_double(value);
    PictureField field;
    if (!find_field(picture, field)) return std::string(picture);
    return std::string(picture.substr(0, field.begin)) + field_text(field, value) +
           std::string(picture.substr(field.end));
}

// The value itself, every binary digit of it, is rounded to 7 significant digits (a half away
// from zero), so the largest single-precision value, 3.40282347E+38, gives 3.402823E+38.
// It is written plainly when that takes at most 7 digit positions, counting the zeros between
// the point and the first significant digit: 9999999 and .0000001 are plain, 10000000 gives
// 1E+07 and .00000015 gives 1.5E-07. A single-precision value needs at most two exponent
// digits.
std::string format_free(float value) {
    checked_double(value);
    const std::string sign = value < 0 ? "-" : " ";
    Decimal x = exact_decimal(std::fabs(value));
    if (x.digits.empty()) return " 0 ";
    round_digits(x, 7);
    const int length = static_cast<int>(x.digits.size());
    const int positions = x.point > 0 ? std::max(x.point, length) : length - x.point;
    std::string body;
    if (positions <= 7) {
        if (x.point <= 0)
            body = "." + std::string(-x.point, '0') + x.digits;
        else if (x.point >= length)
            body = integer_digits(x);
        else
            body = x.digits.substr(0, x.point) + "." + x.digits.substr(x.point);
    } else {
        const int exponent = x.point - 1;
        std::string digits = std::to_string(std::abs(exponent));
        if (digits.size() < 2) digits.insert(digits.begin(), '0');
        body = x.digits.substr(0, 1) + (length > 1 ? "." + x.digits.substr(1) : "") + "E" +
               (exponent < 0 ? "-" : "+") + digits;
    }
    return sign + body + " ";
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

std::string date_text() {
    if (ReportDate) return date_text(*ReportDate);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return date_text(local);
}

}  // namespace tavlor
