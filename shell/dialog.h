// Screen idioms the programs share: the input dialog's box, prompts and number fields asked
// again silently until accepted, Y/N answers, and waiting for one particular key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/field_editor.h"
#include "console/format.h"

namespace tavlor {

// The key hints of the input dialogs and of the other program screens.
inline constexpr std::string_view MenuHint = "F1 - Return to Menu                       Esc - Exit Program";
inline constexpr std::string_view MainMenuHint =
    "F1 - Return to Main Menu                      Esc - Exit Program";
// The key hint of the screens that offer printing.
inline constexpr std::string_view PrintHint = "F1 - Return to Main Menu   P - Print   Esc - Exit Program";

// Where the dialogs put their number fields.
inline constexpr int NumberFieldColumn = 35;
inline constexpr int NumberFieldWidth = 8;

// An input dialog: the box with this title (a MessageList index) and a blank status, MenuHint
// centred on hint_row in the status colours, then the colours of the prompts (11 on 1).
void draw_dialog(std::int16_t title, int top, int bottom, int width, int hint_row);

// A prompt centred on its row in 11 on 1; a second text follows the first after one blank.
void print_prompt(std::string_view first, int row, std::string_view second = {});

// Edits a field in 15 on 4, keeps the accepted text in `text` and shows it again in 11 on 1.
void enter_field(int row, int column, int width, std::string& text,
                 FieldContent content = FieldContent::Number);

// A number field of a dialog on this row, edited until refused(value) is false. A refused
// value is asked again without a message, from the text just typed.
template <class Refused>
float ask_number(int row, std::string& text, Refused refused) {
    for (;;) {
        enter_field(row, NumberFieldColumn, NumberFieldWidth, text);
        const float value = read_number(text);
        if (!refused(value)) return value;
    }
}

// A number field of a dialog whose entries are emptied when cleared(value) holds: the emptied
// text reads as 0 and is asked again, empty. An entry that is kept is asked again, as typed,
// while refused(value) holds.
template <class Cleared, class Refused>
float ask_number_emptied(int row, std::string& text, Cleared cleared, Refused refused) {
    for (;;) {
        enter_field(row, NumberFieldColumn, NumberFieldWidth, text);
        if (cleared(read_number(text))) {
            text.clear();
            continue;
        }
        const float value = read_number(text);
        if (!refused(value)) return value;
    }
}

// A one-key answer in 14 on 0, asked again until it is Y or N; kept in capitals, so a lower
// case y or n answers too.
void ask_yes_no(int row, int column, int width, std::string& answer);

// A two-cell answer in 14 on 0, asked again until its capitals are part of "YN" (so "Y", "N",
// "YN" and the empty answer are taken), then kept in capitals.
void ask_yes_no_part(int row, int column, std::string& answer);

// PrintHint centred on this row in 14 on 0, with its key names F1, P and Esc picked out over it
// in 11 on 0.
void show_print_hint(int row);

// The text in capitals, as the key reader folds letters.
std::string upper_case(std::string_view text);

// Reads keys until this one (LastKey; a letter in capitals). F1, F2 and Esc keep their meaning.
void wait_for_key(std::uint16_t key);

}  // namespace tavlor
