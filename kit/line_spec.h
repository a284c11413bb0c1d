// The inside-diameter options and the line specification screen of the pressure-drop tables:
// the pipe specification's name, the roughness and the 21 inside diameters, changed for one
// run.
#pragma once
#include <cstddef>
#include <string>

#include "kit/run.h"
#include "rules/quantity.h"

namespace tavlor {

// What the line specification screen's fields hold: the pipe specification's name and the
// roughness text.
inline constexpr std::size_t SpecNameWidth = 19;
inline constexpr std::size_t RoughnessWidth = 7;

// The pipe specification a run's results give: its name and the roughness its
// calculations use.
inline constexpr Quantity SpecName{.name = "spec_name", .unit = units::None};
inline constexpr Quantity PipeRoughness{.name = "roughness", .unit = units::RoughnessFeet};

// The pipe specification's name as the screen keeps it once shown: filled with blanks to its
// 19 cells (a longer one stays whole).
void fill_spec_name(std::string& spec_name);

// Explains where the inside diameters come from and asks whether to change them; on Y runs
// the line specification screen over the run's pipe. A shell screen: its errors go to the
// shell's trap. Called once the run's sizes are loaded.
void ask_inside_diameter_options(RunRecord& run);

// The line specification screen over SPECSCRN.BSV, asked again until confirmed: the run's pipe
// specification's name and roughness text, then its inside diameters. With FluidKind Liquid the
// name and roughness are only shown. Its answer to "Is the above correct (Y/N)?" is offered again
// for the whole run of the suite (the run's line_spec_answer, empty the very first time).
void edit_line_spec(RunRecord& run);

}  // namespace tavlor
