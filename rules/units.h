// The units of the suite's quantities and the units a number may be given or written in, with
// one table of exact factors made from the definitions of the units (1 lb = 0.45359237 kg,
// 1 ft = 0.3048 m, ...). The calculations work in the suite's US customary units; another unit
// is converted at the edges (tavlor-calc's options and output, the Python module).
#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace tavlor {

// What a unit measures: a value is converted only between units of one dimension. A unit of
// no dimension (a count, a ratio, a label) is never converted.
enum class Dimension {
    None,
    Pressure,               // gauge or absolute
    PressureDifference,     // a loss: neither gauge nor absolute
    Temperature,
    TemperatureDifference,  // converted as a difference (superheat), not as a temperature
    Length,
    MassFlow,
    LiquidFlow,
    GasFlow,                // a standard volume flow, each unit at its own reference state
    Viscosity,
    Velocity,
    PressureGradient,       // a pressure drop per length
    HeadGradient,           // a head loss per length
    SpecificVolume,
};

// Where a pressure unit is measured from: vacuum (absolute) or the atmosphere (gauge), which is
// the calculation's own.
enum class PressureZero { Vacuum, Atmosphere };

// A unit. One of it is `factor` of its dimension's reference unit, measured from the
// reference's zero at its reading `zero`: Pa (absolute), Pa, degrees C, K, m, kg/s, m3/s, normal
// m3/s (0 C and 101.325 kPa), Pa s, m/s, Pa/m, m/m, m3/kg.
struct Unit {
    std::string_view symbol;     // in a column's name after the quantity's ("psig", "lb_per_h"); empty: none
    std::string_view words;      // the option's value as --help names it: "PSIG", "LB/H"
    std::string_view name = {};  // after a number given in it, and in messages: "psig", "lb/h"
    Dimension dimension = Dimension::None;
    long double factor = 1;
    long double zero = 0;
    PressureZero pressure_zero = PressureZero::Vacuum;
    const Unit* si = nullptr;  // the unit SI output writes it in; none: itself
};

// The definitions every factor is made from, exact by definition.
namespace definitions {
inline constexpr long double Pound = 0.45359237L;         // kg
inline constexpr long double StandardGravity = 9.80665L;  // m/s2, which makes a pound-force of a pound
inline constexpr long double Foot = 0.3048L;              // m
inline constexpr long double Inch = 0.0254L;              // m
inline constexpr long double Psi = Pound * StandardGravity / (Inch * Inch);  // Pa: a pound-force per square inch
inline constexpr long double UsGallon = 231 * Inch * Inch * Inch;          // m3: 231 cubic inches
inline constexpr long double Minute = 60, Hour = 3600;                      // s
// A standard cubic foot is the gas that fills a cubic foot at 60 F and 14.696 psia (519.67 R),
// a normal cubic metre the gas that fills a cubic metre at 0 C and 101.325 kPa (491.67 R); an
// ideal gas, whose volume goes as its absolute temperature over its pressure, gives one in the
// other.
inline constexpr long double StandardPressure = 14.696L * Psi, NormalPressure = 101325;  // Pa
inline constexpr long double StandardRankine = 519.67L, NormalRankine = 491.67L;
inline constexpr long double StandardCubicFoot =
    Foot * Foot * Foot * (StandardPressure / NormalPressure) * (NormalRankine / StandardRankine);  // normal m3
}  // namespace definitions

// The units. Those a number may be given in besides the suite's own come first, so that each
// of the suite's own can name the unit its SI output takes.
namespace units {
using D = Dimension;
namespace def = definitions;
constexpr PressureZero Gauge = PressureZero::Atmosphere;

// Pressures, gauge and absolute, and pressure differences, which have no mark.
inline constexpr Unit Psia{"psia", "PSIA", "psia", D::Pressure, def::Psi};
inline constexpr Unit Barg{"barg", "BARG", "barg", D::Pressure, 1e5L, 0, Gauge};
inline constexpr Unit Bara{"bara", "BARA", "bara", D::Pressure, 1e5L};
inline constexpr Unit KilopascalsGauge{"kpag", "KPAG", "kPag", D::Pressure, 1e3L, 0, Gauge};
inline constexpr Unit KilopascalsAbsolute{"kpaa", "KPAA", "kPaa", D::Pressure, 1e3L};
inline constexpr Unit MegapascalsGauge{"mpag", "MPAG", "MPag", D::Pressure, 1e6L, 0, Gauge};
inline constexpr Unit MegapascalsAbsolute{"mpaa", "MPAA", "MPaa", D::Pressure, 1e6L};
inline constexpr Unit Bar{"bar", "BAR", "bar", D::PressureDifference, 1e5L};
inline constexpr Unit Kilopascals{"kpa", "KPA", "kPa", D::PressureDifference, 1e3L};
inline constexpr Unit Megapascals{"mpa", "MPA", "MPa", D::PressureDifference, 1e6L};
inline constexpr Unit Pascals{"pa", "PA", "Pa", D::PressureDifference, 1};
// Temperatures, from the ice point, and temperature differences.
inline constexpr Unit DegreesC{"c", "C", "C", D::Temperature, 1};
inline constexpr Unit Kelvins{"k", "K", "K", D::Temperature, 1, 273.15L};
inline constexpr Unit DegreesR{"r", "R", "R", D::Temperature, 5 / 9.0L, def::NormalRankine};
inline constexpr Unit KelvinDifference{"k", "K", "K", D::TemperatureDifference, 1};
inline constexpr Unit DegreesCDifference{"c", "C", "C", D::TemperatureDifference, 1};
inline constexpr Unit DegreesRDifference{"r", "R", "R", D::TemperatureDifference, 5 / 9.0L};
inline constexpr Unit Metres{"m", "M", "m", D::Length, 1};
inline constexpr Unit Millimetres{"mm", "MM", "mm", D::Length, 1e-3L};
inline constexpr Unit KilogramsPerHour{"kg_per_h", "KG/H", "kg/h", D::MassFlow, 1 / def::Hour};
inline constexpr Unit KilogramsPerSecond{"kg_per_s", "KG/S", "kg/s", D::MassFlow, 1};
inline constexpr Unit TonnesPerHour{"t_per_h", "T/H", "t/h", D::MassFlow, 1000 / def::Hour};
inline constexpr Unit CubicMetresPerHour{"m3_per_h", "M3/H", "m3/h", D::LiquidFlow, 1 / def::Hour};
inline constexpr Unit LitresPerSecond{"l_per_s", "L/S", "L/s", D::LiquidFlow, 1e-3L};
inline constexpr Unit LitresPerMinute{"l_per_min", "L/MIN", "L/min", D::LiquidFlow, 1e-3L / def::Minute};
inline constexpr Unit NormalCubicMetresPerHour{"nm3_per_h", "NM3/H", "Nm3/h", D::GasFlow, 1 / def::Hour};
inline constexpr Unit MillipascalSeconds{"mpa_s", "MPA.S", "mPa.s", D::Viscosity, 1e-3L};
inline constexpr Unit PascalSeconds{"pa_s", "PA.S", "Pa.s", D::Viscosity, 1};
inline constexpr Unit MetresPerSecond{"m_per_s", "M/S", "m/s", D::Velocity, 1};
inline constexpr Unit BarPer100Metres{"bar_per_100m", "BAR/100M", "bar/100m", D::PressureGradient, 1e5L / 100};
inline constexpr Unit KilopascalsPer100Metres{"kpa_per_100m", "KPA/100M", "kPa/100m", D::PressureGradient,
                                              1e3L / 100};
inline constexpr Unit PascalsPerMetre{"pa_per_m", "PA/M", "Pa/m", D::PressureGradient, 1};
inline constexpr Unit MetresPer100Metres{"m_per_100m", "M/100M", "m/100m", D::HeadGradient, 1 / 100.0L};
inline constexpr Unit CubicMetresPerKilogram{"m3_per_kg", "M3/KG", "m3/kg", D::SpecificVolume, 1};

// The suite's own, the units its calculations work in.
inline constexpr Unit None{"", ""};
inline constexpr Unit Psig{"psig", "PSIG", "psig", D::Pressure, def::Psi, 0, Gauge, &Barg};
inline constexpr Unit Psi{"psi", "PSI", "psi", D::PressureDifference, def::Psi, 0, {}, &Bar};
inline constexpr Unit PsiPer100Feet{"psi_per_100ft", "PSI100FT", "psi/100ft", D::PressureGradient,
                                    def::Psi / (100 * def::Foot), 0, {}, &PascalsPerMetre};
inline constexpr Unit DegreesF{"f", "F", "F", D::Temperature, 5 / 9.0L, 32, {}, &DegreesC};
inline constexpr Unit DegreesFDifference{"f", "F", "F", D::TemperatureDifference, 5 / 9.0L, 0, {}, &KelvinDifference};
inline constexpr Unit Feet{"ft", "FT", "ft", D::Length, def::Foot, 0, {}, &Metres};
// Feet of a wall's roughness, which SI gives in millimetres.
inline constexpr Unit RoughnessFeet{"ft", "FT", "ft", D::Length, def::Foot, 0, {}, &Millimetres};
inline constexpr Unit Inches{"in", "IN", "in", D::Length, def::Inch, 0, {}, &Millimetres};
// A nominal pipe size: a label in inches, which names the size in every system of units.
inline constexpr Unit NominalInches{"in", "IN"};
inline constexpr Unit CubicFeetPerPound{"ft3_per_lb", "FT3/LB", "ft3/lb", D::SpecificVolume,
                                        def::Foot * def::Foot * def::Foot / def::Pound, 0, {}, &CubicMetresPerKilogram};
inline constexpr Unit Centipoise{"cp", "CP", "cP", D::Viscosity, 1e-3L, 0, {}, &MillipascalSeconds};
inline constexpr Unit PoundsPerHour{"lb_per_h", "LB/H", "lb/h", D::MassFlow, def::Pound / def::Hour, 0, {},
                                    &KilogramsPerHour};
inline constexpr Unit GallonsPerMinute{"gpm", "GPM", "gpm", D::LiquidFlow, def::UsGallon / def::Minute, 0, {},
                                       &CubicMetresPerHour};
inline constexpr Unit StandardCubicFeetPerHour{"scf_per_h", "SCFH", "scfh", D::GasFlow,
                                               def::StandardCubicFoot / def::Hour, 0, {}, &NormalCubicMetresPerHour};
inline constexpr Unit FeetPerMinute{"ft_per_min", "FT/MIN", "ft/min", D::Velocity, def::Foot / def::Minute, 0, {},
                                    &MetresPerSecond};
inline constexpr Unit FeetPerSecond{"ft_per_s", "FPS", "ft/s", D::Velocity, def::Foot, 0, {}, &MetresPerSecond};
inline constexpr Unit FeetPer100Feet{"ft_per_100ft", "FT100FT", "ft/100ft", D::HeadGradient, 1 / 100.0L, 0, {},
                                     &MetresPer100Metres};
inline constexpr Unit Percent{"percent", "PERCENT", "%"};
}  // namespace units

// The units of an output, and of a number given without one: the suite's own (US customary)
// or SI.
enum class UnitSystem { Us, Si };

// The unit a system writes a unit's values in: its SI unit, or itself.
const Unit& unit_in(const Unit& unit, UnitSystem system);

// The unit of a dimension a number is given in, by its name or its words in any case
// ("barg", "BARG", "FPS"); none when the dimension has no unit of that name.
const Unit* unit_named(Dimension dimension, std::string_view text);
// Every unit of a dimension a number may be given in, in the table's order (the names shell
// completion offers and the manual lists); none for a unit of no dimension.
std::vector<const Unit*> units_of(Dimension dimension);
// The suite's own units that another system writes in another unit.
std::vector<const Unit*> suite_units();
// The names a number for a quantity in this unit may carry: its dimension's, or its own.
std::vector<std::string_view> unit_names(const Unit& unit);

// Whether the two are one unit under two names (the feet of a length and of a roughness): a
// value of one is the same value of the other.
bool same_scale(const Unit& a, const Unit& b);
// Whether a value converts between the two without an atmosphere: all but a gauge pressure and
// an absolute one.
bool needs_atmosphere(const Unit& from, const Unit& to);
// The value of `from` in `to`, two units of one dimension. atmosphere_psi is where the
// calculation's gauge pressures are measured from, which only needs_atmosphere() needs.
long double converted(long double value, const Unit& from, const Unit& to, long double atmosphere_psi = 0);

// The number a value's shortest digits write, in long double: 14.6959 for the single
// 14.6959f, not the binary fraction nearest it (14.69589996...). A number typed as a double
// and an atmosphere a calculation holds are converted from it.
long double decimal_value(float value);
long double decimal_value(double value);

}  // namespace tavlor
