// Lookups into the paper-stock tables and the per-run copy of the stock factor table.
#include "stock/stock_tables.h"

namespace tavlor {

StockFactorTable load_stock_factor_table() {
    StockFactorTable table;
    for (int i = 0; i < StockFactorCount; ++i)
        table[i] = StockFactorRow{std::string(StockFactorList[i].name), StockFactorList[i].K};
    return table;
}

const Sch10StainlessRow& sch10_row(int row) { return Sch10StainlessTable.at(row - 1); }

const StockCoefficientRow& stock_coefficients(int stock) {
    return StockCoefficientTable.at(stock - 1);
}

const StockMaterialRow& stock_material(int material) {
    return StockMaterialTable.at(material - 1);
}

}  // namespace tavlor
