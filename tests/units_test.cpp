// The table of units against the definitions of the units, written here as they are defined,
// and against published figures: each unit a number may be given in lands on the value the
// definitions give in the suite's unit; names are found by dimension in any case; zeros and
// gauge pressures convert as they should.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rules/units.h"

using namespace tavlor;

namespace {

// The definitions, independent of the table.
constexpr long double Lb = 0.45359237L;                  // kg
constexpr long double Ft = 0.3048L, In = 0.0254L;        // m
// A pound-force is the pound's mass times standard gravity: 0.45359237 kg * 9.80665 m/s2 is about
// 4.44822 N.
constexpr long double Lbf = 0.45359237L * 9.80665L;      // N
// Force over a square inch: 4.44822 N / 0.00064516 m2 is about 6894.757 Pa.
constexpr long double PsiInPa = Lbf / (In * In);         // Pa
// 231 cubic inches make 0.003785411784 m3, which is why the L/min row expects 3.785411784 to land
// on exactly 1 gpm.
constexpr long double GallonInM3 = 231 * In * In * In;   // m3
// Passed to each conversion of the table test, and subtracted by hand in the absolute rows:
// 114.696 psia less 14.696 is 100 psig. The two uses must stay the same number.
constexpr long double Atmosphere = 14.696L;  // psi, the atmosphere the cases below measure from

// One row of the table test. The expected figure is worked from the constants above and never from
// the table's own factors, so a wrong factor in the table cannot also slip into the figure it is
// checked against.
struct Given {
    // Needed beside the name, since a name can belong to two dimensions: "F" is both a temperature
    // and a temperature difference.
    Dimension dimension;
    std::string name;
    long double value;
    const Unit* suite;       // the suite's unit of the dimension
    long double expected;    // in the suite's unit
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Given.
// Without it a failing row would be shown as raw bytes instead of, say, "100 psig".
void PrintTo(const Given& g, std::ostream* out) { *out << g.value << " " << g.name; }

const std::vector<Given> EveryUnit = {
    {Dimension::Pressure, "psig", 100, &units::Psig, 100},
    {Dimension::Pressure, "psia", 114.696L, &units::Psig, 100},
    {Dimension::Pressure, "barg", 1, &units::Psig, 1e5L / PsiInPa},
    {Dimension::Pressure, "bara", 1, &units::Psig, 1e5L / PsiInPa - Atmosphere},
    {Dimension::Pressure, "kPag", 100, &units::Psig, 1e5L / PsiInPa},
    {Dimension::Pressure, "kPaa", 200, &units::Psig, 2e5L / PsiInPa - Atmosphere},
    {Dimension::Pressure, "MPag", 1, &units::Psig, 1e6L / PsiInPa},
    {Dimension::Pressure, "MPaa", 1, &units::Psig, 1e6L / PsiInPa - Atmosphere},
    {Dimension::PressureDifference, "psi", 2.5L, &units::Psi, 2.5L},
    {Dimension::PressureDifference, "bar", 1, &units::Psi, 1e5L / PsiInPa},
    {Dimension::PressureDifference, "kPa", 1, &units::Psi, 1e3L / PsiInPa},
    {Dimension::PressureDifference, "MPa", 1, &units::Psi, 1e6L / PsiInPa},
    {Dimension::PressureDifference, "Pa", 6894.757L, &units::Psi, 6894.757L / PsiInPa},
    {Dimension::Temperature, "F", 212, &units::DegreesF, 212},
    {Dimension::Temperature, "C", 100, &units::DegreesF, 212},
    {Dimension::Temperature, "K", 373.15L, &units::DegreesF, 212},
    {Dimension::Temperature, "R", 671.67L, &units::DegreesF, 212},
    {Dimension::TemperatureDifference, "F", 9, &units::DegreesFDifference, 9},
    {Dimension::TemperatureDifference, "C", 5, &units::DegreesFDifference, 9},
    {Dimension::TemperatureDifference, "K", 5, &units::DegreesFDifference, 9},
    {Dimension::TemperatureDifference, "R", 9, &units::DegreesFDifference, 9},
    {Dimension::Length, "ft", 3, &units::Feet, 3},
    {Dimension::Length, "m", 0.3048L, &units::Feet, 1},
    {Dimension::Length, "in", 18, &units::Feet, 1.5L},
    {Dimension::Length, "mm", 304.8L, &units::Feet, 1},
    {Dimension::MassFlow, "lb/h", 20000, &units::PoundsPerHour, 20000},
    {Dimension::MassFlow, "kg/h", 0.45359237L, &units::PoundsPerHour, 1},
    {Dimension::MassFlow, "kg/s", 1, &units::PoundsPerHour, 3600 / Lb},
    {Dimension::MassFlow, "t/h", 1, &units::PoundsPerHour, 1000 / Lb},
    {Dimension::LiquidFlow, "gpm", 500, &units::GallonsPerMinute, 500},
    {Dimension::LiquidFlow, "m3/h", 1, &units::GallonsPerMinute, 1 / (60 * GallonInM3)},
    {Dimension::LiquidFlow, "L/s", 1, &units::GallonsPerMinute, 0.06L / GallonInM3},
    {Dimension::LiquidFlow, "L/min", 3.785411784L, &units::GallonsPerMinute, 1},
    {Dimension::GasFlow, "scfh", 600, &units::StandardCubicFeetPerHour, 600},
    // python3: 1 / (0.3048**3 * (14.696 * psi / 101325) * (491.67 / 519.67)), psi as above
    {Dimension::GasFlow, "Nm3/h", 1, &units::StandardCubicFeetPerHour, 37.32566332577406L},
    {Dimension::Viscosity, "cP", 0.0169L, &units::Centipoise, 0.0169L},
    {Dimension::Viscosity, "mPa.s", 1, &units::Centipoise, 1},
    {Dimension::Viscosity, "Pa.s", 1, &units::Centipoise, 1000},
    {Dimension::Velocity, "ft/s", 7, &units::FeetPerSecond, 7},
    {Dimension::Velocity, "ft/min", 60, &units::FeetPerSecond, 1},
    {Dimension::Velocity, "m/s", 0.3048L, &units::FeetPerSecond, 1},
    {Dimension::PressureGradient, "psi/100ft", 0.75L, &units::PsiPer100Feet, 0.75L},
    {Dimension::PressureGradient, "bar/100m", 1, &units::PsiPer100Feet, 1e5L * Ft / PsiInPa},
    {Dimension::PressureGradient, "kPa/100m", 1, &units::PsiPer100Feet, 1e3L * Ft / PsiInPa},
    {Dimension::PressureGradient, "Pa/m", 1, &units::PsiPer100Feet, 100 * Ft / PsiInPa},
    {Dimension::HeadGradient, "ft/100ft", 4, &units::FeetPer100Feet, 4},
    {Dimension::HeadGradient, "m/100m", 4, &units::FeetPer100Feet, 4},
    {Dimension::SpecificVolume, "ft3/lb", 3.18L, &units::CubicFeetPerPound, 3.18L},
    {Dimension::SpecificVolume, "m3/kg", 1, &units::CubicFeetPerPound, Lb / (Ft * Ft * Ft)},
};

class EachUnit : public ::testing::TestWithParam<Given> {};

TEST_P(EachUnit, LandsWhereTheDefinitionsPutIt) {
    const Given& g = GetParam();
    const Unit* unit = unit_named(g.dimension, g.name);
    // Stops this row here when the name is unknown, as the lines below dereference the pointer.
    ASSERT_NE(unit, nullptr);
    // The lookup ignores case, so the spelling the unit itself carries is compared separately.
    EXPECT_EQ(unit->name, g.name);
    const long double value = converted(g.value, *unit, *g.suite, Atmosphere);
    // The bound has a relative and an absolute part. At 20000 lb/h it is about 2e-9; doubles there
    // lie some 3.6e-12 apart, so 1e-12 alone would amount to asking for equality. For small
    // figures such as 0.0169 cP the absolute part rules.
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(g.expected), 1e-13 * std::fabs(static_cast<double>(g.expected)) + 1e-12);
    // And back: the suite's value in the unit it was given in.
    EXPECT_NEAR(static_cast<double>(converted(value, *g.suite, *unit, Atmosphere)),
                static_cast<double>(g.value), 1e-13 * std::fabs(static_cast<double>(g.value)) + 1e-12);
}

// Makes one test of each row, numbered by its place in the list, so a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Definitions, EachUnit, ::testing::ValuesIn(EveryUnit));

// The check in the other direction: a unit added to the table without a row above fails here.
TEST(Units, EveryUnitOfTheTableHasAFigureAbove) {
    // This list is written by hand. A new dimension has to be added to it, or its units go
    // unchecked.
    for (Dimension d : {Dimension::Pressure, Dimension::PressureDifference, Dimension::Temperature,
                        Dimension::TemperatureDifference, Dimension::Length, Dimension::MassFlow,
                        Dimension::LiquidFlow, Dimension::GasFlow, Dimension::Viscosity, Dimension::Velocity,
                        Dimension::PressureGradient, Dimension::HeadGradient, Dimension::SpecificVolume})
        for (const Unit* unit : units_of(d)) {
            bool found = false;
            // Both dimension and name must match, or the "F" of temperatures would also vouch for
            // the "F" of differences.
            for (const Given& g : EveryUnit) found = found || (g.dimension == d && g.name == unit->name);
            EXPECT_TRUE(found) << unit->name << " has no independent figure";
        }
}

// Figures as published (NIST SP 811's factors) and from python3's arithmetic.
TEST(Units, PublishedFigures) {
    // Converts to the SI counterpart that unit_in picks. No atmosphere is passed, so it suits only
    // pairs that do not mix gauge and absolute pressure.
    const auto in_si = [](const Unit& unit, long double value) {
        return static_cast<double>(converted(value, unit, unit_in(unit, UnitSystem::Si)));
    };
    // The counterpart of psi is bar, hence the factor 1e5 to reach pascals.
    EXPECT_NEAR(in_si(units::Psi, 1) * 1e5, 6894.757293168, 1e-9);                // 1 psi = 6.894 757 E+03 Pa
    // The result is in m3/h: 6.30902E-05 m3/s * 3600 s is 0.2271247.
    EXPECT_NEAR(in_si(units::GallonsPerMinute, 1), 0.2271247, 1e-7);              // 6.309 020 E-05 m3/s
    EXPECT_NEAR(in_si(units::CubicFeetPerPound, 1), 0.06242796, 1e-8);            // 6.242 796 E-02 m3/kg
    EXPECT_NEAR(in_si(units::PoundsPerHour, 1), 0.45359237, 1e-15);
    EXPECT_NEAR(in_si(units::FeetPerMinute, 1), 0.00508, 1e-15);                  // 5.08 E-03 m/s
    EXPECT_NEAR(in_si(units::Inches, 1), 25.4, 1e-13);
    // Roughness goes to millimetres: 0.00015 ft * 304.8 is 0.04572.
    EXPECT_NEAR(in_si(units::RoughnessFeet, 0.00015L), 0.04572, 1e-15);
    // The reciprocal of the Nm3/h row above: 1 / 37.325663 is 0.02679122.
    EXPECT_NEAR(in_si(units::StandardCubicFeetPerHour, 1), 0.02679122, 1e-8);     // python3 arithmetic
    EXPECT_NEAR(in_si(units::PsiPer100Feet, 1), 226.2059, 1e-4);                  // 6894.757 Pa / 30.48 m
    EXPECT_EQ(in_si(units::DegreesF, 212), 100);
    EXPECT_EQ(in_si(units::DegreesFDifference, 18), 10) << "a difference has no offset";
}

// Compared with no tolerance: offsets must cancel completely, leaving no tiny residue where zero
// is due.
TEST(Units, ZerosStayExact) {
    EXPECT_EQ(converted(32, units::DegreesF, units::DegreesC), 0);
    EXPECT_EQ(converted(0, units::DegreesC, units::DegreesF), 32);
    // The point where both scales read the same.
    EXPECT_EQ(converted(-40, units::DegreesC, units::DegreesF), -40);
    EXPECT_EQ(converted(0, units::Psig, units::Barg), 0) << "gauge to gauge needs no atmosphere";
    EXPECT_EQ(converted(14.696L, units::Psia, units::Psig, 14.696L), 0);
    // The float nearest 14.6959 is not exactly that number; floats of this size lie about 1e-6
    // apart. decimal_value gives the decimal digits back, so the sum equals 14.6959L exactly.
    EXPECT_EQ(converted(0, units::Psig, units::Psia, decimal_value(14.6959f)), 14.6959L)
        << "an atmosphere held as a single is its digits";
}

// Addresses are compared, so a lookup must return the very object in units, not an equal copy.
TEST(Units, NamesByDimensionInAnyCase) {
    EXPECT_EQ(unit_named(Dimension::Pressure, "BARG"), &units::Barg);
    EXPECT_EQ(unit_named(Dimension::Pressure, "kpaa"), &units::KilopascalsAbsolute);
    EXPECT_EQ(unit_named(Dimension::Viscosity, "MPA.S"), &units::MillipascalSeconds) << "mPa.s, milli";
    // With case ignored, "MPA" could be milli or mega; the dimension settles it, here as mega.
    EXPECT_EQ(unit_named(Dimension::PressureDifference, "MPA"), &units::Megapascals);
    EXPECT_EQ(unit_named(Dimension::Velocity, "FPS"), &units::FeetPerSecond) << "the words --help shows";
    EXPECT_EQ(unit_named(Dimension::PressureGradient, "psi100ft"), &units::PsiPer100Feet);
    EXPECT_EQ(unit_named(Dimension::Temperature, "F"), &units::DegreesF);
    EXPECT_EQ(unit_named(Dimension::TemperatureDifference, "F"), &units::DegreesFDifference);
    // Gauge or absolute must be said, as in "barg" or "bara"; plain "bar" names only a pressure
    // difference.
    EXPECT_EQ(unit_named(Dimension::Pressure, "bar"), nullptr) << "a pressure has its mark";
    EXPECT_EQ(unit_named(Dimension::Pressure, "C"), nullptr);
    // Percent does have the name "%", as the next line shows, but a lookup under Dimension::None
    // does not find it.
    EXPECT_EQ(unit_named(Dimension::None, "%"), nullptr);
    EXPECT_EQ(unit_names(units::Percent), std::vector<std::string_view>{"%"});
    EXPECT_TRUE(unit_names(units::None).empty());
    // Asking with one unit gives the names of its whole dimension, and their order is checked too.
    EXPECT_EQ(unit_names(units::Inches), (std::vector<std::string_view>{"ft", "m", "in", "mm"}));
}

TEST(Units, EverySuiteUnitHasAnSiUnitOfItsDimension) {
    for (const Unit* unit : suite_units()) {
        const Unit& si = unit_in(*unit, UnitSystem::Si);
        EXPECT_EQ(si.dimension, unit->dimension) << unit->name;
        // Gauge pressures must therefore have a gauge counterpart, which lets output convert
        // without knowing the atmosphere.
        EXPECT_FALSE(needs_atmosphere(*unit, si)) << unit->name << ": output needs no atmosphere";
        // A changed symbol is demanded, so a unit that stays itself in SI, like NominalInches
        // below, would fail if it were among suite_units().
        EXPECT_NE(si.symbol, unit->symbol) << unit->name;
        EXPECT_EQ(&unit_in(*unit, UnitSystem::Us), unit);
    }
    EXPECT_EQ(&unit_in(units::NominalInches, UnitSystem::Si), &units::NominalInches) << "a label stays";
    EXPECT_TRUE(same_scale(units::Feet, units::RoughnessFeet));
    // The same scale means the same zero as well as the same step: these two differ only by the
    // atmosphere.
    EXPECT_FALSE(same_scale(units::Psig, units::Psia));
}

}  // namespace
