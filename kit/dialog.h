// Screen idioms the programs share: the input dialog's box, prompts and number fields asked
// again silently until accepted, Y/N answers, and waiting for one particular key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/field_editor.h"
#include "rules/cp437.h"
#include "rules/format.h"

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

// An input dialog: the box with this title (a MessageList index) and a blank status, the key
// hint centred on hint_row in the status colours, then the colours of the prompts (11 on 1).
void draw_dialog(std::int16_t title, int top, int bottom, int width, int hint_row,
                 std::string_view hint = MenuHint);

// A prompt centred on its row in 11 on 1; a second text follows the first after one blank.
void print_prompt(std::string_view first, int row, std::string_view second = {});

// Edits a field in 15 on 4, keeps the accepted text in `text` and shows it again in 11 on 1.
void enter_field(int row, int column, int width, std::string& text,
                 FieldContent content = FieldContent::Number);

// A number field at (row, column), edited until refused(value) is false. A refused value is
// asked again without a message, from the text just typed.
template <class Refused>
float ask_number_at(int row, int column, int width, std::string& text, Refused refused) {
    for (;;) {
        enter_field(row, column, width, text);
        const float value = read_number(text);
        if (!refused(value)) return value;
    }
}

// A number field of a dialog on this row, in the dialogs' usual place.
template <class Refused>
float ask_number(int row, std::string& text, Refused refused) {
    return ask_number_at(row, NumberFieldColumn, NumberFieldWidth, text, refused);
}

// The check of one number field, written once for the dialog that asks it and for tavlor-calc,
// which refuses the same values with `accepted` in its message. A value is taken when it is
// neither cleared nor refused.
struct NumberCheck {
    bool (*cleared)(float);     // the entry is emptied and asked again; nullptr: never
    bool (*refused)(float);     // the entry is asked again as typed
    std::string_view accepted;  // the values taken, in words ("0 to 3191.5", "any value but 0")
};
bool number_accepted(const NumberCheck& check, float value);

// A number field of a dialog in the usual place, asked until the check takes its value: a
// cleared entry is asked again empty, a refused one as typed.
float ask_checked_number(int row, std::string& text, const NumberCheck& check);

// What a numbered choice does with a number outside the list: keeps it in the field, or
// empties the field to blanks.
enum class RefusedChoice { Kept, Blanked };

// A numbered choice typed in 14 on 0 behind a status text and shown there again: the number
// rounded to the nearest integer, halves to the even neighbour, asked again without a message
// until it is from 1 to last. Kept: only the rounded number must be in the list (0.6 is 1).
// Blanked: the typed number itself must lie from 1 to last (0.6 is refused), and a refused
// one leaves blanks in the field.
std::int16_t ask_choice(int row, int column, int width, std::string& text, int last,
                        RefusedChoice refused = RefusedChoice::Kept);
// The choice a typed number makes, or 0 when ask_choice would ask again.
std::int16_t choice_of(float value, int last, RefusedChoice refused = RefusedChoice::Kept);

// How a refused Y/N answer is offered again: in capitals, or as it was typed.
enum class RefusedAnswer { InCapitals, AsTyped };

// A one-key answer in 14 on 0, asked again until it is Y or N; kept in capitals, so a lower
// case y or n answers too.
void ask_yes_no(int row, int column, int width, std::string& answer,
                RefusedAnswer refused = RefusedAnswer::InCapitals);

// Whether an answer in capitals is part of "YN": "Y", "N", "YN" and the empty answer are.
bool part_of_yes_no(std::string_view capitals);

// A two-cell answer in 14 on 0, asked again until its capitals are part of "YN", then kept in
// capitals.
void ask_yes_no_part(int row, int column, std::string& answer);

// PrintHint centred on this row in 14 on 0, with its key names F1, P and Esc picked out over it
// in 11 on 0.
void show_print_hint(int row);

// Reads keys until this one (LastKey; a letter in capitals). F1, F2 and Esc keep their meaning.
void wait_for_key(std::uint16_t key);

}  // namespace tavlor
