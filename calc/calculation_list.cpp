// The calculations in their order.
#include "calc/calculation_list.h"

#include "calc/friction_calc.h"
#include "calc/keldapon_calc.h"
#include "calc/kelfirne_calc.h"
#include "calc/kelmosa1_calc.h"
#include "calc/kelmosa2_calc.h"
#include "calc/kelsumo_calc.h"
#include "calc/kelviran_calc.h"

namespace tavlor {

// Builds the list on the first call, from one factory call per entry, and returns the same
// constant vector ever after, so callers may keep references into it until static destruction.
const std::vector<Calculation>& calculations() {
    // The braces run the factories left to right and copy their results in, so Calculation must
    // stay copyable.
    static const std::vector<Calculation> all = {
        steam_properties_calculation(), friction_factor_calculation(), steam_line_calculation(),
        steam_table_calculation(),      liquid_table_calculation(),    gas_table_calculation(),
        stock_sizing_calculation(),     stock_friction_calculation(),
    };
    return all;
}

}  // namespace tavlor
