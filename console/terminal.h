// The terminal device: the only module that talks to the real screen and keyboard (through
// ncursesw for the screen, and its own decoding of the keyboard's bytes).
#pragma once
#include <cstdint>
#include <string>

#include "console/platform.h"

namespace tavlor {

// Enters the full screen; false, with the reason and nothing changed, when there is no
// terminal, or one that cannot show the screens.
bool terminal_open(std::string& reason);
// Restores the terminal; safe to call more than once.
void terminal_close();
// The back end over the real terminal, for use_back_end once the terminal is open.
const PlatformBackEnd& terminal_back_end();

// How a cell's attribute is shown: ANSI colour numbers (the PC order is not the ANSI order:
// PC 1 is blue, ANSI 1 red), bright foregrounds as 8 to 15 where the terminal has sixteen
// colours and as bold where it has eight, and the blink bit as blink.
struct TerminalColour {
    int foreground;
    int background;
    bool bold;
    bool blink;
    bool operator==(const TerminalColour&) const = default;
};
TerminalColour terminal_colour(std::uint8_t attr, bool sixteen_colours);

}  // namespace tavlor
