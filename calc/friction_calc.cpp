// The friction factor, bounded as KELSUMO bounds it and unbounded as the tables use it.
#include "calc/friction_calc.h"

#include "engineering/friction.h"
#include "engineering/pipe_tables.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

// The friction factor's inputs, each declared once.
struct FrictionFactorQuantityTable {
    // Named members let the case function and the option list refer to the same declaration, so an
    // option's name, unit and description cannot differ between the two.
    Quantity reynolds, roughness, inside_diameter;
};
constexpr FrictionFactorQuantityTable Q{
    .reynolds = {.name = "reynolds_number", .unit = units::None, .option = "reynolds", .value = "RE",
                 .description = "Reynolds number"},
    .roughness = {.name = "roughness", .unit = units::RoughnessFeet, .option = "roughness",
                  .description = "absolute roughness (0.00015 when not given)"},
    .inside_diameter = {.name = "inside_diameter", .unit = units::Inches, .option = "inside-diameter",
                        .description = "inside diameter"},
};

CaseResult friction_factor_case(const CaseInputs& in) {
    // The inputs are read in turn and the first one that is missing or refused ends the case, so
    // only one is reported at a time.
    const float Re = checked_input(in, Q.reynolds);
    // A blank text counts as not given. The test has to come first, because checked_input refuses
    // a missing option as required.
    const float roughness = has_input(in, Q.roughness.option) ? checked_input(in, Q.roughness) : DefaultRoughness;
    const float d = checked_input(in, Q.inside_diameter);
    CaseResult r;
    // Roughness is in feet and the diameter in inches, hence the 12: 0.00015 ft is 0.0018 in,
    // which over a 6 in diameter gives 0.0003.
    r.values = {value(Q.reynolds, Re), value(Q.roughness, roughness), value(Q.inside_diameter, d),
                value("relative_roughness", checked_divide(12.0 * roughness, d)),
                value("friction_factor", friction_factor(Re, roughness, d)),
                value("friction_factor_unbounded", friction_factor_unbounded(Re, roughness, d))};
    return r;
}

}  // namespace

Calculation friction_factor_calculation() {
    return {"friction-factor", "Darcy friction factor of the suite, bounded at Re 1e8 and unbounded",
            {option_of(Q.reynolds), option_of(Q.roughness), option_of(Q.inside_diameter)},
            friction_factor_case, nullptr};
}

}  // namespace tavlor
