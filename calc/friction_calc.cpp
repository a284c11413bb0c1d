// The friction factor, bounded as KELSUMO bounds it and unbounded as the tables use it.
#include "calc/friction_calc.h"

#include "engineering/friction.h"
#include "engineering/pipe_tables.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

CaseResult friction_factor_case(const CaseInputs& in) {
    const float Re = number_input(in, "reynolds");
    const float roughness = has_input(in, "roughness") ? number_input(in, "roughness") : DefaultRoughness;
    const float d = number_input(in, "inside-diameter");
    CaseResult r;
    r.values = {value("reynolds_number", Re), value("roughness_ft", roughness), value("inside_diameter_in", d),
                value("relative_roughness", checked_divide(12.0 * roughness, d)),
                value("friction_factor", friction_factor(Re, roughness, d)),
                value("friction_factor_unbounded", friction_factor_unbounded(Re, roughness, d))};
    return r;
}

}  // namespace

Calculation friction_factor_calculation() {
    return {"friction-factor", "Darcy friction factor of the suite, bounded at Re 1e8 and unbounded",
            {{"reynolds", "RE", "Reynolds number"},
             {"roughness", "FT", "absolute roughness (0.00015 when not given)"},
             {"inside-diameter", "IN", "inside diameter"}},
            friction_factor_case, nullptr};
}

}  // namespace tavlor
