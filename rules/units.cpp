// The table of units: finding one by its name, listing a dimension's, and converting a value.
#include "rules/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tavlor {
namespace {

// Every unit a number may be given in, each dimension's in the order the manual lists them.
constexpr std::array UnitTable{
    &units::Psig, &units::Psia, &units::Barg, &units::Bara, &units::KilopascalsGauge, &units::KilopascalsAbsolute,
    &units::MegapascalsGauge, &units::MegapascalsAbsolute,
    &units::Psi, &units::Bar, &units::Kilopascals, &units::Megapascals, &units::Pascals,
    &units::DegreesF, &units::DegreesC, &units::Kelvins, &units::DegreesR,
    &units::DegreesFDifference, &units::DegreesCDifference, &units::KelvinDifference, &units::DegreesRDifference,
    &units::Feet, &units::Metres, &units::Inches, &units::Millimetres,
    &units::PoundsPerHour, &units::KilogramsPerHour, &units::KilogramsPerSecond, &units::TonnesPerHour,
    &units::GallonsPerMinute, &units::CubicMetresPerHour, &units::LitresPerSecond, &units::LitresPerMinute,
    &units::StandardCubicFeetPerHour, &units::NormalCubicMetresPerHour,
    &units::Centipoise, &units::MillipascalSeconds, &units::PascalSeconds,
    &units::FeetPerSecond, &units::FeetPerMinute, &units::MetresPerSecond,
    &units::PsiPer100Feet, &units::BarPer100Metres, &units::KilopascalsPer100Metres, &units::PascalsPerMetre,
    &units::FeetPer100Feet, &units::MetresPer100Metres,
    &units::CubicFeetPerPound, &units::CubicMetresPerKilogram,
};

// Reads a binary number as the decimal it was most likely typed as: the shortest text that gives
// the same Number back is parsed again in long double. A float 0.1 thus becomes 0.1 to long double
// precision, not 0.100000001490116, so a conversion does not carry the float's error along.
template <class Number>
long double decimal(Number value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    long double read = value;  // nan and the infinities as they are
    // Infinities and nan skip the text, and a failed to_chars leaves the plain widening above in
    // place.
    if (ec == std::errc() && std::isfinite(value)) std::from_chars(text, end, read);
    return read;
}

bool same_letters(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const Unit& unit_in(const Unit& unit, UnitSystem system) {
    // A unit with no si of its own comes back unchanged, under either system.
    return system == UnitSystem::Si && unit.si != nullptr ? *unit.si : unit;
}

const Unit* unit_named(Dimension dimension, std::string_view text) {
    if (dimension == Dimension::None) return nullptr;
    // Only units of the asked dimension are compared, so a spelling shared by two dimensions finds
    // the right one; the name or the words will do, in either case.
    for (const Unit* unit : UnitTable)
        if (unit->dimension == dimension && (same_letters(unit->name, text) || same_letters(unit->words, text)))
            return unit;
    return nullptr;
}

std::vector<const Unit*> units_of(Dimension dimension) {
    std::vector<const Unit*> found;
    // None is no common dimension: units that carry it do not convert into one another, so none
    // are listed.
    if (dimension == Dimension::None) return found;
    for (const Unit* unit : UnitTable)
        if (unit->dimension == dimension) found.push_back(unit);
    return found;
}

std::vector<const Unit*> suite_units() {
    std::vector<const Unit*> found;
    for (const Unit* unit : UnitTable)
        if (unit->si != nullptr) found.push_back(unit);
    return found;
}

std::vector<std::string_view> unit_names(const Unit& unit) {
    std::vector<std::string_view> names;
    // units_of lists nothing for None, so such a unit offers just its own name, if it has one.
    if (unit.dimension == Dimension::None && !unit.name.empty()) names.push_back(unit.name);
    for (const Unit* u : units_of(unit.dimension)) names.push_back(u->name);
    return names;
}

bool same_scale(const Unit& a, const Unit& b) {
    // Names play no part: two units spelled differently but equal in these four fields count as
    // one scale.
    return a.dimension == b.dimension && a.factor == b.factor && a.zero == b.zero && a.pressure_zero == b.pressure_zero;
}

bool needs_atmosphere(const Unit& from, const Unit& to) {
    // Expects both units to be of one dimension, as only the first is looked at.
    return from.dimension == Dimension::Pressure && from.pressure_zero != to.pressure_zero;
}

long double converted(long double value, const Unit& from, const Unit& to, long double atmosphere_psi) {
    // Returned untouched, so that no rounding from the arithmetic below alters it.
    if (same_scale(from, to)) return value;
    const long double ratio = from.factor / to.factor;
    if (from.dimension == Dimension::Pressure) {
        // Two gauge or two absolute units share their zero; between the two kinds it is the
        // atmosphere, in the unit converted to.
        const long double scaled = value * ratio;
        if (!needs_atmosphere(from, to)) return scaled;
        // The atmosphere comes in psi and is brought to the target unit before it is added or
        // taken away. With 14.7 and a target factor equal to definitions::Psi, a gauge 100 psi
        // gives 114.7 absolute, and 114.7 absolute gives 100 gauge.
        const long double atmosphere = atmosphere_psi * (definitions::Psi / to.factor);
        return from.pressure_zero == PressureZero::Atmosphere ? scaled + atmosphere : scaled - atmosphere;
    }
    // Without an offset between them, a scale alone: 0 stays exactly 0.
    if (from.zero == 0 && to.zero == 0) return value * ratio;
    // Each zero is in its own unit's degrees, so one is taken off before scaling and the other
    // added after. With zeros of 32 and 0 and a ratio of 5/9, 212 gives 180 × 5/9 + 0 = 100.
    return (value - from.zero) * ratio + to.zero;
}

// The float overload matters: widened to double first, 0.1f would be read as 0.10000000149011612.
long double decimal_value(float value) { return decimal(value); }
long double decimal_value(double value) { return decimal(value); }

}  // namespace tavlor
