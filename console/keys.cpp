// The key reader and the closing screen it draws when Esc ends the run.
#include "console/keys.h"

#include <array>

#include "console/platform.h"
#include "console/screen.h"
#include "rules/cp437.h"

namespace tavlor {
namespace {

constexpr std::array<const char*, 3> ClosingMessage = {
    "Thank you for using TAVLOR",
    "Six flow calculation programs for steam, liquids, gas and paper stock",
    "Check every result before it goes into a design",
};

constexpr std::array<const char*, 4> VendorCredit = {
    "TAVLOR  -  Pipe-Flow Calculation Suite",
    "Steam line sizing  -  Steam, liquid and gas tables",
    "Paper-stock line sizing and friction loss",
    "For piping design engineers",
};

// The label names what the next press does, so it reads ON while the sound is off. Both labels are
// 19 characters long.
void toggle_sound() {
    if (SoundOn) {
        SoundOn = false;
        SoundLabel = "F2 - Sound ON      ";
        platform_silence();  // a tone still sounding stops with the switch
    } else {
        SoundLabel = "F2 - Sound OFF     ";
        SoundOn = true;
    }
}

}  // namespace

// The braces build a two-character string, so the leading 0 counts as a character: scan code 59
// gives 0, 59.
std::string extended_key(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

void set_key_texts(const std::string& raw) {
    RawKeyText = raw;
    LastKeyText = upper_case(raw);
    auto byte = [](std::size_t i) {
        return i < LastKeyText.size() ? static_cast<std::uint8_t>(LastKeyText[i]) : std::uint8_t{0};
    };
    // Missing characters count as 0, so an empty key gives 0. F2 arrives as 0, 60 and gives 60 x
    // 256 = 15360; "a" is folded first and gives 65.
    LastKey = static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
}

void show_closing_screen() {
    set_colour(7, 0);
    clear_screen();
    for (int i = 0; i < 3; ++i) print_centred(ClosingMessage[static_cast<std::size_t>(i)], "", 7 + i);
    for (int i = 0; i < 4; ++i) print_centred(VendorCredit[static_cast<std::size_t>(i)], "", 11 + i);
    pause_seconds();
}

void read_key() {
    set_key_texts(platform_next_key());
    if (LastKey == KeyF2) toggle_sound();
    // Tested before the F1 gate, so Esc ends the run even while F1 is disabled.
    if (LastKey == KeyEsc) {
        show_closing_screen();
        throw EndOfRun{};
    }
    // Whatever key was read uses up the gate: an F1 here goes back to the caller as an ordinary
    // key, and the next one throws.
    if (!F1Enabled) {
        F1Enabled = true;
        return;
    }
    if (LastKey == KeyF1) throw ReturnToMenu{};
}

}  // namespace tavlor
