// The inside-diameter options and the line specification screen of the pressure-drop tables:
// the pipe spec name, the roughness and the 21 inside diameters, changed for one run.
#pragma once
#include <cstddef>
#include <string>

namespace tavlor {

// What the line specification screen's fields hold: the pipe spec name and the roughness text.
inline constexpr std::size_t SpecNameWidth = 19;
inline constexpr std::size_t RoughnessWidth = 7;

// The pipe spec name as the screen keeps it once shown: filled with blanks to its 19 cells (a
// longer one stays whole).
void fill_spec_name(std::string& spec_name);

// The answer last given to "Is the above correct (Y/N)?": it is offered again for the whole run
// of the suite (empty the very first time).
inline std::string LineSpecAnswer;

// Explains where the inside diameters come from and asks whether to change them; on Y runs
// the line specification screen over PipeSpec. A shell screen: its errors go to the shell's
// trap. Called once PipeSizeTable holds the run's sizes.
void ask_inside_diameter_options();

// The line specification screen over SPECSCRN.BSV, asked again until confirmed. With FluidKind
// Liquid the pipe spec name and roughness are only shown. Diameters change in PipeSizeTable.
void edit_line_spec(std::string& spec_name, std::string& roughness_text);

}  // namespace tavlor
