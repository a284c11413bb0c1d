// tavlor-calc's cases files and CSV: records as RFC 4180 has them, fields quoted where they
// must be, and a file of cases run in one call with each case's failure told apart.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/inputs.h"
#include "calc/output_sink.h"
#include "calc/results.h"
#include "calc_test_support.h"

using namespace tavlor;
using namespace scenario;

namespace {

using Records = std::vector<std::vector<std::string>>;

// The cases cover both line endings, a last record without one, a comma, doubled quotes and a line
// break inside quotes, and empty fields, where a quoted empty field reads the same as a bare one.
TEST(CalcCsv, RecordsAsRfc4180HasThem) {
    const struct {
        std::string text;
        Records records;
    } cases[] = {
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
        {"\"two\r\nlines\",z\r\n", {{"two\r\nlines", "z"}}},
        {"a,,\"\"\n", {{"a", "", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_csv(c.text), c.records) << c.text;
    // The first text never closes its quote, so the rest of the file would be swallowed into one
    // field; the second has characters between a closing quote and the comma.
    for (const char* faulty : {"a,\"open\n1,2\n", "\"closed\"after,b\n"}) {
        EXPECT_THROW(parse_csv(faulty), UsageError) << faulty;
    }
}

TEST(CalcCsv, FieldsQuotedWhereTheyMustBe) {
    // Spaces and slashes do not call for quotes, so a pipe size stays as it is.
    EXPECT_EQ(csv_field("1 1/4"), "1 1/4");
    EXPECT_EQ(csv_field("CS, STD"), "\"CS, STD\"");
    EXPECT_EQ(csv_field("a \"b\""), "\"a \"\"b\"\"\"");
    // The round trip puts comma, quotes and line break into one field; reading it back must give
    // one record with one field, not two lines.
    EXPECT_EQ(parse_csv(csv_field("x,\"y\"\r\nz") + "\r\n"), (Records{{"x,\"y\"\r\nz"}}));
}

// The text CSV and JSON write for one value: the CSV field, the JSON number.
struct NumberTexts {
    std::string csv, json;
};
// Runs one value, named x, through the real writer as the only value of a single case, then cuts
// its text out of the whole output. The cutting relies on that layout: a second value or case
// would end up in the returned text.
NumberTexts written(const ResultValue& value) {
    CaseOutcome outcome;
    outcome.result.values = {{"x", value}};
    const auto write = [&](OutputFormat format) {
        std::ostringstream stream;
        OutputSink sink(stream);
        ResultWriter writer{sink, format, "numbers", false, 0, {}};
        write_outcome(writer, outcome);
        finish_results(writer);
        // The sink has to hand on what it holds before the stream's text is taken.
        sink.flush();
        return stream.str();
    };
    const std::string csv = write(OutputFormat::Csv), json = write(OutputFormat::Json);
    const std::size_t from = json.find("\"x\":") + 4;
    // The CSV value starts 4 characters after the start of "\r\n1,", and 6 are taken off the
    // length for that mark and the closing "\r\n". With a 6-character header and the value 0.1 the
    // output has 15 characters, the mark is at 6, and substr(10, 3) gives "0.1". The JSON value
    // runs up to the next closing brace.
    return {csv.substr(csv.find("\r\n1,") + 4, csv.size() - csv.find("\r\n1,") - 6),
            json.substr(from, json.find('}', from) - from)};
}

// CSV and JSON write a value alike: its fewest digits in its own precision, in full from 1e-4
// up (never a whole number with an exponent), JSON marking a whole one with ".0".
TEST(CalcNumbers, CsvAndJsonWriteTheSameDigits) {
    // The literal's type selects the precision: 123456789.0f needs only the eight digits 12345679
    // to be told from its neighbours as a float, and a zero fills the last place. The pair 0.00015
    // and 1.5e-5 lies on either side of the change to an exponent, and negative zero keeps its
    // sign.
    const struct {
        ResultValue value;
        std::string csv, json;
    } cases[] = {
        {3.1827476f, "3.1827476", "3.1827476"},
        {500000.0f, "500000", "500000.0"},
        {-7380210286592.0f, "-7380210300000", "-7380210300000.0"},
        {123456789.0f, "123456790", "123456790.0"},
        {0.0001f, "0.0001", "0.0001"},
        {0.00015f, "0.00015", "0.00015"},
        {1.5e-5f, "1.5e-05", "1.5e-05"},
        {0.0f, "0", "0.0"},
        {-0.0f, "-0", "-0.0"},
        {0.1, "0.1", "0.1"},
        {352.8705658009404, "352.8705658009404", "352.8705658009404"},
        {1e20, "100000000000000000000", "100000000000000000000.0"},
        {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000",
         "340282350000000000000000000000000000000.0"},
        {5e-324, "5e-324", "5e-324"},
    };
    for (const auto& c : cases) {
        const NumberTexts texts = written(c.value);
        EXPECT_EQ(texts.csv, c.csv);
        EXPECT_EQ(texts.json, c.json);
    }
    // The largest double is about 1.7976931348623157e308, so it has 309 digits in full: 17
    // significant ones and 292 zeros.
    const std::string largest = written(std::numeric_limits<double>::max()).csv;
    EXPECT_EQ(largest, "17976931348623157" + std::string(292, '0'));
}

// Over values of every magnitude: each text reads back as the value in its own precision, the
// two formats agree digit for digit, and no value of 1e-4 or more has an exponent.
TEST(CalcNumbers, EveryValueReadsBackTheSameInBoth) {
    // The seed is fixed and the standard defines this generator's sequence, so a failure comes
    // back on each run.
    std::mt19937_64 random(2026);
    for (int k = 0; k < 4000; ++k) {
        const auto bits = random();
        // Random bit patterns, not random numbers in a range, spread the values over all
        // exponents, tiny and huge alike. The float takes the low 32 bits and the double all 64.
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const double twice = std::bit_cast<double>(bits);
        for (const ResultValue& value : {ResultValue{single}, ResultValue{twice}}) {
            const double v = std::holds_alternative<float>(value) ? std::get<float>(value) : std::get<double>(value);
            // Some bit patterns are infinities or NaNs, which have no digits to compare.
            if (!std::isfinite(v)) continue;
            const NumberTexts texts = written(value);
            if (std::holds_alternative<float>(value)) {
                // strtof, not strtod, reads the float's text: its few digits identify the value
                // only among floats, and as a double they would usually be a different number.
                EXPECT_EQ(std::strtof(texts.csv.c_str(), nullptr), single) << texts.csv;
                EXPECT_EQ(std::strtof(texts.json.c_str(), nullptr), single) << texts.json;
            } else {
                EXPECT_EQ(std::strtod(texts.csv.c_str(), nullptr), twice) << texts.csv;
                EXPECT_EQ(std::strtod(texts.json.c_str(), nullptr), twice) << texts.json;
            }
            // A text with neither a point nor an exponent is a whole number, the one case where
            // the formats differ: 500000 in CSV is 500000.0 in JSON, while 1.5e-05 is the same in
            // both.
            const bool whole = texts.csv.find_first_of(".e") == std::string::npos;
            EXPECT_EQ(texts.json, whole ? texts.csv + ".0" : texts.csv);
            // Checked in both directions: small values must have an exponent and larger ones must
            // not. Zero is left out because it is written as 0.
            EXPECT_EQ(texts.csv.find('e') != std::string::npos, std::fabs(v) < 1e-4 && v != 0) << texts.csv;
        }
    }
}

// Gives each test a cases file whose name carries the process number, so that test processes
// running side by side do not overwrite each other's. Removing it is no error when a test never
// wrote it.
class CalcCases : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        // Binary mode keeps the line endings exactly as the test gives them. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is
        // returned, and a second call replaces the first text.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavlor-calc-cases-" + std::to_string(::getpid()) + ".csv");
};

// The command line's options hold for every case, the cells over them; a refused case is
// named by its record, and the others are still given.
TEST_F(CalcCases, EachRecordIsACase) {
    // Three records for three outcomes: a quoted 125 that reads like a bare one, a pressure that
    // is refused, and an empty temperature that leaves the command line's 400 in force.
    const std::string file = write("pressure,temperature\r\n\"125\",345\r\n-5,345\r\n150,\r\n");
    const CalcRun calc = run_calc({"steam-properties", "--temperature", "400", "--cases", file, "--csv"});
    // One refused case is enough for status 2, although the other two give results.
    EXPECT_EQ(calc.status, 2);
    EXPECT_EQ(calc.err,
              "tavlor-calc: steam-properties: case 1 (line 2): warning: the state 125 psig, 345 F is not superheated "
              "steam (it saturates at 352.9 F); the classic formulas are evaluated as written\n"
              "tavlor-calc: steam-properties: case 2 (line 3): --pressure: \"-5\" is refused; it takes 0 or above\n");
    const Records records = parse_csv(calc.out);
    // The header and two results. ASSERT stops the test here, since the lines below index these
    // records.
    ASSERT_EQ(records.size(), 3u) << calc.out;
    EXPECT_EQ(records[0], (std::vector<std::string>{"case", "pressure_psig", "temperature_f",
                                                    "specific_volume_ft3_per_lb", "viscosity_cp", "steam_model",
                                                    "saturation_temperature_f", "superheat_f"}));
    EXPECT_EQ((std::vector<std::string>{records[1][0], records[1][1], records[1][2]}),
              (std::vector<std::string>{"1", "125", "345"}));
    // The case after the refused one keeps its own number, 3, so a result can be matched to its
    // record in the file.
    EXPECT_EQ((std::vector<std::string>{records[2][0], records[2][1], records[2][2]}),
              (std::vector<std::string>{"3", "150", "400"}));
}

TEST_F(CalcCases, AFileThatCannotBeUsedIsRefused) {
    // The last text shows that a column may be written with the option's dashes: "--temperature"
    // counts as the same column as "temperature" and is reported without them.
    const struct {
        std::string text, reason;
    } cases[] = {
        {"pressure,colour\n1,2\n", "the column \"colour\" is not an option of steam-properties"},
        {"pressure,temperature\n1,2,3\n", "case 1 (line 2) has 3 fields; the header names 2"},
        {"pressure,temperature\n", "has no case below its header"},
        {"pressure,temperature,pressure\n1,2,3\n", "the header names the column \"pressure\" twice"},
        {"temperature,--temperature\n1,2\n", "the header names the column \"temperature\" twice"},
    };
    for (const auto& c : cases) {
        const CalcRun calc = run_calc({"steam-properties", "--cases", write(c.text)});
        EXPECT_EQ(calc.status, 2);
        // Only the reason is looked for, so the words around it, such as the file's name, are free
        // to vary.
        EXPECT_NE(calc.err.find(c.reason), std::string::npos) << calc.err;
    }
    // This path is never written, so the file cannot be opened; only the status is checked.
    EXPECT_EQ(run_calc({"steam-properties", "--cases", path.string() + ".missing"}).status, 2);
}

// Reports of many cases follow each other, each a whole report.
TEST_F(CalcCases, ReportsFollowEachOther) {
    // Pressure and temperature stay on the command line and the file varies max-drop alone.
    const std::string args_file = write("max-drop\n.75\n.05\n");
    const CalcRun both = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--cases", args_file,
                                   "--report"});
    ASSERT_EQ(both.status, 0) << both.err;
    const CalcRun first = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                                    "--report"});
    const CalcRun second = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".05",
                                     "--report"});
    // Exact equality means that nothing, neither a heading nor a case number, stands between the
    // reports, and that they keep the order of the records: .75 before .05.
    EXPECT_EQ(both.out, first.out + second.out);
}

}  // namespace
