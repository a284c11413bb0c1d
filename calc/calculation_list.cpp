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
namespace {

// A calculation whose program still reads the shared record: not yet safe to run in parallel.
Calculation serial(Calculation calculation) {
    calculation.serial = true;
    return calculation;
}

}  // namespace

const std::vector<Calculation>& calculations() {
    static const std::vector<Calculation> all = {
        steam_properties_calculation(),         friction_factor_calculation(),
        serial(steam_line_calculation()),       steam_table_calculation(),
        serial(liquid_table_calculation()),     serial(gas_table_calculation()),
        serial(stock_sizing_calculation()),     serial(stock_friction_calculation()),
    };
    return all;
}

}  // namespace tavlor
