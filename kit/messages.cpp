// The shared screen texts and the boxes drawn from them.
#include "kit/messages.h"

#include <algorithm>

#include "console/screen.h"
#include "kit/program.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

// Entries 0 to 6: the titles of the suite and of its programs, in the menu's order.
constexpr std::array<const ProgramIdentity*, 7> Titled = {&Tavlor,   &Kelsumo,  &Kelviran, &Keldapon,
                                                          &Kelmosa1, &Kelmosa2, &Kelfirne};
// Entries 7 to 29.
constexpr std::array<const char*, 23> ScreenTexts = {
    "Enter Your Selection : ",
    "Press Any Key to Continue",
    " C L I E N T   A N D   C O N T R A C T   D A T A ",
    "S T E A M    A N D   L I N E   D A T A",
    "The following is the information that you gave me",
    "Is the above correct (Y/N)?",
    "I have completed my calculations and I'm ready to print",
    "***  W A R N I N G  ***",
    "Press   to Print         Press   to Re-Run",
    "I N S I D E   D I A M E T E R   O P T I O N S",
    "Do you wish to change INSIDE DIAMETERS (Y/N)?",
    "T E C H N I C A L   D A T A   E N T R Y",
    "If your printer is ready, press <ENTER>",
    "P I P I N G   M A T E R I A L   S E L E C T I O N",
    "S T O C K   S E L E C T I O N",
    "The following pipe sizes satisfy your criteria based on SCH 10 SS pipe",
    "Do you need a HARD COPY (Y/N)?",
    "***   E R R O R   ***",
    "Do you wish to change the CRITERIA (Y/N)?",
    "Type in the number to it's left and press <ENTER>",
    "I N P U T   C O N F I R M A T I O N",
    "R E S U L T S",
    " ",
};

}  // namespace

// The titles take entries 0 to 6 and the 23 texts follow from entry 7: 7 + 23 = 30 fills the list
// exactly. A text added to the table needs the enum and the list's size changed too. Loading again
// also overwrites whatever a screen had put in the scratch entry.
void load_message_list(bool programs_copy) {
    for (std::size_t entry = 0; entry < Titled.size(); ++entry) MessageList[entry] = title_text(*Titled[entry]);
    std::copy(ScreenTexts.begin(), ScreenTexts.end(), MessageList.begin() + EnterSelectionStatus);
    // Added after the title is built afresh, so repeated loads do not pile up blanks.
    if (programs_copy) MessageList[KelviranTitle] += ' ';
}

void draw_box(std::int16_t title, std::int16_t status, std::int16_t& top, std::int16_t bottom,
              std::int16_t width) {
    // `top` goes on by reference, so a row changed by the screen's box reaches the caller.
    draw_box(checked_at(MessageList, title), checked_at(MessageList, status), top, bottom, width);
}

void draw_box(std::int16_t title, std::int16_t status, int top, std::int16_t bottom, std::int16_t width) {
    // For callers without a variable for the row: a change to it ends in this copy. The copy must
    // stay a non-const int16_t, since that selects the overload above; with an int or a const this
    // function would call itself without end.
    auto corrected = static_cast<std::int16_t>(top);
    draw_box(title, status, corrected, bottom, width);
}

void draw_prompt_box(MessageEntry title, MessageEntry status, int top, int bottom, int width) {
    draw_box(title, status, top, static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(width));
    // Set last, so that it is the colour in force when the caller writes its texts.
    set_colour(PromptColours);
}

}  // namespace tavlor
