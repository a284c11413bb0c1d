// The row searches of the steam, liquid and gas pressure-drop tables: each call finds the next
// row, so a program prints every row as it is found and nothing of the table is kept.
#pragma once
#include <array>
#include <cstdint>
#include <variant>

#include "engineering/pipe_tables.h"

namespace tavlor {

// One row of a flow table. The loss is psi per 100 ft (steam, gas) or feet of liquid per
// 100 ft (liquid); the velocity ft/min (steam, gas) or ft/s (liquid). Steam and gas rows are
// worked in double; liquid rows in single precision, their values singles held here. The size
// index points into the run's pipe sizes for the label and the inside diameter.
struct TableRow {
    float flow;
    std::int16_t size_index;
    double loss;
    double velocity;
};

// Why a table stopped: every flow rate of the series is listed, or a flow rate needs a size
// beyond entry 21.
enum class TableEnd { SeriesComplete, LargestSizeExceeded };

using TableStep = std::variant<TableRow, TableEnd>;

// Where a search stands: the flow rate to do next and the size to try first, both from 1.
// The size is never reset between flow rates: each search starts at the previous row's size.
struct TablePosition {
    std::int16_t flow_index = 1;
    std::int16_t size_index = 1;
};

// The size search of every table stops after this entry, whatever the size table holds.
inline constexpr std::int16_t LargestTableSize = 21;

// Steam flow rates in lb/h (12250 and 17250 are part of the series).
inline constexpr std::array<float, 88> SteamFlowRates{
    10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800,
    900, 1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3250, 3500, 3750, 4000, 4250,
    4500, 4750, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000, 12250,
    15000, 17250, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000, 65000, 70000,
    75000, 80000, 85000, 90000, 95000, 100000, 125000, 150000, 200000, 225000, 250000, 300000,
    325000, 350000, 400000, 425000, 450000, 500000, 550000, 600000, 650000, 700000, 750000,
    800000, 850000, 900000, 950000, 1000000};

// Liquid flow rates in US gallons per minute.
inline constexpr std::array<float, 80> LiquidFlowRates{
    5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125, 150, 175, 180, 185, 190, 195,
    200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 1100, 1200,
    1300, 1400, 1500, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100,
    3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200, 4300, 4400, 4500, 4600,
    4700, 4800, 4900, 5000, 5500, 6000, 7000, 7500, 8000, 10000, 15000, 25000};

// Gas flow rates in standard ft³/h (the series goes from 575000 straight to 800000).
inline constexpr std::array<float, 88> GasFlowRates{
    600, 1200, 1800, 2400, 3000, 6000, 9000, 12000, 18000, 24000, 30000, 36000, 42000, 48000,
    54000, 60000, 70000, 80000, 90000, 100000, 110000, 120000, 130000, 140000, 150000, 160000,
    170000, 180000, 190000, 200000, 210000, 220000, 230000, 240000, 250000, 260000, 270000,
    280000, 290000, 300000, 310000, 320000, 330000, 340000, 350000, 360000, 370000, 380000,
    390000, 400000, 425000, 450000, 475000, 500000, 525000, 550000, 575000, 800000, 875000,
    900000, 925000, 1000000, 1100000, 1200000, 1300000, 1400000, 1500000, 1600000, 1700000,
    1800000, 1900000, 2000000, 2250000, 2500000, 2750000, 3000000, 3250000, 3500000, 3750000,
    4000000, 4250000, 4500000, 4750000, 5000000, 5250000, 5500000, 5750000, 6000000};

// Velocity in ft/s of a liquid flow in US gallons per minute through an inside diameter in
// inches: flow / d² · 0.4085, in single precision. The liquid table sizes by it, and both
// paper-stock programs use it for their stock flows. Raises 11 for a zero diameter and 6 when
// a value leaves single precision.
float flow_velocity(float flow, float d);

// Steam table: the smallest size whose pressure drop per 100 ft is within the maximum.
struct SteamTableSearch {
    double specific_volume;   // v, ft³/lb, held in double once computed
    float viscosity;          // μ, cP
    float max_pressure_drop;  // psi per 100 ft; a drop equal to it is accepted
    float roughness;          // ε, ft
    TablePosition position{};
};

// The search for steam at P psig and t °F, with its state from the steam property functions
// (the properties screen and the report show search.specific_volume and search.viscosity).
SteamTableSearch start_steam_table(float P, float t, float max_pressure_drop, float roughness);

// Liquid table: the smallest size whose velocity is within the maximum; the friction head
// loss is reported, not limited. Filled directly from the dialog (or the water tables). The
// Reynolds number, head loss and velocity are worked in single precision.
struct LiquidTableSearch {
    float viscosity;         // μ, cP
    float specific_gravity;  // SG
    float max_velocity;      // ft/s; a velocity equal to it is accepted
    float roughness;         // ε, ft
    TablePosition position{};
};

// Gas table: the smallest size whose pressure drop per 100 ft is within the maximum, at the
// flowing pressure and temperature.
struct GasTableSearch {
    double absolute_pressure;     // P_a = P + 14.69, psia
    float absolute_temperature;   // T_a = t + 460, °R
    float specific_gravity;       // SG
    float viscosity;              // μ, cP
    float max_pressure_drop;      // psi per 100 ft; a drop equal to it is accepted
    float roughness;              // ε, ft
    TablePosition position{};
};

// The atmosphere (psi) the gas table makes its gauge pressure absolute with.
inline constexpr double GasAtmosphericPressure = 14.69;

// The search for gas at P psig and t °F; the absolute pressure and temperature are derived
// here, the report prints the gauge values as entered.
GasTableSearch start_gas_table(float P, float t, float SG, float mu, float max_pressure_drop,
                               float roughness);

// The next row of the table, or why it ends; the search advances past the row. Once ended,
// further calls give the same end. Diameters come from entries 1 to 21 of sizes (the run's
// pipe sizes). Arithmetic faults raise 11, 6 or 5 as RunTimeError.
TableStep next_row(SteamTableSearch& search, const PipeSizes& sizes);
TableStep next_row(LiquidTableSearch& search, const PipeSizes& sizes);
TableStep next_row(GasTableSearch& search, const PipeSizes& sizes);

}  // namespace tavlor
