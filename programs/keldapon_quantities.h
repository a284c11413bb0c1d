// KELDAPON's quantities, each declared once: the material and the liquid its screens ask
// (tavlor-calc's liquid-table options), and its table's columns, under headings of its own.
#pragma once
#include "engineering/water.h"
#include "kit/dialog.h"
#include "kit/table_report.h"
#include "rules/quantity.h"

namespace tavlor {

// Declares as constants what the liquid table asks and prints. A Quantity joins a value's name and
// unit either to the option, prompt, width and check it is asked with, as far as it has them, or
// to its report column. The ReportColumn objects come first because the quantities store their
// addresses, and LiquidTableColumns lists the report's quantities in print order. Being inline,
// each object has one address across the program; the run's field texts are looked up by that
// address, so hand a quantity on by reference, not as a copy.
inline constexpr ReportColumn LiquidFlowColumn{{{HeadingText{}, {10, "FLOW RATE"}, {12, "GPM"}}}, 10, "#####"};
inline constexpr ReportColumn LiquidNominalSizeColumn{{{HeadingText{24, "NOMINAL"}, {24, "DIAMETER"}, {26, "IN."}}},
                                                      26, ""};
// The value fills columns 39 to 44, right under INSIDE; DIAMETER is two letters longer and starts
// one column earlier, so it stays centred over both.
inline constexpr ReportColumn LiquidInsideDiameterColumn{
    {{HeadingText{39, "INSIDE"}, {38, "DIAMETER"}, {41, "IN."}}}, 39, "##.###"};
// An empty HeadingText leaves the first of the three heading lines blank, which puts a two-line
// title level with the lower lines of the size columns. The picture's six characters from column
// 55 fill 55 to 60, inside the title's span of 50 to 67.
inline constexpr ReportColumn LiquidHeadLossColumn{
    {{HeadingText{}, {50, "FRICTION HEAD LOSS"}, {54, "FT/ 100 FT"}}}, 55, "####.#"};
// The title ends in column 78, where the report's rule of 69 plus signs from column 10 also ends;
// widen one and the other has to follow.
inline constexpr ReportColumn LiquidVelocityColumn{{{HeadingText{}, {71, "VELOCITY"}, {73, "FPS"}}}, 72, "##.#"};

// The initializer below names its members, and C++ wants those names in declaration order, so a
// member moved here must move there too.
struct LiquidTableQuantityTable {
    // Its screens', in their order: the material selection, then the liquid's dialog. The
    // water temperature is the temperature's field and option when the water tables give the
    // liquid's properties: its check alone is its own, the water tables' bounds.
    Quantity material, liquid, water_characteristics, viscosity, specific_gravity, temperature, water_temperature,
        max_velocity;
    // Computed rather than typed, so these carry a report column and no option, prompt or check.
    Quantity flow, nominal_size, inside_diameter, head_loss, velocity;  // its table's columns
};
// The two temperature entries share a name and an option but are separate objects with separate
// checks. The plain one refuses 0; the water one refuses any temperature for which
// water_properties gives no result. Its lambda returns true to refuse: by the bounds quoted beside
// it, 30 has no properties, so it gives true and is turned down. Those bounds are only text, so
// they must be changed by hand if the tables' range changes.
inline constexpr LiquidTableQuantityTable LiquidTableQuantities{
    .material = {.name = "material",
                 .unit = units::None,
                 .option = "material",
                 .value = "N",
                 .description = "piping material 1 to 8: 1 carbon steel, 2 stainless steel, 3 galvanized, 4 "
                                "brass-plastic-lead or transite, 5 to 8 cast iron (no lining, bituminous lining, "
                                "asphalt dipped, cement lined)",
                 .width = 2},
    .liquid = {.name = "liquid",
               .unit = units::None,
               .option = "liquid",
               .value = "NAME",
               .description = "the liquid's name, at most 24 characters; WATER and H2O are water",
               .prompt = "Enter the NAME of your LIQUID.",
               .width = 24},
    .water_characteristics = {.name = "water_characteristics",
                              .unit = units::None,
                              .option = "water-characteristics",
                              .value = "Y|N",
                              .description = "whether the liquid has water characteristics (N)",
                              .prompt = "Does it have WATER CHARACTERISTICS (Y/N)?",
                              .width = 2},
    .viscosity = {.name = "viscosity",
                  .unit = units::Centipoise,
                  .option = "viscosity",
                  .description = "viscosity at process temperature (a liquid without water characteristics)",
                  .check = NonZeroCheck,
                  .prompt = "Enter VISCOSITY, at PROCESS TEMPERATURE, in CPS, of",
                  .width = NumberFieldWidth},
    .specific_gravity = {.name = "specific_gravity",
                         .unit = units::None,
                         .option = "specific-gravity",
                         .value = "SG",
                         .description = "specific gravity at process temperature (the same)",
                         .check = NonZeroCheck,
                         .prompt = "Enter SPECIFIC GRAVITY, at PROCESS TEMPERATURE, of",
                         .width = NumberFieldWidth},
    // Its prompt is followed by the liquid's name and "in DEGREES F.".
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "temperature",
                    .check = NonZeroCheck,
                    .prompt = "Enter the TEMPERATURE of",
                    .width = NumberFieldWidth},
    .water_temperature = {.name = "temperature",
                          .unit = units::DegreesF,
                          .option = "temperature",
                          .description = "with water characteristics",
                          .check = {nullptr, [](float t) { return !water_properties(t); },
                                    "40 to 700 (the water tables)"}},
    .max_velocity = {.name = "max_velocity",
                     .unit = units::FeetPerSecond,
                     .option = "max-velocity",
                     .description = "maximum allowable velocity",
                     .check = NonZeroCheck,
                     .prompt = "Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND",
                     .width = NumberFieldWidth},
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
