// Number formats: pictures, the free format, numbers read back from field texts, rounding of
// selections and counts, and the report date.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exact_format.h"
#include "float_grid.h"
#include "raised.h"
#include "rules/errors.h"
#include "rules/format.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

struct PictureCase {
    std::string_view picture;
    double value;
    std::string_view expected;
};

// Engineering values come in as floats; the f-suffixed cases check that their promotion to
// double does not change the rounding.
const PictureCase picture_cases[] = {
    {"#####.##", 0.0455, "    0.05"},
    {"#####.##", 0.0455f, "    0.05"},
    {"####.##", 1350, "1350.00"},
    {"######", 6857.4, "  6857"},
    {"######", 6857.4f, "  6857"},
    {"#.##", 9.399999, "9.40"},
    {"#.##", 9.399999f, "9.40"},
    {"#.##", 0.9, "0.90"},
    {"#.##", 0.9f, "0.90"},
    {"##.##", -1.5, "-1.50"},
    {"##.##", 100.5, "%100.50"},
    // Literal characters stay in place; an overflow pushes what follows to the right.
    {"SPECIFIC VOLUME = ##.#### ", 3.1827f, "SPECIFIC VOLUME =  3.1827 "},
    {"VISCOSITY       = ##.####", 0.0169f, "VISCOSITY       =  0.0169"},
    {"INSIDE DIAMETER OF PIPE -------  ##.###", 0.622f, "INSIDE DIAMETER OF PIPE -------   0.622"},
    {"OPERATING TEMPERATURE ---------    ####", -40, "OPERATING TEMPERATURE ---------     -40"},
    {"##.## FT", 100.5, "%100.50 FT"},
    {"##.## FT", -12.25, "%-12.25 FT"},
    {"##. ", 3, " 3. "},
    {"##. ", 12, "12. "},
    {"##. ", 100, "%100. "},
    // Rounding: a carry can make the value overflow; a value below 1 keeps its "0".
    {"##.##", 99.996, "%100.00"},
    {"#.##", 0.996f, "1.00"},
    {"##.#", 0.04, " 0.0"},
    {"###", 0.3, "  0"},
    {"###", 0.5, "  1"},
    {".##", 0.5, ".50"},
    {"###.#####", 0.000012f, "  0.00001"},
    {"#######", 1000000, "1000000"},
    {"####.#", 123456.0f, "%123456.0"},
    // The sign sits just left of the first digit and counts against the field.
    {"##.##", -0.5, "-0.50"},
    {"#.##", -0.5, "-.50"},
    {"##.##", -10.5, "%-10.50"},
    {"#####", -1234, "-1234"},
    {"##.#", -0.0, " 0.0"},
    // Exact halves go away from zero; a value is rounded as it is stored, so 2.675f, which
    // is 2.67499995..., and 1.45f, 1.45000005..., fall either side.
    {"#.##", 0.125, "0.13"},
    {"#.##", 2.675f, "2.67"},
    {"#.#", 1.45f, "1.5"},
    {"####.##", 1606.9449462890625f, "1606.94"},
    {"##.#", -0.25, "-0.3"},
    {"#", 2.5, "3"},
};

TEST(FormatPicture, PlacesTheRoundedValueInTheField) {
    for (const auto& c : picture_cases)
        EXPECT_EQ(format_picture(c.picture, c.value), c.expected)
            << "picture \"" << c.picture << "\", value " << c.value;
}

// Random pictures and values, the same on every run: fields of every width with text around
// them, and values of every kind a picture meets: floats of working sizes, exact binary
// halves (the ties), values an ulp either side of a rounding edge, runs of nines, and any
// finite float or double.
constexpr double PowersOfTen[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,
                                  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8};

struct RandomPicture {
    std::string picture;
    double value;
};

RandomPicture random_picture(std::mt19937_64& bits) {
    auto pick = [&](std::uint64_t n) { return static_cast<int>(bits() % n); };
    static const char* const prefixes[] = {"", "", "V = ", "A.B "};
    static const char* const suffixes[] = {"", "", " FT", ".", " # ##"};
    RandomPicture c;
    c.picture = prefixes[pick(4)];
    const int whole = pick(8), decimals = pick(7);
    c.picture.append(whole, '#');
    if (decimals > 0 || pick(2)) c.picture += '.';
    c.picture.append(decimals, '#');
    c.picture += suffixes[pick(5)];
    const double fraction = std::ldexp(static_cast<double>(bits() >> 11), -53);  // [0, 1)
    switch (pick(6)) {
    case 0:
        c.value = static_cast<float>(fraction * PowersOfTen[pick(17)]);
        break;
    case 1: {
        const int numerator = pick(1 << 20);
        c.value = std::ldexp(numerator, -pick(12));
        break;
    }
    case 2: {
        const int below = pick(100000);
        const double edge = (below + 0.5) * PowersOfTen[pick(8)];
        c.value = std::nextafter(edge, pick(2) ? 1e300 : -1e300);
        if (pick(2)) c.value = static_cast<float>(c.value);
        break;
    }
    case 3:
        do c.value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        while (!std::isfinite(c.value));
        break;
    case 4:
        do c.value = std::bit_cast<double>(bits());
        while (!std::isfinite(c.value));
        break;
    default:
        if (pick(2)) {
            c.value = pick(10000000);
        } else {
            const double power = PowersOfTen[8 + pick(9)];
            c.value = power - PowersOfTen[pick(9)] / 2;
        }
        break;
    }
    if (pick(2)) c.value = -c.value;
    return c;
}

// The outputs of a block of random cases, each picture's and the free format's of the value
// as a float, hashed together (FNV-1a).
std::uint64_t block_digest(std::mt19937_64& bits, int cases, auto picture_text, auto free_text) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&](const std::string& text) {
        for (unsigned char c : text + '\n') hash = (hash ^ c) * 1099511628211ull;
    };
    for (int k = 0; k < cases; ++k) {
        const RandomPicture c = random_picture(bits);
        add(picture_text(c.picture, c.value));
        const float single = static_cast<float>(c.value);
        if (std::isfinite(single)) add(free_text(single));
    }
    return hash;
}

constexpr int DigestBlocks = 40;
constexpr int CasesPerBlock = 5000;

// The digests of the outputs the digit-by-digit formatter gave for these blocks, kept when
// the formatter was rewritten to take its digits as the conversion writes them: both
// formats must go on giving exactly those outputs.
constexpr std::uint64_t SavedDigests[DigestBlocks] = {
    0x94fe53f0c9e45076ull, 0x87510f81a5787900ull, 0x132b565d5160632aull,
    0x9e1e5c7928eb4641ull, 0x27e3ccbd9cc87d71ull, 0x71be86340f562530ull,
    0x2556d61bc5e5f288ull, 0x2d3aefe27ff4a93full, 0x5c0af2e4964a82ecull,
    0x19f95a70c202d0baull, 0xd9a019540151191eull, 0x845eeddd6d6c2ea2ull,
    0x2a2fa19548068f6cull, 0x2df2e3bad609c7c9ull, 0xf2193093a362b10dull,
    0x1f020bfa76d2696dull, 0xc33f6b412693167eull, 0x44fab810ecda0a96ull,
    0x0c144264ed603d2cull, 0xa4822cda72c77760ull, 0x67a47b6c684d13ddull,
    0x486adb088251d3feull, 0xc8bdc84c6abef06bull, 0x11060ee9f3f1e18full,
    0xb2d9bbfaaf501218ull, 0x589c750537b673adull, 0x5998d8436598bf80ull,
    0x2ef89862116333caull, 0x69845b4e1dfc8060ull, 0x7ae6a739cde6ec0full,
    0x5cb7a33391c25e81ull, 0xf244068331ede697ull, 0x041493d2c65bc585ull,
    0xc82e664b0d1e78c2ull, 0xa71c2f897c373edeull, 0x49912d8ace37c0e3ull,
    0x0a1ef035484ae834ull, 0x3235735645d81a9full, 0x2426a04072adcf4bull,
    0xb1aa0fb31589dc6full,
};

// The exact formatter is held to the saved outputs too, so that it stays the one they were
// saved from.
TEST(FormatPicture, RandomCasesGiveTheSavedOutputs) {
    auto picture = [](std::string_view p, double v) { return format_picture(p, v); };
    auto exact_picture = [](std::string_view p, double v) { return exact_format::format_picture(p, v); };
    std::mt19937_64 bits(1987), exact_bits(1987);
    for (int block = 0; block < DigestBlocks; ++block) {
        EXPECT_EQ(block_digest(bits, CasesPerBlock, picture, format_free), SavedDigests[block])
            << "block " << block << " of " << CasesPerBlock << " cases";
        EXPECT_EQ(block_digest(exact_bits, CasesPerBlock, exact_picture, exact_format::format_free),
                  SavedDigests[block])
            << "exact formatter, block " << block;
    }
}

// The double v and the count doubles on each side of it that are finite.
std::vector<double> beside(double v, int count) {
    std::vector<double> out{v};
    double below = v, above = v;
    for (int k = 0; k < count; ++k) {
        out.push_back(below = std::nextafter(below, -INFINITY));
        above = std::nextafter(above, INFINITY);
        if (std::isfinite(above)) out.push_back(above);
    }
    return out;
}

// A whole number of `digits` digits, at random.
double random_whole(std::mt19937_64& bits, int digits) {
    const double low = std::pow(10.0, digits - 1);
    return std::floor(low + std::ldexp(static_cast<double>(bits() >> 11), -53) * 9 * low);
}

// The values a picture with `places` decimals rounds on an edge of: the doubles nearest
// (k + 1/2) / 10^places and beside them, as doubles and as floats, for k of every length,
// runs of nines among them; the exact halves q / 2^(places + 1); values beside the largest
// that fit 64 and 128 bits once scaled; subnormals and huge values.
std::vector<double> picture_edge_values(int places, std::mt19937_64& bits) {
    std::vector<double> whole;
    for (int k = 0; k < 100; ++k) whole.push_back(k);
    for (int digits = 1; digits <= 18; ++digits) {
        const double power = std::pow(10.0, digits);
        for (double k : {power - 1, power, 5 * power - 1}) whole.push_back(k);
        for (int k = 0; k < 6; ++k) whole.push_back(random_whole(bits, digits));
    }
    const double scale = 2 * std::pow(10.0, places);
    std::vector<double> out;
    auto add = [&](const std::vector<double>& values) { out.insert(out.end(), values.begin(), values.end()); };
    for (double k : whole) {
        const double edge = (2 * k + 1) / scale;
        add(beside(edge, 2));
        for (float f : grid::around(static_cast<float>(edge), 2))
            if (std::isfinite(f)) out.push_back(f);
    }
    for (int q = 1; q < 200; q += 2) out.push_back(std::ldexp(q, -(places + 1)));
    for (int k = 0; k < 40; ++k)
        out.push_back(std::ldexp(static_cast<double>(bits() >> (11 + k % 50) | 1), -(places + 1)));
    for (double limit : {0x1p64, 0x1p127, 1e19, 1e38}) add(beside(limit / std::pow(10.0, places), 3));
    for (int k = 0; k < 20; ++k) out.push_back(std::bit_cast<double>(bits() >> 12));  // subnormals
    add(beside(DBL_TRUE_MIN, 2));
    add(beside(DBL_MIN, 2));
    add(beside(DBL_MAX, 2));
    add(beside(1e121, 2));
    add(beside(0x1p53, 2));
    out.push_back(1e300);
    out.push_back(0.0);
    return out;
}

// The floats the free format rounds on an edge of: beside (k + 1/2) × 10^(order - 7) for
// every order a float has, beside each power of ten, and small odd multiples of every power
// of two (their exact halves); subnormals and the largest float.
std::vector<float> free_edge_values(std::mt19937_64& bits) {
    std::vector<float> out;
    auto add = [&](float f) {
        for (float g : grid::around(f, 2))
            if (std::isfinite(g)) out.push_back(g);
    };
    for (int order = -45; order <= 38; ++order) {
        const double unit = std::pow(10.0, order - 7);
        for (double k : {1e6, 1e6 + 1, 5e6 - 1, 5e6, 1e7 - 2, 1e7 - 1}) add(static_cast<float>((k + 0.5) * unit));
        for (int k = 0; k < 6; ++k) add(static_cast<float>((random_whole(bits, 7) + 0.5) * unit));
        add(static_cast<float>(std::pow(10.0, order)));
    }
    for (int power = -149; power <= 104; ++power)
        for (int q = 1; q < 64; q += 2) out.push_back(static_cast<float>(std::ldexp(q, power)));
    for (int k = 0; k < 20; ++k) out.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits() >> 41)));
    add(FLT_TRUE_MIN);
    add(FLT_MIN);
    add(FLT_MAX);
    out.push_back(0.0f);
    return out;
}

// Counts the cases where the formatter and the exact one differ, naming the first few.
struct Disagreements {
    int count = 0;
    void check(const std::string& got, const std::string& exact, const std::string& what) {
        if (got != exact && ++count <= 10) ADD_FAILURE() << what << ": \"" << got << "\", exactly \"" << exact << '"';
    }
};

std::string hex(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Every value in a picture of every width with their decimals, both signs: exactly the text
// of the formatter that expanded each value to all its digits.
TEST(FormatPicture, RoundsEveryEdgeAsTheExactFormatter) {
    std::mt19937_64 bits(2027);
    Disagreements wrong;
    for (int places = 0; places <= 8; ++places) {
        std::vector<std::string> pictures;
        for (int whole : {0, 1, 2, 3, 5, 8})
            if (whole + places > 0) pictures.push_back(std::string(whole, '#') + "." + std::string(places, '#'));
        if (places == 0) pictures.push_back("####");
        std::size_t next = 0;
        for (double value : picture_edge_values(places, bits))
            for (double signed_value : {value, -value}) {
                const std::string& picture = pictures[next++ % pictures.size()];
                wrong.check(format_picture(picture, signed_value),
                            exact_format::format_picture(picture, signed_value),
                            '"' + picture + "\" of " + hex(signed_value));
            }
    }
    EXPECT_EQ(wrong.count, 0);
}

TEST(FormatFree, RoundsEveryEdgeAsTheExactFormatter) {
    std::mt19937_64 bits(2028);
    Disagreements wrong;
    for (float value : free_edge_values(bits))
        for (float signed_value : {value, -value})
            wrong.check(format_free(signed_value), exact_format::format_free(signed_value), hex(signed_value));
    EXPECT_EQ(wrong.count, 0);
}

// The value a few steps of the representation beside v, as a double or as a float.
double stepped(double v, std::mt19937_64& bits) {
    const int steps = static_cast<int>(bits() % 5) - 2;
    if (bits() % 2) {
        float f = static_cast<float>(v);
        for (int k = 0; k < std::abs(steps); ++k) f = std::nextafter(f, steps < 0 ? -INFINITY : INFINITY);
        return f;
    }
    for (int k = 0; k < std::abs(steps); ++k) v = std::nextafter(v, steps < 0 ? -INFINITY : INFINITY);
    return v;
}

// The long sweep, for a change to how the formats round: TAVLOR_FORMAT_SWEEP=30 compares 30
// million cases against the exact formatter (a minute or two in the optimised build), half
// of them the random cases of the saved digests and half beside rounding edges: of pictures
// of 0 to 8 decimals at values of every length, and of the free format at every order. The
// cases are new on every run; a disagreement names its seed.
TEST(FormatPicture, SweepMatchesTheExactFormatter) {
    const char* millions = std::getenv("TAVLOR_FORMAT_SWEEP");
    if (millions == nullptr) GTEST_SKIP() << "TAVLOR_FORMAT_SWEEP=N compares N million cases";
    const long cases = std::atol(millions) * 1000000L;
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 bits(seed);
    Disagreements wrong;
    for (long k = 0; k < cases; ++k) {
        RandomPicture c;
        if (k % 2 == 0) {
            c = random_picture(bits);
        } else {
            const int places = static_cast<int>(bits() % 9), whole = static_cast<int>(bits() % 9);
            c.picture = std::string(whole, '#') + "." + std::string(places, '#');
            const double k_digits = random_whole(bits, 1 + static_cast<int>(bits() % 18));
            c.value = stepped((2 * k_digits + 1) / (2 * std::pow(10.0, places)), bits);
            if (bits() % 2) c.value = -c.value;
        }
        if (!std::isfinite(c.value)) continue;
        wrong.check(format_picture(c.picture, c.value), exact_format::format_picture(c.picture, c.value),
                    '"' + c.picture + "\" of " + hex(c.value));
        const int order = static_cast<int>(bits() % 84) - 45;
        const float edge = static_cast<float>(
            stepped((random_whole(bits, 7) + 0.5) * std::pow(10.0, order - 7), bits));
        for (float single : {static_cast<float>(c.value), edge})
            if (std::isfinite(single))
                wrong.check(format_free(single), exact_format::format_free(single), hex(single));
    }
    EXPECT_EQ(wrong.count, 0);
}

TEST(FormatPicture, RefusesValuesThatAreNotNumbers) {
    constexpr double infinite = std::numeric_limits<double>::infinity();
    constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(raised_code([] { format_picture("##.##", infinite); }), Overflow);
    EXPECT_EQ(raised_code([] { format_picture("##.##", not_a_number); }), IllegalFunctionCall);
}

struct FreeCase {
    float value;
    std::string_view free;
    std::string_view text;
};

const FreeCase free_cases[] = {
    {0.75f, " .75 ", ".75"},
    {10.0f, " 10 ", "10"},
    {-5.0f, "-5 ", "-5"},
    {12.5f, " 12.5 ", "12.5"},
    {0.0f, " 0 ", "0"},
    {-0.0f, " 0 ", "0"},
    {-0.622f, "-.622 ", "-.622"},
    {3.1827f, " 3.1827 ", "3.1827"},
    {9.399999f, " 9.399999 ", "9.399999"},
    {1.0f / 3.0f, " .3333333 ", ".3333333"},
    {2.0f / 3.0f, " .6666667 ", ".6666667"},
    {123456.7f, " 123456.7 ", "123456.7"},
    {1234567.8f, " 1234568 ", "1234568"},
    {9999999.0f, " 9999999 ", "9999999"},
    {1000000.0f, " 1000000 ", "1000000"},
    {0.0001f, " .0001 ", ".0001"},
    {1e-7f, " .0000001 ", ".0000001"},
    {-0.0123456f, "-.0123456 ", "-.0123456"},
    // More than 7 digit positions: exponent form.
    {1e7f, " 1E+07 ", "1E+07"},
    {12345678.0f, " 1.234568E+07 ", "1.234568E+07"},
    {-2.5e9f, "-2.5E+09 ", "-2.5E+09"},
    {1.5e-7f, " 1.5E-07 ", "1.5E-07"},
    {0.01234567f, " 1.234567E-02 ", "1.234567E-02"},
    {1e-8f, " 1E-08 ", "1E-08"},
    {9.9999999e6f, " 1E+07 ", "1E+07"},
    {FLT_MAX, " 3.402823E+38 ", "3.402823E+38"},
    {FLT_TRUE_MIN, " 1.401298E-45 ", "1.401298E-45"},
};

TEST(FormatFree, WritesTheShortestFormWithinSevenDigits) {
    for (const auto& c : free_cases) {
        EXPECT_EQ(format_free(c.value), c.free) << "value " << c.value;
        EXPECT_EQ(number_text(c.value), c.text) << "value " << c.value;
    }
}

TEST(FormatFree, RefusesValuesThatAreNotNumbers) {
    EXPECT_EQ(raised_code([] { format_free(std::numeric_limits<float>::infinity()); }), Overflow);
    EXPECT_EQ(raised_code([] { number_text(std::numeric_limits<float>::quiet_NaN()); }),
              IllegalFunctionCall);
}

// What the field editor really returns, and what users type into text fields.
TEST(FormatRead, ReadsTheNumberAFieldTextStartsWith) {
    const struct {
        std::string_view text;
        float value;
    } cases[] = {
        {" 2.469", 2.469f}, {"  .622", 0.622f}, {"12.0", 12.0f},    {"23.0", 23.0f},
        {"-1.0", -1.0f},    {"0.0", 0.0f},      {".0  ", 0.0f},     {"12.5 ft", 12.5f},
        {"1E3", 1000.0f},   {"1e3", 1000.0f},   {"2.5E-3", 0.0025f}, {"1E+3", 1000.0f},
        {"", 0.0f},         {"abc", 0.0f},      {"   ", 0.0f},      {".", 0.0f},
        {"-", 0.0f},        {"+4", 4.0f},       {"-.5", -0.5f},     {"007", 7.0f},
        {"12.", 12.0f},     {"1.2.3", 1.2f},    {"1 2", 1.0f},      {"- 5", 0.0f},
        {"12E", 12.0f},     {"12E+", 12.0f},    {"3Ex", 3.0f},      {"6,5", 6.0f},
        {"Y", 0.0f},        {"125", 125.0f},    {"1E-60", 0.0f},    {"0E999", 0.0f},
        {"3.1827", 3.1827f}, {"1000000", 1e6f},
    };
    for (const auto& c : cases) EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatRead, RaisesOverflowBeyondTheSingleRange) {
    EXPECT_EQ(raised_code([] { read_number("1E39"); }), Overflow);
    EXPECT_EQ(raised_code([] { read_number("-5E400"); }), Overflow);
    EXPECT_EQ(raised_code([] { read_number("0.0001E50"); }), Overflow);
    EXPECT_EQ(read_number("3.4E38"), 3.4e38f);
}

TEST(FormatRound, HalvesGoToTheEvenNeighbour) {
    const struct {
        float value;
        std::int16_t expected;
    } cases[] = {
        {2.5f, 2},    {3.5f, 4},     {-2.5f, -2},   {-3.5f, -4},     {0.5f, 0},
        {1.5f, 2},    {2.4999998f, 2}, {2.5000002f, 3}, {-0.4f, 0},   {6.7f, 7},
        {-6.7f, -7},  {32767.4f, 32767}, {-32768.5f, -32768}, {-32768.0f, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(round_to_integer(c.value), c.expected) << c.value;
}

TEST(FormatRound, OutsideTheSixteenBitRangeIsAnOverflow) {
    for (float value : {32767.5f, 32768.0f, -32768.6f, -32769.0f, 1e10f})
        EXPECT_EQ(raised_code([value] { round_to_integer(value); }), Overflow) << value;
    EXPECT_EQ(raised_code([] { round_to_integer(std::numeric_limits<float>::infinity()); }),
              Overflow);
}

TEST(FormatDate, MonthDayAndFourDigitYear) {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 22;
    EXPECT_EQ(date_text(date), "12-22-2026");
    date.tm_year = 2001 - 1900;
    date.tm_mon = 0;
    date.tm_mday = 5;
    EXPECT_EQ(date_text(date), "01-05-2001");

    // Today's date, read between two readings of the clock (the day may turn over).
    auto clock_date = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return date_text(local);
    };
    const std::string before = clock_date();
    const std::string today = date_text();
    const std::string after = clock_date();
    EXPECT_TRUE(today == before || today == after) << today;
    EXPECT_EQ(today.size(), 10u);
}

}  // namespace
