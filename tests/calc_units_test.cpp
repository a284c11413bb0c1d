// tavlor-calc's numbers with their units and its --units: a value given in another unit lands
// where the same value typed in the suite's unit does, rounded once; refusals say what a number
// was taken as; SI output names its units and converts each value once; a round trip agrees;
// the report stays the program's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calc/calculation_list.h"
#include "calc/results.h"
#include "calc_test_support.h"
#include "data_fixture.h"

using namespace scenario;

namespace {

// The definitions, independent of the suite's table.
constexpr long double Lb = 0.45359237L, Ft = 0.3048L, In = 0.0254L;
// One pound-force over one square inch: 0.45359237 × 9.80665 is 4.4482216 N, and divided by
// 0.00064516 m2 that is 6894.757 Pa. The expected pressures and pressure drops below rest on it,
// so it stays in long double until the final rounding.
constexpr long double PsiInPa = Lb * 9.80665L / (In * In);
// 231 cubic inches, about 0.003785412 m3. A flow in m3/h is divided by 60 and then by this to give
// gpm: 227.125 m3/h comes to about 1000.001 gpm.
constexpr long double Gallon = 231 * In * In * In;  // m3
// A standard cubic foot (60 F, 14.696 psia) in normal cubic metres (0 C, 101.325 kPa), as an
// ideal gas: 459.67 + 60 R against 459.67 + 32 R.
constexpr long double Scf = Ft * Ft * Ft * (14.696L * PsiInPa / 101325) * (491.67L / 519.67L);

// The one case of a CSV output, by column name: its values, and the rows under the columns.
struct Csv {
    // Filled from the first data row, for looking a case's inputs up by column name. Rows after
    // the first are reached through lines by position.
    std::map<std::string, std::string> values;  // the first line's fields
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> lines;
};
// Returns a value, so it can use EXPECT but not ASSERT, which needs a void function. After a
// failed run it may therefore return an empty Csv, and a later values.at would throw
// std::out_of_range; a caller that wants a plain failure checks values.empty() first.
Csv csv_of(const CalcRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::vector<std::string>> records = tavlor::parse_csv(run.out);
    Csv c;
    // Without a header and at least one data row there is no lines[0] for the loop below to read.
    if (records.size() < 2) return c;
    c.header = records[0];
    c.lines.assign(records.begin() + 1, records.end());
    // Needs the first data row to have at least as many fields as the header. If a column name
    // came twice, the later field would replace the earlier one.
    for (std::size_t k = 0; k < c.header.size(); ++k) c.values[c.header[k]] = c.lines[0][k];
    return c;
}
// Takes its arguments by value, so that adding --csv leaves the shared lists below as they are.
Csv csv(std::vector<std::string> arguments) {
    arguments.push_back("--csv");
    return csv_of(run_calc(arguments));
}

// Has no pressure, so a test adds its own with with(). SteamTableCase is the same run with a
// pressure already there for set() to replace.
const std::vector<std::string> SteamTable = {"steam-table", "--temperature", "400", "--max-drop", ".75"};
const std::vector<std::string> SteamTableCase = {"steam-table", "--pressure", "125", "--temperature", "400",
                                                 "--max-drop", ".75"};
// Sized by the lowest end pressure it may reach and given no diameter. PreSizedLine is the other
// way round, so the two lists between them reach the options that steam-line takes in either form.
const std::vector<std::string> SizedLine = {"steam-line", "--pressure", "125", "--temperature", "400", "--flow",
                                            "20000", "--length", "1000", "--points", "10", "--min-end-pressure",
                                            "100"};
const std::vector<std::string> PreSizedLine = {"steam-line", "--pressure", "600", "--temperature", "750", "--flow",
                                               "80000", "--length", "2500", "--points", "5", "--inside-diameter",
                                               "6.065"};
const std::vector<std::string> LiquidTable = {"liquid-table", "--material", "2", "--liquid", "RESIN", "--viscosity",
                                              "1225", "--specific-gravity", ".96", "--temperature", "185",
                                              "--max-velocity", "3.5"};
const std::vector<std::string> GasTable = {"gas-table", "--pressure", "50", "--temperature", "60",
                                           "--specific-gravity", ".65", "--viscosity", ".011", "--max-drop", ".5"};
const std::vector<std::string> StockSizing = {"stock-sizing", "--stock", "1", "--flow", "1000", "--consistency", "4",
                                              "--max-velocity", "10", "--min-velocity", "3"};
const std::vector<std::string> StockFriction = {"stock-friction", "--stock", "1", "--material", "1", "--temperature",
                                                "100", "--flow", "500", "--inside-diameter", "6", "--consistency",
                                                "3", "--length", "100"};

// Appends without looking for an option that is already there. Use set() to change one, as this
// would give the option twice.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The arguments with the option's text replaced, or the option added.
std::vector<std::string> set(std::vector<std::string> arguments, const std::string& option, const std::string& text) {
    // Stops one short of the end, so that the text after a found option exists. The comma
    // expression writes the new text and then returns the whole list; only the first occurrence is
    // replaced. For example, set(GasTable, "--pressure", "0 psia") turns the 50 into 0 psia and
    // keeps the rest in order.
    for (std::size_t k = 0; k + 1 < arguments.size(); ++k)
        if (arguments[k] == option) return arguments[k + 1] = text, arguments;
    return with(arguments, {option, text});
}

// The one rounding an expected value gets: the arithmetic before it is done in long double, so the
// result can be compared with == rather than within a tolerance.
float single(long double value) { return static_cast<float>(value); }
// Reads a printed field back as a single, so that a comparison is of values and does not depend on
// how many digits were printed.
float field(const std::string& text) { return std::stof(text); }

// A value given in another unit is converted and rounded once to single: the case is the one
// given that single value in the suite's unit, to the last digit of every row.
struct Landing {
    // The option is replaced in base by the given text, and column is where the CSV shows the
    // converted result. Landings that name no base use the steam table with its pressure.
    std::string option, given, column;
    float expected;  // the single the definitions give
    std::vector<std::string> base = SteamTableCase;
};
// GoogleTest finds this by the type's namespace and prints a failing case as, say, steam-table
// --pressure 8.618 barg instead of as raw bytes.
void PrintTo(const Landing& l, std::ostream* out) { *out << l.base[0] << " " << l.option << " " << l.given; }

class GivenInAnotherUnit : public ::testing::TestWithParam<Landing> {};

// Checks two things: that the column shows the expected single, and that a second run, given that
// single as a bare number, yields the same rows. The second check would catch a calculation that
// used an unrounded or twice rounded value while printing the right one.
TEST_P(GivenInAnotherUnit, IsTheCaseOfItsConvertedValue) {
    const Landing& l = GetParam();
    const Csv given = csv(set(l.base, l.option, l.given));
    // Stops here after a failed run, before at() is asked for a column that is not there.
    ASSERT_FALSE(given.values.empty());
    EXPECT_EQ(field(given.values.at(l.column)), l.expected) << given.values.at(l.column);
    char typed[32];
    // Nine significant digits are enough to bring any single back exactly, so the typed text
    // stands for the same value as expected. With fewer digits the two runs could differ in their
    // last digits for no fault of the conversion.
    std::snprintf(typed, sizeof typed, "%.9g", static_cast<double>(l.expected));
    const Csv suite = csv(set(l.base, l.option, typed));
    EXPECT_EQ(given.lines, suite.lines) << "every row as that of " << typed;
}

INSTANTIATE_TEST_SUITE_P(
    SteamTable, GivenInAnotherUnit,
    ::testing::Values(
        Landing{"--pressure", "8.618 barg", "pressure_psig", single(8.618e5L / PsiInPa)},
        Landing{"--pressure", "861.8kPag", "pressure_psig", single(8.618e5L / PsiInPa)},
        Landing{"--pressure", "0.8618 MPag", "pressure_psig", single(8.618e5L / PsiInPa)},
        Landing{"--pressure", "139.6959 psia", "pressure_psig", 125},  // less the classic formulas' 14.6959
        Landing{"--pressure", "125 PSIG", "pressure_psig", 125},
        Landing{"--temperature", "204.4 C", "temperature_f", single(204.4L * 1.8L + 32)},
        Landing{"--temperature", "477.55 K", "temperature_f", single((477.55L - 273.15L) * 1.8L + 32)},
        Landing{"--temperature", "859.67R", "temperature_f", 400},
        Landing{"--max-drop", "169.6 Pa/m", "max_pressure_drop_psi_per_100ft", single(169.6L * 100 * Ft / PsiInPa)},
        Landing{"--max-drop", "1.7 kPa/100m", "max_pressure_drop_psi_per_100ft", single(17 * 100 * Ft / PsiInPa)},
        Landing{"--max-drop", "0.017 bar/100m", "max_pressure_drop_psi_per_100ft",
                single(17 * 100 * Ft / PsiInPa)}));

// Each landing names its own base here, since the column and the atmosphere depend on the
// calculation: 139.6959 psia is 125 psig for the steam line, while 64.69 psia is 50 psig for the
// gas table. 2.5 kg/s and 9000 kg/h are the same flow, about 19841.6 lb/h.
INSTANTIATE_TEST_SUITE_P(
    EveryCalculation, GivenInAnotherUnit,
    ::testing::Values(
        Landing{"--pressure", "139.6959 psia", "initial_pressure_psig", 125, SizedLine},
        Landing{"--min-end-pressure", "7 barg", "min_end_pressure_psig", single(7e5L / PsiInPa), SizedLine},
        Landing{"--flow", "5 t/h", "flow_lb_per_h", single(5000 / Lb), SizedLine},
        Landing{"--flow", "2.5 kg/s", "flow_lb_per_h", single(2.5L * 3600 / Lb), SizedLine},
        Landing{"--flow", "9000 kg/h", "flow_lb_per_h", single(9000 / Lb), SizedLine},
        Landing{"--length", "300 m", "length_ft", single(300 / Ft), SizedLine},
        Landing{"--inside-diameter", "152.4 mm", "inside_diameter_in", single(152.4e-3L / In), PreSizedLine},
        Landing{"--pressure", "64.69 psia", "pressure_psig", 50, GasTable},  // less the gas table's 14.69
        Landing{"--pressure", "5 bara", "pressure_psig", single(5e5L / PsiInPa - 14.69L), GasTable},
        Landing{"--temperature", "288.15 K", "temperature_f", 59, GasTable},
        Landing{"--viscosity", "1.1e-5 Pa.s", "viscosity_cp", 0.011f, GasTable},
        Landing{"--max-drop", "1 kPa/100m", "max_pressure_drop_psi_per_100ft", single(10 * 100 * Ft / PsiInPa),
                GasTable},
        Landing{"--viscosity", "1.225 Pa.s", "viscosity_cp", 1225, LiquidTable},
        Landing{"--temperature", "85 C", "temperature_f", 185, LiquidTable},
        Landing{"--max-velocity", "1 m/s", "max_velocity_ft_per_s", single(1 / Ft), LiquidTable},
        Landing{"--max-velocity", "180 ft/min", "max_velocity_ft_per_s", 3, LiquidTable},
        Landing{"--flow", "227.125 m3/h", "flow_gpm", single(227.125L / 60 / Gallon), StockSizing},
        Landing{"--flow", "63 L/s", "flow_gpm", single(63e-3L * 60 / Gallon), StockSizing},
        Landing{"--flow", "3785.41 L/min", "flow_gpm", single(3785.41e-3L / Gallon), StockSizing},
        Landing{"--min-velocity", "0.9144 m/s", "min_velocity_ft_per_s", 3, StockSizing},
        Landing{"--consistency", "4 %", "consistency_percent", 4, StockSizing},
        Landing{"--inside-diameter", "152.4 mm", "inside_diameter_in", 6, StockFriction},
        Landing{"--length", "30.48 m", "length_ft", 100, StockFriction},
        Landing{"--temperature", "310.9278 K", "temperature_f", single((310.9278L - 273.15L) * 1.8L + 32),
                StockFriction},
        Landing{"--flow", "113.562 m3/h", "flow_gpm", single(113.562L / 60 / Gallon), StockFriction}));

TEST(CalcUnits, AnAbsolutePressureIsMadeGaugeWithTheModelsAtmosphere) {
    const auto psig = [](const std::string& model) {
        // Runs the same absolute pressure under the steam model it is given, so that a difference
        // in the answers comes from the model's atmosphere alone.
        return csv({"steam-properties", "--pressure", "164.696 psia", "--temperature", "500", "--steam-model", model})
            .values.at("pressure_psig");
    };
    // Compared as text: 164.696 less 14.696 must come out as exactly 150, with no stray digits.
    // The classic model takes off 14.6959 and gives 150.0001.
    EXPECT_EQ(psig("if97"), "150");
    EXPECT_EQ(field(psig("classic")), single(164.696L - 14.6959L)) << "14.696 and 14.6959 apart";
}

TEST(CalcUnits, ARoughnessInAnotherUnitIsItsConvertedValueWhichTheReportPrints) {
    // 0.045 mm divided by 304.8 mm to the foot is 1.476378E-04 ft, the figure looked for in the
    // report further down.
    const std::vector<std::string> given = with(SteamTable, {"--pressure", "125", "--roughness", "0.045 mm"});
    EXPECT_EQ(field(csv(given).values.at("roughness_ft")), single(0.045e-3L / Ft));
    const CalcRun report = run_calc(with(given, {"--report"}));
    EXPECT_NE(report.out.find("ABS ROUGHNESS = 1.476378E-04"), std::string::npos) << report.out.substr(0, 800);
    // A value with the suite's own unit must pass through unchanged, so this compares the text and
    // not only the number.
    EXPECT_EQ(csv(with(SteamTable, {"--pressure", "125", "--roughness", ".0002 ft"})).values.at("roughness_ft"),
              "0.0002");
}

TEST(CalcUnits, AnInsideDiameterInMillimetresNeedFitOnlyTheFieldsInches) {
    // 154.05 mm is about 6.06496 in. The second --id, a bare 7.981, is taken in inches beside it,
    // so one run may mix the two.
    const Csv c = csv(with(SteamTable, {"--pressure", "125", "--id", "6=154.05 mm", "--id", "8=7.981"}));
    // Set when the 6 inch row is met. Without it the test would pass with nothing checked if the
    // table had no such row.
    bool six = false;
    const std::size_t label = std::find(c.header.begin(), c.header.end(), "nominal_size_in") - c.header.begin();
    // Relies on the inside diameter being the column right after the nominal size; the header
    // checked in SiOutputNamesItsUnitsAndConvertsEachValueOnce has the same order.
    const std::size_t inside = label + 1;
    for (const std::vector<std::string>& line : c.lines)
        if (line[label] == "6") {
            six = true;
            EXPECT_EQ(field(line[inside]), single(154.05e-3L / In));
        }
    EXPECT_TRUE(six);
    // 2540 mm is 100 in, three digits before the point, so the limit of two applies to the
    // converted inches and not to the four digits typed.
    const CalcRun wide = run_calc(with(SteamTable, {"--pressure", "125", "--id", "6=2540 mm"}));
    EXPECT_EQ(wide.status, 2);
    EXPECT_NE(wide.err.find("the inside diameter field holds two integer digits"), std::string::npos) << wide.err;
}

// The message need only be a part of what the run writes to its error stream, so an entry can hold
// just the words that matter.
struct Refused {
    std::vector<std::string> arguments;
    std::string message;
};
void PrintTo(const Refused& r, std::ostream* out) {
    for (const std::string& a : r.arguments) *out << a << " ";
}

class CalcUnitRefusal : public ::testing::TestWithParam<Refused> {};

// A refused run ends with status 2 and writes nothing to its output, so a caller reading the CSV
// never gets a partial result beside the message.
TEST_P(CalcUnitRefusal, SaysWhy) {
    const CalcRun run = run_calc(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The limits are tested after conversion, in the suite's unit, and the message gives both figures:
// -1 barg is -100000 / 6894.757 = -14.50377 psig. A bare -1 under --units si is refused with the
// same words, as it is read as barg. 1e-9 m fails on length instead: 3.937008E-08 is 12 characters
// for a field of 8. The line break in the last entry must show as \x0a, which keeps the message on
// one line.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CalcUnitRefusal,
    ::testing::Values(
        Refused{with(SteamTable, {"--pressure", "10 bar"}),
                "--pressure: \"10 bar\" is refused: a pressure is gauge or absolute; give barg or bara"},
        Refused{with(SteamTable, {"--pressure", "150 psi"}), "give psig or psia"},
        Refused{with(SteamTable, {"--pressure", "10 C"}),
                "\"10 C\" is refused; it takes a number, with or without its unit: psig, psia, barg, bara, kPag, "
                "kPaa, MPag or MPaa"},
        Refused{with(SteamTable, {"--pressure", "-1 barg"}),
                "--pressure: \"-1 barg\" is refused: -1 barg is -14.50377 psig, and in psig it takes 0 or above"},
        Refused{with(SteamTable, {"--pressure", "-1", "--units", "si"}),
                "--pressure: \"-1\" is refused: -1 barg is -14.50377 psig, and in psig it takes 0 or above"},
        Refused{{"steam-table", "--pressure", "125", "--temperature", "400", "--max-drop", "0 Pa/m"},
                "--max-drop: \"0 Pa/m\" is refused: 0 Pa/m is 0 psi/100ft, and in psi/100ft it takes any value "
                "but 0"},
        Refused{with(SteamTable, {"--pressure", "1e40 kPag"}), "it takes a number within single precision"},
        Refused{with(SteamTable, {"--pressure", "125", "--roughness", "0 mm"}),
                "--roughness: \"0 mm\" is refused; it takes an absolute roughness in feet other than 0"},
        Refused{{"friction-factor", "--reynolds", "1e5 m", "--inside-diameter", "12"},
                "--reynolds: \"1e5 m\" is refused; it takes a number"},
        Refused{with(SteamTable, {"--pressure", "125", "--units", "metric"}),
                "--units: \"metric\" is refused; it takes us or si"},
        Refused{set(GasTable, "--pressure", "0 psia"),
                "--pressure: \"0 psia\" is refused: 0 psia is -14.69 psig, and in psig it takes 0 or above"},
        Refused{set(SizedLine, "--min-end-pressure", "5 bar"),
                "--min-end-pressure: \"5 bar\" is refused: a pressure is gauge or absolute; give barg or bara"},
        Refused{set(StockSizing, "--consistency", "4 C"),
                "--consistency: \"4 C\" is refused; it takes a number, with or without its unit: %"},
        Refused{set(StockFriction, "--flow", "0 L/s"),
                "--flow: \"0 L/s\" is refused: 0 L/s is 0 gpm, and in gpm it takes any value but 0"},
        Refused{set(PreSizedLine, "--inside-diameter", "1e-9 m"),
                "--inside-diameter: \"1e-9 m\" is refused; its field holds 8 characters (3.937008E-08 in)"},
        Refused{set(StockSizing, "--flow", "5\n5"), "--flow: \"5\\x0a5\" is refused; it takes a number"}));

// Each value of an SI output is the suite's value converted by the definitions and rounded once
// in its own precision: within half a unit in the last place of its own.
void expect_converted(const std::string& si_text, const std::string& us_text, long double factor,
                      long double offset = 0, bool single_value = true) {
    // A single is read with stof first, because the program converts the stored single and not the
    // decimal text that stands for it. Reading it as a double could move the last digit of the
    // expected result.
    const long double us = single_value ? static_cast<long double>(std::stof(us_text)) : std::stod(us_text);
    // The offset comes off before scaling: 400 F gives (400 - 32) × 5/9 = 204.444 C. A temperature
    // difference must pass 0 here: 36 F of superheat is 20 K, but with the offset it would come
    // out as 2.2.
    const long double expected = (us - offset) * factor;
    if (single_value)
        EXPECT_EQ(std::stof(si_text), static_cast<float>(expected)) << us_text << " -> " << si_text;
    else
        EXPECT_NEAR(std::stod(si_text), static_cast<double>(expected), 4e-16 * std::fabs(static_cast<double>(expected)))
            << us_text << " -> " << si_text;
}

TEST(CalcUnits, SiOutputNamesItsUnitsAndConvertsEachValueOnce) {
    // The inputs carry their units because --units si also changes how a bare number is read.
    // Without them the second run would be another case, not the same one shown in SI.
    const std::vector<std::string> base = {"steam-table", "--pressure", "125 psig", "--temperature", "400 F",
                                           "--max-drop", ".75 psi/100ft"};
    const Csv us = csv(base), si = csv(with(base, {"--units", "si"}));
    EXPECT_EQ(si.header,
              (std::vector<std::string>{"case", "pressure_barg", "temperature_c", "max_pressure_drop_pa_per_m",
                                        "spec_name", "roughness_mm", "specific_volume_m3_per_kg", "viscosity_mpa_s",
                                        "steam_model", "saturation_temperature_c", "superheat_k", "table_end",
                                        "flow_kg_per_h", "nominal_size_in", "inside_diameter_mm",
                                        "pressure_drop_pa_per_m", "velocity_m_per_s"}));
    // The loop indexes both tables by the same line number, so a differing row count has to end
    // the test here.
    ASSERT_EQ(si.lines.size(), us.lines.size());
    for (std::size_t line = 0; line < us.lines.size(); ++line) {
        const std::vector<std::string>& u = us.lines[line];
        const std::vector<std::string>& s = si.lines[line];
        // The positions from here on follow the header list above: a column added or moved there
        // shifts these indexes too. The calls that pass false are for the columns compared as
        // doubles.
        expect_converted(s[1], u[1], PsiInPa / 1e5L);
        expect_converted(s[2], u[2], 5 / 9.0L, 32);
        expect_converted(s[3], u[3], PsiInPa / (100 * Ft));
        EXPECT_EQ(s[4], u[4]);
        expect_converted(s[5], u[5], Ft * 1000);
        expect_converted(s[6], u[6], Ft * Ft * Ft / Lb);
        expect_converted(s[7], u[7], 1);
        EXPECT_EQ(s[8], u[8]);
        expect_converted(s[9], u[9], 5 / 9.0L, 32, false);
        expect_converted(s[10], u[10], 5 / 9.0L, 0, false);  // a difference: no offset
        EXPECT_EQ(s[11], u[11]);
        expect_converted(s[12], u[12], Lb);
        EXPECT_EQ(s[13], u[13]) << "a nominal size is its label";
        expect_converted(s[14], u[14], In * 1000);
        expect_converted(s[15], u[15], PsiInPa / (100 * Ft), 0, false);
        expect_converted(s[16], u[16], Ft / 60, 0, false);
    }
    // JSON and the text name the same columns.
    const CalcRun json = run_calc(with(base, {"--units", "si", "--json"}));
    // This is the row for 10 lb/h: 4.5359237 kg/h, whose nearest single prints as 4.5359235, and
    // an inside diameter of 0.622 in, or 15.7988 mm, again printed as its single.
    EXPECT_NE(json.out.find("\"flow_kg_per_h\":4.5359235,\"nominal_size_in\":\"1/2\",\"inside_diameter_mm\":15.7987995"),
              std::string::npos)
        << json.out.substr(0, 600);
    const CalcRun text = run_calc(with(base, {"--units", "si"}));
    EXPECT_NE(text.out.find("pressure_barg "), std::string::npos) << text.out.substr(0, 300);
    EXPECT_EQ(text.out.find("_psig"), std::string::npos);
}

// The SI units the suite's own are written in, and the definitions' factor and offset between
// them, by the ends of the column names.
struct SiColumn {
    // Both names start with the underscore, so that an ending matches a whole unit and not the
    // tail of another word.
    std::string us, si;
    long double factor, offset = 0;
};
// One US ending may have several rows, told apart by the SI ending: _f becomes _c for a
// temperature but _k for a difference, and _ft becomes _m for a length but _mm for a roughness.
// Examples: 1000 gpm is about 227.12 m3/h, and 1000 scf/h about 26.79 nm3/h. A column in a new
// unit needs a row here, or SiOutput fails on its changed name.
const std::vector<SiColumn> SiColumns = {
    {"_psig", "_barg", PsiInPa / 1e5L},
    {"_psi", "_bar", PsiInPa / 1e5L},
    {"_psi_per_100ft", "_pa_per_m", PsiInPa / (100 * Ft)},
    {"_f", "_c", 5 / 9.0L, 32},
    {"_f", "_k", 5 / 9.0L},  // a difference
    {"_ft", "_m", Ft},
    {"_ft", "_mm", Ft * 1000},  // a roughness
    {"_in", "_mm", In * 1000},
    {"_ft3_per_lb", "_m3_per_kg", Ft * Ft * Ft / Lb},
    {"_cp", "_mpa_s", 1},
    {"_lb_per_h", "_kg_per_h", Lb},
    {"_gpm", "_m3_per_h", Gallon * 60},
    {"_scf_per_h", "_nm3_per_h", Scf},
    {"_ft_per_min", "_m_per_s", Ft / 60},
    {"_ft_per_s", "_m_per_s", Ft},
    {"_ft_per_100ft", "_m_per_100m", 1},
};

bool ends_with(const std::string& text, const std::string& end) {
    // The text must be longer than the ending, so a bare unit with no quantity before it does not
    // match.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The conversion between two names of one column; none for a column the systems name alike.
const SiColumn* si_column(const std::string& us, const std::string& si) {
    // Besides the endings, what comes before them must be equal: pressure_psig pairs with
    // pressure_barg, but not with end_pressure_barg. This also catches columns that have changed
    // places. The pointer returned is into SiColumns, which lasts for the whole run.
    for (const SiColumn& c : SiColumns)
        if (ends_with(us, c.us) && ends_with(si, c.si) &&
            us.substr(0, us.size() - c.us.size()) == si.substr(0, si.size() - c.si.size()))
            return &c;
    return nullptr;
}

// A value of an SI output: the US value converted and rounded once, a single to single and a
// double to double (the CSV does not say which a value is: either holds).
void expect_si_value(const std::string& column, const std::string& si, const std::string& us, const SiColumn& c) {
    // A blank must stay blank, and it has to be dealt with before the conversions below, since
    // stof and stod throw on an empty string.
    if (us.empty()) {
        EXPECT_EQ(si, "") << column;
        return;
    }
    // The same text is taken once as a single and once as a double. For 125.3 the two differ from
    // about the seventh digit on, so the converted results differ as well and one tolerance could
    // not serve both.
    const long double single = (static_cast<long double>(std::stof(us)) - c.offset) * c.factor;
    const long double twice = (static_cast<long double>(std::stod(us)) - c.offset) * c.factor;
    const double error = std::fabs(std::stod(si) - static_cast<double>(twice));
    EXPECT_TRUE(std::stof(si) == static_cast<float>(single) || error <= 4e-16 * std::fabs(static_cast<double>(twice)))
        << column << ": " << us << " -> " << si;
}

class SiOutput : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SiOutput, IsEveryValueOfTheSuitesConvertedOnce) {
    // Two runs of one case that differ only in --units si, compared column by column and row by
    // row.
    const Csv us = csv(GetParam()), si = csv(with(GetParam(), {"--units", "si"}));
    ASSERT_EQ(si.header.size(), us.header.size());
    ASSERT_EQ(si.lines.size(), us.lines.size());
    // With no rows the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(us.lines.empty());
    for (std::size_t k = 0; k < us.header.size(); ++k) {
        const SiColumn* c = si_column(us.header[k], si.header[k]);
        if (c == nullptr) {
            EXPECT_EQ(si.header[k], us.header[k]);
            // A column with the same name in both outputs must not end in a US unit, or the SI
            // output would still be showing US values. nominal_size_in is let through because it
            // is a pipe's label, not a measurement.
            for (const SiColumn& any : SiColumns)
                EXPECT_TRUE(!ends_with(us.header[k], any.us) || us.header[k] == "nominal_size_in")
                    << us.header[k] << " in US units";
        }
        // An unconverted column must match as text to the last character; a converted one is
        // checked by value against the factor found for it.
        for (std::size_t line = 0; line < us.lines.size(); ++line)
            if (c == nullptr) EXPECT_EQ(si.lines[line][k], us.lines[line][k]) << us.header[k];
            else expect_si_value(si.header[k], si.lines[line][k], us.lines[line][k], *c);
    }
}

// Every number with its unit, so that --units si changes the output alone.
INSTANTIATE_TEST_SUITE_P(
    EveryCalculation, SiOutput,
    ::testing::Values(
        std::vector<std::string>{"steam-properties", "--pressure", "125 psig", "--temperature", "400 F"},
        std::vector<std::string>{"friction-factor", "--reynolds", "1e5", "--roughness", ".00015 ft",
                                 "--inside-diameter", "6 in"},
        std::vector<std::string>{"steam-line", "--pressure", "125 psig", "--temperature", "400 F", "--flow",
                                 "20000 lb/h", "--length", "1000 ft", "--points", "10", "--min-end-pressure",
                                 "100 psig"},
        std::vector<std::string>{"steam-line", "--pressure", "600 psig", "--temperature", "750 F", "--flow",
                                 "80000 lb/h", "--length", "2500 ft", "--points", "5", "--inside-diameter", "6.065 in",
                                 "--steam-model", "if97"},
        std::vector<std::string>{"liquid-table", "--material", "2", "--liquid", "RESIN", "--viscosity", "1225 cP",
                                 "--specific-gravity", ".96", "--temperature", "185 F", "--max-velocity", "3.5 ft/s"},
        std::vector<std::string>{"liquid-table", "--material", "1", "--liquid", "WATER", "--temperature", "60 F",
                                 "--max-velocity", "10 ft/s", "--id", "6=6.1 in"},
        std::vector<std::string>{"gas-table", "--pressure", "50 psig", "--temperature", "60 F", "--specific-gravity",
                                 ".65", "--viscosity", ".011 cP", "--max-drop", ".5 psi/100ft", "--roughness",
                                 ".0002 ft"},
        std::vector<std::string>{"stock-sizing", "--stock", "1", "--flow", "1000 gpm", "--consistency", "4",
                                 "--max-velocity", "10 ft/s", "--min-velocity", "3 ft/s"},
        std::vector<std::string>{"stock-friction", "--stock", "1", "--material", "1", "--temperature", "100 F",
                                 "--flow", "500 gpm", "--inside-diameter", "6 in", "--consistency", "3", "--length",
                                 "100 ft"}));

TEST(CalcUnits, APreSizedLinesReportRepeatsTheInchesItsDiameterIsTakenAs) {
    const auto report = [](const std::string& diameter) {
        // The case is first run without --report so that its status is checked on its own, and
        // then again for the text of the report.
        const CalcRun run = run_calc(set(PreSizedLine, "--inside-diameter", diameter));
        EXPECT_EQ(run.status, 0) << run.err;
        return run_calc(with(set(PreSizedLine, "--inside-diameter", diameter), {"--report"})).out;
    };
    // 100 mm is 3.937008 in to the seven digits the free format gives.
    EXPECT_NE(report("100 mm").find("PRE-SELECTED PIPE ID = 3.937008 INCHES"), std::string::npos);
    // A value typed in inches keeps its own digits, 6.065, and is not padded to seven; the next
    // line shows that a bare 6. gains a zero after its point.
    EXPECT_NE(report("6.065 in").find("PRE-SELECTED PIPE ID = 6.065 INCHES"), std::string::npos);
    EXPECT_NE(report("6.").find("PRE-SELECTED PIPE ID = 6.0 INCHES"), std::string::npos);
}

TEST(CalcUnits, EveryOptionOfANumberInAUnitConvertsIt) {
    // An option whose number is in one of the suite's units without knowing it would read an SI
    // number as that unit's.
    for (const tavlor::Calculation& c : tavlor::calculations())
        for (const tavlor::CalcOption& option : c.options)
            for (const tavlor::Unit* unit : tavlor::suite_units())
                if (option.value == unit->words) {
                    // Goes through the suite's own lists, so a calculation or option added there
                    // is covered without a change here. The match is on the wording of what the
                    // option takes: if that is a unit's wording, the option must point to a unit.
                    EXPECT_NE(option.unit, nullptr) << c.name << " --" << option.name;
                }
}

TEST(CalcUnits, RoundTripsAgreeToThePrintedDigits) {
    // SI in, US out, and the US values given back in their units: the SI output shows the SI
    // given, and the US case is the same case.
    for (const char* pressure : {"10", "3.5", "0.7", "17.25", "99.9", "0.1", "12.345"})
        for (const char* temperature : {"320.5", "333.3", "400", "500.1"}) {
            // The numbers are bare, so --units si makes them barg and C, and the output must then
            // repeat them as typed, such as 12.345 and not a neighbouring value.
            const std::vector<std::string> given = {"steam-properties", "--pressure", pressure, "--temperature",
                                                    temperature, "--units", "si"};
            const Csv si = csv(given);
            EXPECT_EQ(si.values.at("pressure_barg"), pressure);
            EXPECT_EQ(si.values.at("temperature_c"), temperature);
            const Csv us = csv({"steam-properties", "--pressure", std::string(pressure) + " barg", "--temperature",
                                std::string(temperature) + " C"});
            // The printed US values go back in as bare numbers. Equal rows show that the printed
            // digits carry the whole value and lose nothing on the way.
            EXPECT_EQ(us.lines, csv({"steam-properties", "--pressure", us.values.at("pressure_psig"),
                                     "--temperature", us.values.at("temperature_f")})
                                    .lines);
            // Closes the circle from the printed US figures to SI again. Comparing whole rows
            // covers the computed properties as well as the two inputs.
            const Csv back = csv({"steam-properties", "--pressure", us.values.at("pressure_psig") + " psig",
                                  "--temperature", us.values.at("temperature_f") + " F", "--units", "si"});
            EXPECT_EQ(back.lines, si.lines) << pressure << " barg, " << temperature << " C";
        }
}

TEST(CalcUnits, TheReportStaysTheProgramsInItsUnits) {
    // Both reports are given the same date, so that a date cannot set them apart when they are
    // compared as whole texts.
    const CalcRun si = run_calc({"steam-table", "--pressure", "10", "--temperature", "200", "--max-drop", "100",
                                 "--units", "si", "--report", "--date", "01-05-2027"});
    // Supplies the converted inputs as printed, for the next run to type in as bare US numbers.
    const Csv suite = csv({"steam-table", "--pressure", "10 barg", "--temperature", "200 C", "--max-drop", "100 Pa/m"});
    const CalcRun typed = run_calc({"steam-table", "--pressure", suite.values.at("pressure_psig"), "--temperature",
                                    suite.values.at("temperature_f"), "--max-drop",
                                    suite.values.at("max_pressure_drop_psi_per_100ft"), "--report", "--date",
                                    "01-05-2027"});
    ASSERT_EQ(si.status, 0) << si.err;
    EXPECT_EQ(si.out, typed.out) << "the report of the converted values, in the program's units";
    // Fixes the figures themselves, since two equal reports could both be wrong: 10 barg is
    // 145.0377 psig, printed as 145.04, and 200 C is 392 F.
    EXPECT_NE(si.out.find("PRESS = 145.04 PSIG  TEMP = 392.00 DEG F"), std::string::npos);
}

TEST(CalcUnits, ACasesFileMixesUnitsAndTheRunsUnitsHoldForEveryCase) {
    const DataFolder folder;
    // The second row is the telling one: 145.03773 and 392 look like psig and F, but without units
    // they are barg and C under --units si. The third mixes the two kinds in one row, an absolute
    // pressure with its unit and a bare temperature.
    folder.write("cases.csv", "pressure,temperature\r\n10 barg,200 C\r\n145.03773,392\r\n1 MPaa,180\r\n");
    const std::string path = (folder.path() / "cases.csv").string();
    const CalcRun run = run_calc({"steam-properties", "--cases", path, "--csv", "--units", "si"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::vector<std::string>> records = tavlor::parse_csv(run.out);
    // The header and three cases. The checks below index the records directly, so a wrong count
    // must stop the test.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0][1], "pressure_barg");
    EXPECT_EQ(records[1][1], "10");
    EXPECT_EQ(records[1][2], "200");
    EXPECT_EQ(records[2][1], "145.03773") << "a number without its unit is in the run's units";
    // Rounded twice, as the value is: 1 MPaa is 145.0377 psia, less 14.6959 gives about 130.342
    // psig, which is held as a single and then converted to about 8.98675 barg. Leaving out the
    // inner rounding could change the last digit.
    EXPECT_EQ(field(records[3][1]), single(static_cast<long double>(single(1e6L / PsiInPa - 14.6959L)) * PsiInPa / 1e5L));
}

}  // namespace
