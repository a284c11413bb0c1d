// Tables compiled into the two paper-stock programs: stock factors and stainless Schedule 10
// sizes for the stock line sizing, correlation coefficients and piping materials for the
// stock friction loss.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tavlor {

// ---- Stock line sizing ----

struct Sch10StainlessRow {
    float nominal_size;     // in
    float inside_diameter;  // in
};

inline constexpr int Sch10SizeCount = 15;

// In increasing order; the scan relies on the first row being the smallest size and the last
// the largest.
inline constexpr std::array<Sch10StainlessRow, Sch10SizeCount> Sch10StainlessTable{{
    {2.0f, 2.157f},   {2.5f, 2.635f},   {3.0f, 3.26f},    {4.0f, 4.26f},    {6.0f, 6.357f},
    {8.0f, 8.329f},   {10.0f, 10.42f},  {12.0f, 12.39f},  {14.0f, 13.624f}, {16.0f, 15.624f},
    {18.0f, 17.624f}, {20.0f, 19.564f}, {24.0f, 23.5f},   {30.0f, 29.376f}, {36.0f, 35.376f},
}};

struct StockFactorRow {
    std::string name;
    float K;  // stock factor multiplying the head loss of the correlation
};

inline constexpr int StockFactorCount = 10;
inline constexpr int UserStockRow = 10;  // the user's own stock, factor and name typed per run

using StockFactorTable = std::array<StockFactorRow, StockFactorCount>;

struct StockFactorEntry {
    float K;
    std::string_view name;
};

// The compiled (factor, name) list the table is re-read from at the start of every run.
inline constexpr std::array<StockFactorEntry, StockFactorCount> StockFactorList{{
    {1.0f, "Unbleached Sulphite"},
    {1.0f, "Southern Kraft"},
    {1.0f, "Cooked Groundwood"},
    {0.9f, "Bleached Sulphite"},
    {0.9f, "Soda"},
    {0.9f, "Sulphate"},
    {0.9f, "Reclaimed Paper"},
    {1.2f, "Canadian Kraft"},
    {1.4f, "Groundwood"},
    {0.0f, "User's Special Stock"},
}};

// A fresh table from the compiled list, so that the user's row is back to its own name and a
// factor of 0.
StockFactorTable load_stock_factor_table();

// ---- Stock friction loss ----

struct StockCoefficientRow {
    std::string_view description;
    float k_prime;  // K': V MAX = K' * C^DELTA
    float delta;
    float k;        // K, ALPHA, BETA, GAMMA: HL = K * Vf^ALPHA * C^BETA * D^GAMMA * F
    float alpha;
    float beta;
    float gamma;
};

inline constexpr int StockCoefficientCount = 14;

// For stocks 9 to 13 K' = 4 and DELTA = 1.4, the coefficients of V WATER, so their flat
// region is empty. The K of stock 7 is the single nearest 9.399999, not 9.4.
inline constexpr std::array<StockCoefficientRow, StockCoefficientCount> StockCoefficientTable{{
    {"Un-beaten aspen sulfite, never dried.", 0.85f, 1.6f, 5.3f, 0.36f, 2.14f, -1.04f},
    {"Long fibered kraft, never dried - freeness = 725", 0.89f, 1.5f, 11.8f, 0.31f, 1.81f, -1.34f},
    {"Long fibered kraft, never dried - freeness = 650", 0.85f, 1.9f, 11.3f, 0.31f, 1.81f, -1.34f},
    {"Long fibered kraft, never dried - freeness = 550", 0.75f, 1.65f, 12.1f, 0.31f, 1.81f, -1.34f},
    {"Long fibered kraft, never dried - freeness = 260", 0.75f, 1.8f, 17.0f, 0.31f, 1.81f, -1.34f},
    {"Bleached pine kraft, dried and re-pulped", 0.59f, 1.45f, 8.8f, 0.31f, 1.81f, -1.34f},
    {"Long fibered kraft, dried and re-pulped", 0.49f, 1.8f, 9.399999f, 0.31f, 1.81f, -1.34f},
    {"Kraft, birch, dried and re-pulped", 0.69f, 1.3f, 5.2f, 0.27f, 1.78f, -1.08f},
    {"Stone groundwood - freeness = 114", 4.0f, 1.4f, 3.81f, 0.27f, 2.37f, -0.85f},
    {"Refiner groundwood - freeness = 150", 4.0f, 1.4f, 3.4f, 0.18f, 2.34f, -1.09f},
    {"Newsprint broke - freeness = 75", 4.0f, 1.4f, 5.19f, 0.36f, 1.91f, -0.082f},
    {"Refiner groundwood (hardboard)", 4.0f, 1.4f, 2.3f, 0.23f, 2.21f, -1.29f},
    {"Refiner groundwood (insulating board)", 4.0f, 1.4f, 1.4f, 0.32f, 2.19f, -1.16f},
    {"Hardwood NSSC - freeness = 620", 0.59f, 1.8f, 4.56f, 0.43f, 2.31f, -1.2f},
}};

struct StockMaterialRow {
    std::string_view menu_text;
    std::string_view name;  // as confirmed and reported
    float F2;               // piping material factor
};

inline constexpr int StockMaterialCount = 2;

inline constexpr std::array<StockMaterialRow, StockMaterialCount> StockMaterialTable{{
    {"1. Stainless steel", "Stainless Steel", 1.25f},
    {"2. PVC", "PVC", 1.0f},
}};

// Rows by their 1-based numbers as the menus show them; a number outside the table raises 9
// (subscript out of range), though the screens only pass numbers they have accepted.
const Sch10StainlessRow& sch10_row(int row);
const StockCoefficientRow& stock_coefficients(int stock);
const StockMaterialRow& stock_material(int material);

}  // namespace tavlor
