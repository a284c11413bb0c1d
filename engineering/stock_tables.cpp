// Lookups into the paper-stock tables and the per-run copy of the stock factor table.
#include "engineering/stock_tables.h"

#include "rules/errors.h"

namespace tavlor {

StockFactorTable load_stock_factor_table() {
    StockFactorTable table;
    for (int i = 0; i < StockFactorCount; ++i)
        table[i] = StockFactorRow{std::string(StockFactorList[i].name), StockFactorList[i].K};
    return table;
}

const Sch10StainlessRow& sch10_row(int row) { return checked_at(Sch10StainlessTable, row - 1); }

const StockCoefficientRow& stock_coefficients(int stock) {
    return checked_at(StockCoefficientTable, stock - 1);
}

const StockMaterialRow& stock_material(int material) {
    return checked_at(StockMaterialTable, material - 1);
}

}  // namespace tavlor
