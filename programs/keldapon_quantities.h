// KELDAPON's quantities, each declared once: its table's columns, under headings of its own.
#pragma once
#include "kit/table_report.h"
#include "rules/quantity.h"

namespace tavlor {

inline constexpr ReportColumn LiquidFlowColumn{{{HeadingText{}, {10, "FLOW RATE"}, {12, "GPM"}}}, 10, "#####"};
inline constexpr ReportColumn LiquidNominalSizeColumn{{{HeadingText{24, "NOMINAL"}, {24, "DIAMETER"}, {26, "IN."}}},
                                                      26, ""};
inline constexpr ReportColumn LiquidInsideDiameterColumn{
    {{HeadingText{39, "INSIDE"}, {38, "DIAMETER"}, {41, "IN."}}}, 39, "##.###"};
inline constexpr ReportColumn LiquidHeadLossColumn{
    {{HeadingText{}, {50, "FRICTION HEAD LOSS"}, {54, "FT/ 100 FT"}}}, 55, "####.#"};
inline constexpr ReportColumn LiquidVelocityColumn{{{HeadingText{}, {71, "VELOCITY"}, {73, "FPS"}}}, 72, "##.#"};

struct LiquidTableQuantityTable {
    Quantity flow, nominal_size, inside_diameter, head_loss, velocity;  // its table's columns
};
inline constexpr LiquidTableQuantityTable LiquidTableQuantities{
    .flow = {.name = "flow", .unit = units::GallonsPerMinute, .report = &LiquidFlowColumn},
    .nominal_size = {.name = "nominal_size", .unit = units::Inches, .report = &LiquidNominalSizeColumn},
    .inside_diameter = {.name = "inside_diameter", .unit = units::Inches, .report = &LiquidInsideDiameterColumn},
    .head_loss = {.name = "head_loss", .unit = units::FeetPer100Feet, .report = &LiquidHeadLossColumn},
    .velocity = {.name = "velocity", .unit = units::FeetPerSecond, .report = &LiquidVelocityColumn},
};

// The table's five columns, in the report's order.
inline constexpr TableColumns LiquidTableColumns{LiquidTableQuantities.flow, LiquidTableQuantities.nominal_size,
                                                 LiquidTableQuantities.inside_diameter,
                                                 LiquidTableQuantities.head_loss, LiquidTableQuantities.velocity};

}  // namespace tavlor
