// tavlor-calc's cases files and CSV: records as RFC 4180 has them, fields quoted where they
// must be, and a file of cases run in one call with each case's failure told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/inputs.h"
#include "calc/results.h"
#include "calc_test_support.h"

using namespace tavlor;
using namespace scenario;

namespace {

using Records = std::vector<std::vector<std::string>>;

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
    for (const char* faulty : {"a,\"open\n1,2\n", "\"closed\"after,b\n"}) {
        EXPECT_THROW(parse_csv(faulty), UsageError) << faulty;
    }
}

TEST(CalcCsv, FieldsQuotedWhereTheyMustBe) {
    EXPECT_EQ(csv_field("1 1/4"), "1 1/4");
    EXPECT_EQ(csv_field("CS, STD"), "\"CS, STD\"");
    EXPECT_EQ(csv_field("a \"b\""), "\"a \"\"b\"\"\"");
    EXPECT_EQ(parse_csv(csv_field("x,\"y\"\r\nz") + "\r\n"), (Records{{"x,\"y\"\r\nz"}}));
}

class CalcCases : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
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
    const std::string file = write("pressure,temperature\r\n\"125\",345\r\n-5,345\r\n150,\r\n");
    const CalcRun calc = run_calc({"steam-properties", "--temperature", "400", "--cases", file, "--csv"});
    EXPECT_EQ(calc.status, 2);
    EXPECT_EQ(calc.err,
              "tavlor-calc: steam-properties: case 2 (record 3): --pressure: \"-5\" is refused; it takes 0 or above\n");
    const Records records = parse_csv(calc.out);
    ASSERT_EQ(records.size(), 3u) << calc.out;
    EXPECT_EQ(records[0], (std::vector<std::string>{"case", "pressure_psig", "temperature_f",
                                                    "specific_volume_ft3_per_lb", "viscosity_cp", "steam_model",
                                                    "saturation_temperature_f", "superheat_f"}));
    EXPECT_EQ((std::vector<std::string>{records[1][0], records[1][1], records[1][2]}),
              (std::vector<std::string>{"1", "125", "345"}));
    EXPECT_EQ((std::vector<std::string>{records[2][0], records[2][1], records[2][2]}),
              (std::vector<std::string>{"3", "150", "400"}));
}

TEST_F(CalcCases, AFileThatCannotBeUsedIsRefused) {
    const struct {
        std::string text, reason;
    } cases[] = {
        {"pressure,colour\n1,2\n", "the column \"colour\" is not an option of steam-properties"},
        {"pressure,temperature\n1,2,3\n", "case 1 (record 2) has 3 fields; the header names 2"},
        {"pressure,temperature\n", "has no case below its header"},
        {"pressure,temperature,pressure\n1,2,3\n", "the header names the column \"pressure\" twice"},
        {"temperature,--temperature\n1,2\n", "the header names the column \"temperature\" twice"},
    };
    for (const auto& c : cases) {
        const CalcRun calc = run_calc({"steam-properties", "--cases", write(c.text)});
        EXPECT_EQ(calc.status, 2);
        EXPECT_NE(calc.err.find(c.reason), std::string::npos) << calc.err;
    }
    EXPECT_EQ(run_calc({"steam-properties", "--cases", path.string() + ".missing"}).status, 2);
}

// Reports of many cases follow each other, each a whole report.
TEST_F(CalcCases, ReportsFollowEachOther) {
    const std::string args_file = write("max-drop\n.75\n.05\n");
    const CalcRun both = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--cases", args_file,
                                   "--report"});
    ASSERT_EQ(both.status, 0) << both.err;
    const CalcRun first = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                                    "--report"});
    const CalcRun second = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".05",
                                     "--report"});
    EXPECT_EQ(both.out, first.out + second.out);
}

}  // namespace
