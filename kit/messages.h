// The suite's shared screen texts (MessageList), which the boxes name as their title and
// status lines, and the boxes drawn from them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tavlor {

// The shared screen texts, titles and status lines of the boxes, each named once for what it
// says; entry 29 is scratch (a blank status, or a text a screen puts there itself). A box
// drawn with an entry shows what the entry holds as it is drawn.
enum MessageEntry : std::int16_t {
    TavlorTitle = 0,
    KelsumoTitle = 1,
    KelviranTitle = 2,
    KeldaponTitle = 3,
    Kelmosa1Title = 4,
    Kelmosa2Title = 5,
    KelfirneTitle = 6,
    EnterSelectionStatus = 7,       // "Enter Your Selection : "
    PressAnyKeyStatus = 8,          // "Press Any Key to Continue"
    ClientContractTitle = 9,        // client and contract data
    SteamLineDataTitle = 10,        // steam and line data
    InformationGivenTitle = 11,     // "The following is the information that you gave me"
    IsAboveCorrectStatus = 12,      // "Is the above correct (Y/N)?"
    ReadyToPrintTitle = 13,         // "I have completed my calculations and I'm ready to print"
    WarningTitle = 14,
    PrintOrRerunStatus = 15,        // "Press   to Print         Press   to Re-Run"
    InsideDiameterTitle = 16,       // inside diameter options
    ChangeDiametersStatus = 17,     // "Do you wish to change INSIDE DIAMETERS (Y/N)?"
    TechnicalDataTitle = 18,        // technical data entry
    PrinterReadyStatus = 19,        // "If your printer is ready, press <ENTER>"
    PipingMaterialTitle = 20,       // piping material selection
    StockSelectionTitle = 21,
    SatisfyingSizesTitle = 22,      // "The following pipe sizes satisfy your criteria ..."
    HardCopyStatus = 23,            // "Do you need a HARD COPY (Y/N)?"
    ErrorTitle = 24,
    ChangeCriteriaStatus = 25,      // "Do you wish to change the CRITERIA (Y/N)?"
    TypeNumberStatus = 26,          // "Type in the number to it's left and press <ENTER>"
    InputConfirmationTitle = 27,
    ResultsTitle = 28,
    ScratchEntry = 29,
};
inline std::array<std::string, 30> MessageList;
// Loads the list afresh: entries 0 to 6 the titles of the suite and its programs, from their
// identities, entry 29 a blank. The programs' copy differs from the shell's only by a blank
// at the end of KELVIRAN's title.
void load_message_list(bool programs_copy);


// The box of the screen (console/screen.h) with these entries as its title and status.
void draw_box(std::int16_t title, std::int16_t status, std::int16_t& top, std::int16_t bottom,
              std::int16_t width);
void draw_box(std::int16_t title, std::int16_t status, int top, std::int16_t bottom, std::int16_t width);

// The boxed screen most screens start with: the box, then PromptColours for the texts the
// screen writes inside it.
void draw_prompt_box(MessageEntry title, MessageEntry status, int top, int bottom, int width);

}  // namespace tavlor
