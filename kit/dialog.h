// Screen idioms the programs share, each written once: the input dialog's box, prompts, the
// number field (asked again until its check takes the value), numbered choices, the Y/N
// family, the print hint and waiting for one particular key.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/field_editor.h"
#include "console/screen.h"
#include "kit/messages.h"
#include "rules/cp437.h"
#include "rules/fields.h"
#include "rules/format.h"
#include "rules/quantity.h"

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

// An input dialog: the box with this title (a MessageEntry) and a blank status, the key hint
// centred on hint_row in the status colours, then PromptColours.
void draw_dialog(std::int16_t title, int top, int bottom, int width, int hint_row,
                 std::string_view hint = MenuHint);

// A prompt centred on its row in PromptColours; a second text follows the first after one blank.
void print_prompt(std::string_view first, int row, std::string_view second = {});

// Edits a field in FieldColours, keeps the accepted text in `text` and shows it again in
// PromptColours.
void enter_field(int row, int column, int width, std::string& text,
                 FieldContent content = FieldContent::Number);

// Where a number field is typed: a row of a dialog, by default in the dialogs' usual place.
struct NumberField {
    NumberField(int row, int column = NumberFieldColumn, int width = NumberFieldWidth)
        : row(row), column(column), width(width) {}
    int row;
    int column;
    int width;
};

// What a dialog does with a value its check refuses before asking again: tells the user (a
// message under the field, a question); false ends the asking without a value.
using RefusalTold = std::function<bool(float value)>;

// A number field edited in FieldColours and shown again in PromptColours, asked until the
// check takes its value: a cleared entry is asked again empty, a refused one as typed, after
// told(value) when there is one. Empty only when told ends the asking.
std::optional<float> ask_number(NumberField field, std::string& text, const NumberCheck& check,
                                const RefusalTold& told);
// The same field when a refused value is asked again without a word.
float ask_number(NumberField field, std::string& text, const NumberCheck& check);
// A prompt centred on its row (second follows it as print_prompt puts it) and its number field
// on the row below, asked as ask_number does.
float ask_prompted_number(std::string_view prompt, int row, std::string& text, const NumberCheck& check,
                          std::string_view second = {});

// Why a model refuses a value the check of its field takes, in words; nothing when it takes
// it. The steam dialogs' fields refuse what the run's steam model cannot take.
using ModelRefusal = std::function<std::optional<std::string>(float value)>;

// One prompted number of a dialog, as its quantity declares it: its prompt, its check and its
// field's cells; the field offers its text in the run's field texts. The value is stored as
// soon as it is taken, so that a refusal of a later entry can depend on it.
struct QuantityEntry {
    const Quantity& quantity;
    float& value;
    ModelRefusal refusal = {};  // empty: the check alone takes the value
};

// How far apart the prompts of a dialog follow each other down the box.
inline constexpr int PromptSpacing = 3;
// The entries asked in turn as prompted numbers, the first prompt on first_row, their texts
// kept in the fields. A value an entry's model refuses is asked again with the reason and
// "Please try again" on the row below the field in NoticeColours, blanked in PromptColours
// once the field is typed again; that row is written only after a refusal, so a model that
// refuses nothing leaves it as it was.
void ask_number_entries(FieldTexts& fields, int first_row, std::initializer_list<QuantityEntry> entries);

// What a numbered choice does with a number outside the list: keeps it in the field, or
// empties the field to blanks.
enum class RefusedChoice { Kept, Blanked };

// A numbered choice typed in StatusColours behind a status text and shown there again: the number
// rounded to the nearest integer, halves to the even neighbour, asked again without a message
// until it is from 1 to last. Kept: only the rounded number must be in the list (0.6 is 1).
// Blanked: the typed number itself must lie from 1 to last (0.6 is refused), and a refused
// one leaves blanks in the field.
std::int16_t ask_choice(int row, int column, int width, std::string& text, int last,
                        RefusedChoice refused = RefusedChoice::Kept);
// The choice a typed number makes, or 0 when ask_choice would ask again.
std::int16_t choice_of(float value, int last, RefusedChoice refused = RefusedChoice::Kept);

// ---- Y/N answers ----

// Where a Y/N answer is typed. On a status row it is edited in StatusColours; in a dialog, in
// FieldColours, and the text kept is shown again in PromptColours.
struct AnswerField {
    int row;
    int column;
    int width;
    bool in_dialog = false;
};

// What a Y/N question takes: Y or N alone, or any part of "YN" ("Y", "N", "YN" and the empty
// answer).
enum class YesNoTaken { YesOrNo, PartOfYesNo };

// Whether an answer in capitals is what the question takes (the dialogs' rule, which
// tavlor-calc applies to its options too).
bool yes_no_taken(std::string_view capitals, YesNoTaken taken);

// How a refused Y/N answer is offered again: in capitals, or as it was typed.
enum class RefusedAnswer { InCapitals, AsTyped };

// The Y/N answer asked again until it is taken, then kept in capitals, so that a lower case y
// or n answers too.
void ask_yes_no(const AnswerField& field, std::string& answer, YesNoTaken taken = YesNoTaken::YesOrNo,
                RefusedAnswer refused = RefusedAnswer::InCapitals);

// A question answered once, whatever is typed: the answer is kept as typed.
void ask_answer_once(const AnswerField& field, std::string& answer);
// The same question answered as a plain line at the cursor, in the current colour: F1, F2 and
// Esc mean nothing while it is read.
void read_line_answer(std::string& answer);

// Whether a kept answer says yes (or no), in either case.
bool answered_yes(std::string_view answer);
bool answered_no(std::string_view answer);

// PrintHint centred on this row in StatusColours, with its key names F1, P and Esc picked out
// over it in KeyNameColours.
void show_print_hint(int row);

// Reads keys until this one (LastKey; a letter in capitals). F1, F2 and Esc keep their meaning.
void wait_for_key(std::uint16_t key);

}  // namespace tavlor
