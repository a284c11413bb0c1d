// KELSUMO's quantities, each declared once: the capability choice, the line dialog's values
// (tavlor-calc's steam-line options) and its confirmation, what the sizing and the march give,
// and the columns of the report's segment lines.
#pragma once
#include "kit/dialog.h"
#include "rules/format.h"
#include "rules/quantity.h"

namespace tavlor {

// The segment lines' columns: each heading's three lines, where its values are printed and in
// which picture (the segment's number in the free format).
inline constexpr ReportColumn SegmentColumn{{{HeadingText{}, {5, "SEG"}, {5, "NO."}}}, 4, ""};
// The picture is eight characters wide, so the values fill columns 9 to 16 and leave 19 for the
// "TO" that segment_line adds itself. They come from feet_after with i - 1: with L = 1000 and N =
// 4, segment 2 starts at 250.00.
inline constexpr ReportColumn StartFeetColumn{{{HeadingText{}, {11, "EQUIV"}, {11, "FEET"}}}, 9, "#####.##"};
// Here feet_after gets i, so segment 2 of that same line ends at 500.00, the number segment 3
// starts with. Column 22 keeps the value clear of the "TO" in columns 19 and 20.
inline constexpr ReportColumn EndFeetColumn{
    {{HeadingText{24, "EQUIV"}, {24, "EQUIV"}, {24, "FEET"}}}, 22, "#####.##"};
// Segment i prints P[i], the number segment i - 1 shows as its end pressure. Both columns use the
// same picture so that the two read alike; change them together.
inline constexpr ReportColumn StartPressureColumn{
    {{HeadingText{34, "START"}, {34, "PRESS"}, {34, "PSIG"}}}, 32, "####.##"};
// The loss of this one segment. The total for the line is printed below the table by print_totals,
// in the wider picture "####.##".
inline constexpr ReportColumn PressureLossColumn{
    {{HeadingText{45, "PRESS"}, {45, "LOSS"}, {45, "PSI"}}}, 44, "##.##"};
// Prints P[i + 1], so the last segment shows point N + 1, the end of the line.
inline constexpr ReportColumn EndPressureColumn{
    {{HeadingText{57, "END"}, {56, "PRESS"}, {56, "PSIG"}}}, 54, "####.##"};
// Velocities are printed as whole feet per minute, in columns 65 to 70; the three heading lines
// start in different columns to sit over them.
inline constexpr ReportColumn StartVelocityColumn{
    {{HeadingText{66, "START"}, {65, "VELOCITY"}, {67, "FPM"}}}, 65, "######"};
inline constexpr ReportColumn EndVelocityColumn{
    {{HeadingText{78, "END"}, {76, "VELOCITY"}, {78, "FPM"}}}, 76, "######"};
// Steam at high pressure takes up well under one cubic foot per pound, so four decimals are kept
// to show the change from one segment to the next.
inline constexpr ReportColumn StartSpecificVolumeColumn{
    {{HeadingText{89, "START"}, {88, "SPEC VOL"}, {89, "CF/LB"}}}, 86, "###.####"};
inline constexpr ReportColumn EndSpecificVolumeColumn{
    {{HeadingText{102, "END"}, {100, "SPEC VOL"}, {101, "CF/LB"}}}, 98, "###.####"};
// Steam's viscosity is only some hundredths of a centipoise, so with two decimals nearly every row
// would look the same; five show the change along the line.
inline constexpr ReportColumn StartViscosityColumn{
    {{HeadingText{111, "START"}, {111, "VISC"}, {111, "CPS"}}}, 108, "###.#####"};
// The last column ends at 127 (119 plus nine characters, less one), inside the 132-character rules
// above and below the table. Widening an earlier column moves the ones after it towards that
// limit.
inline constexpr ReportColumn EndViscosityColumn{
    {{HeadingText{122, "END"}, {122, "VISC"}, {122, "CPS"}}}, 119, "###.#####"};

// The initialiser below names the members in this order, and C++ requires designated initialisers
// to follow it, so a member moved here must be moved there too.
struct SteamLineQuantityTable {
    // choose_capability draws its screen only while this text is empty. A text that is kept, as in
    // a re-run, goes straight to capability_of.
    Quantity capability;  // the capability screen's choice, asked again after the menu
    // Pressure has to come before temperature: the steam model's refusal of a temperature reads
    // the pressure already stored in the line.
    Quantity initial_pressure, temperature, flow, length, segments;  // the line dialog's, in its order
    // Shares row 20 of the dialog with inside_diameter; one run asks for only one of the two.
    Quantity min_end_pressure;  // its last field with capability 1
    Quantity inside_diameter;   // its last field with capability 2; with 1, the selected pipe's
    // An answer other than yes, the empty one included, leads back to the line dialog, which
    // offers the texts typed before.
    Quantity answer;            // the confirmation's, kept in capitals
    // Results are not typed in, so from here on the entries carry no prompt, check or width.
    Quantity diameter_estimate, nominal_size;                // the sizing's (capability 1)
    Quantity end_of_line_pressure, total_pressure_loss;      // the march's
    // Four of these have a note in print_flag_notes; the oversize warning has none there, but once
    // shown it suppresses the note about a slightly low end pressure.
    Quantity sonic_velocity_flag, negative_pressure_flag, critical_zone_flag, oversize_warning,
        saturated_steam_flag;                                // the run's flags
    // These twelve carry a report column, and column_headings and segment_line both name them one
    // by one. A new column needs an entry in both.
    Quantity segment, start_feet, end_feet, start_pressure, pressure_loss, end_pressure, start_velocity,
        end_velocity, start_specific_volume, end_specific_volume, start_viscosity, end_viscosity;  // a segment's
};
// The address of each entry is the key to its text in run.fields, so use this one object by
// reference; a copy would have other keys and find none of the typed texts. In a check the first
// test empties the field, the second refuses the value, and the text gives the range. For
// segments, 50.4 is emptied although it would round to 50, while 0.5 passes the first test, rounds
// to the even 0 and is refused. A pressure of 0 is accepted.
inline constexpr SteamLineQuantityTable SteamLineQuantities{
    .capability = {.name = "capability", .unit = units::None, .width = 2, .emptied_by_menu = true},
    .initial_pressure = {.name = "initial_pressure",
                         .unit = units::Psig,
                         .option = "pressure",
                         .description = "initial steam pressure",
                         .check = {[](float P) { return P < 0 || P > 3191.5f; }, [](float) { return false; },
                                   "0 to 3191.5"},
                         .prompt = "Enter INITIAL STEAM PRESSURE in PSIG.",
                         .width = NumberFieldWidth},
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "steam temperature",
                    .check = {[](float t) { return t < 0 || t > 1600; }, [](float t) { return t == 0; },
                              "above 0, at most 1600"},
                    .prompt = "Enter STEAM TEMPERATURE in DEGREES F.",
                    .width = NumberFieldWidth},
    .flow = {.name = "flow",
             .unit = units::PoundsPerHour,
             .option = "flow",
             .description = "steam flow rate",
             .check = {[](float W) { return W < 0; }, [](float W) { return W == 0; }, "above 0"},
             .prompt = "Enter STEAM FLOW RATE in LBS/HR.",
             .width = NumberFieldWidth},
    .length = {.name = "length",
               .unit = units::Feet,
               .option = "length",
               .description = "approximate equivalent length",
               .check = {[](float L) { return L < 0; }, [](float L) { return !(L > 0); }, "above 0"},
               .prompt = "Enter APPROXIMATE EQUIVALENT LENGTH in FEET.",
               .width = NumberFieldWidth},
    // Emptied beyond 0 to 50, so the count always fits; 0.4 rounds to 0 and is refused.
    .segments = {.name = "segments",
                 .unit = units::None,
                 .option = "points",
                 .value = "N",
                 .description = "number of data points (segments)",
                 .check = {[](float N) { return N < 0 || N > 50; }, [](float N) { return round_to_integer(N) == 0; },
                           "1 to 50 (rounded to a whole number, halves to the even one)"},
                 .prompt = "Enter NUMBER OF DATA POINTS REQUIRED  ",
                 .width = NumberFieldWidth},
    .min_end_pressure = {.name = "min_end_pressure",
                         .unit = units::Psig,
                         .option = "min-end-pressure",
                         .description = "minimum pressure required at the end of the line: size the line "
                                        "(capability 1); below the initial one",
                         .check = NonZeroCheck,
                         .prompt = "Enter MIN PRESS REQUIRED AT END OF LINE.",
                         .width = NumberFieldWidth},
    .inside_diameter = {.name = "inside_diameter",
                        .unit = units::Inches,
                        .option = "inside-diameter",
                        .description = "inside diameter of a pre-sized line (capability 2)",
                        .check = {[](float D) { return D <= 0; }, [](float) { return false; }, "above 0"},
                        .prompt = "Enter ID OF PIPE in INCHES AND DECIMALS.",
                        .width = NumberFieldWidth},
    .answer = {.name = "answer", .unit = units::None, .width = 2},
    .diameter_estimate = {.name = "diameter_estimate", .unit = units::Inches},
    .nominal_size = {.name = "nominal_size", .unit = units::NominalInches},
    .end_of_line_pressure = {.name = "end_of_line_pressure", .unit = units::Psig},
    .total_pressure_loss = {.name = "total_pressure_loss", .unit = units::Psi},
    .sonic_velocity_flag = {.name = "sonic_velocity_flag", .unit = units::None},
    .negative_pressure_flag = {.name = "negative_pressure_flag", .unit = units::None},
    .critical_zone_flag = {.name = "critical_zone_flag", .unit = units::None},
    .oversize_warning = {.name = "oversize_warning", .unit = units::None},
    .saturated_steam_flag = {.name = "saturated_steam_flag", .unit = units::None},
    .segment = {.name = "segment", .unit = units::None, .report = &SegmentColumn},
    .start_feet = {.name = "start", .unit = units::Feet, .report = &StartFeetColumn},
    .end_feet = {.name = "end", .unit = units::Feet, .report = &EndFeetColumn},
    .start_pressure = {.name = "start_pressure", .unit = units::Psig, .report = &StartPressureColumn},
    .pressure_loss = {.name = "pressure_loss", .unit = units::Psi, .report = &PressureLossColumn},
    .end_pressure = {.name = "end_pressure", .unit = units::Psig, .report = &EndPressureColumn},
    .start_velocity = {.name = "start_velocity", .unit = units::FeetPerMinute, .report = &StartVelocityColumn},
    .end_velocity = {.name = "end_velocity", .unit = units::FeetPerMinute, .report = &EndVelocityColumn},
    .start_specific_volume = {.name = "start_specific_volume",
                              .unit = units::CubicFeetPerPound,
                              .report = &StartSpecificVolumeColumn},
    .end_specific_volume = {.name = "end_specific_volume",
                            .unit = units::CubicFeetPerPound,
                            .report = &EndSpecificVolumeColumn},
    .start_viscosity = {.name = "start_viscosity", .unit = units::Centipoise, .report = &StartViscosityColumn},
    .end_viscosity = {.name = "end_viscosity", .unit = units::Centipoise, .report = &EndViscosityColumn},
};

}  // namespace tavlor
