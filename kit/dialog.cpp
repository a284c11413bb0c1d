// The shared dialog idioms.
#include "kit/dialog.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/line_input.h"
#include "console/screen.h"
#include "kit/messages.h"

namespace tavlor {

// Draws the dialogs' fields and turns typed text into accepted numbers, choices and answers. The
// caller's string carries the state: a field is edited from it, the result is parsed or
// capitalised, and a refusal leaves in it what the next pass offers. Entries of a dialog run
// through ask_number, with a second loop around it where a model can refuse too. The current
// colour is shared by the drawing calls, so each routine sets its own before it prints.
void draw_dialog(std::int16_t title, int top, int bottom, int width, int hint_row, std::string_view hint) {
    draw_box(title, ScratchEntry, top, static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(width));
    print_centred(hint, "", hint_row);
    set_colour(PromptColours);
}

void print_prompt(std::string_view first, int row, std::string_view second) {
    set_colour(PromptColours);
    print_centred(first, second, row);
}

void enter_field(int row, int column, int width, std::string& text, FieldContent content) {
    text = edit_field(FieldColours.foreground, FieldColours.background, row, column, width, text, 0, content);
    show_field(PromptColours.foreground, PromptColours.background, row, column, width, text, 0);
}

std::int16_t choice_of(float value, int last, RefusedChoice refused) {
    // Negating the range test also refuses a NaN, which fails both comparisons.
    if (refused == RefusedChoice::Blanked && !(value >= 1 && value <= last)) return 0;
    // Only a number near the list is rounded, so no typed number can overflow the rounding.
    if (!(value >= 0.5f && value <= last + 0.5f)) return 0;
    const std::int16_t choice = round_to_integer(value);
    // The guard above lets halves through, so the rounded number is tested again: with last = 3,
    // 3.5 rounds to 4 and gives 0, while 2.5 rounds to 2 and is taken.
    return choice >= 1 && choice <= last ? choice : 0;
}

// last must be at least 1, since otherwise choice_of returns 0 for every number and the loop never
// ends.
std::int16_t ask_choice(int row, int column, int width, std::string& text, int last, RefusedChoice refused) {
    for (;;) {
        text = edit_field(StatusColours.foreground, StatusColours.background, row, column, width, text, 0);
        show_field(StatusColours.foreground, StatusColours.background, row, column, width, text, 0);
        const std::int16_t choice = choice_of(read_number(text), last, refused);
        if (choice != 0) return choice;
        if (refused == RefusedChoice::Blanked) text.assign(static_cast<std::size_t>(width), ' ');
    }
}

std::optional<float> ask_number(NumberField field, std::string& text, const NumberCheck& check,
                                const RefusalTold& told) {
    for (;;) {
        enter_field(field.row, field.column, field.width, text);
        const float value = read_number(text);
        // Clearing is tested first, so a value that both tests match empties the field and never
        // reaches told. The cleared test may be missing; refused is called unconditionally.
        if (check.cleared && check.cleared(value)) text.clear();
        else if (!check.refused(value)) return value;
        else if (told && !told(value)) return std::nullopt;
    }
}

float ask_number(NumberField field, std::string& text, const NumberCheck& check) {
    // Without a told the loop can only end by returning a value, so the dereference never meets an
    // empty optional.
    return *ask_number(field, text, check, RefusalTold{});
}

float ask_prompted_number(std::string_view prompt, int row, std::string& text, const NumberCheck& check,
                          std::string_view second) {
    print_prompt(prompt, row, second);
    return ask_number(row + 1, text, check);
}

namespace {

// The field of an entry with a model's refusal, asked as ask_number_entries tells.
float ask_model_number(NumberField field, std::string& text, const NumberCheck& check,
                       const ModelRefusal& refusal) {
    constexpr std::string_view TryAgain = ". Please try again";
    const int message_row = field.row + 1;
    std::size_t shown = 0;  // the length of the reason on the message row, 0 while it is blank
    for (;;) {
        const float value = ask_number(field, text, check);
        const std::optional<std::string> refused = refusal(value);
        // The old reason is blanked over its full length before a new one is centred, or the ends
        // of a longer one would stay visible. A 20-character reason takes 38 cells with the
        // suffix.
        if (shown > 0) {
            set_colour(PromptColours);
            print_centred(std::string(shown, ' '), "", message_row);
            shown = 0;
        }
        if (!refused) return value;
        const std::string message = *refused + std::string(TryAgain);
        set_colour(NoticeColours);
        print_centred(message, "", message_row);
        shown = message.size();
    }
}

}  // namespace

void ask_number_entries(FieldTexts& fields, int first_row, std::initializer_list<QuantityEntry> entries) {
    int row = first_row;
    for (const QuantityEntry& entry : entries) {
        const Quantity& quantity = entry.quantity;
        const NumberField field(row + 1, NumberFieldColumn, quantity.width);
        // Texts are keyed by the address of the quantity, so a copy of a Quantity would not find
        // the text kept for the original.
        std::string& text = fields[&quantity];
        print_prompt(quantity.prompt, row);
        entry.value = entry.refusal ? ask_model_number(field, text, quantity.check, entry.refusal)
                                    : ask_number(field, text, quantity.check);
        // With first_row 5 the prompts fall on rows 5 and 8, the fields on 6 and 9, and the
        // reasons on 7 and 10.
        row += PromptSpacing;
    }
}

namespace {

// One edit of an answer field in its colours; the text typed.
std::string edit_answer(const AnswerField& field, const std::string& answer) {
    const ColourPair colours = field.in_dialog ? FieldColours : StatusColours;
    std::string shown = answer;
    return edit_field(colours.foreground, colours.background, field.row, field.column, field.width, shown, 0);
}

void show_answer(const AnswerField& field, std::string& answer) {
    if (field.in_dialog)
        show_field(PromptColours.foreground, PromptColours.background, field.row, field.column, field.width,
                   answer, 0);
}

}  // namespace

bool yes_no_taken(std::string_view capitals, YesNoTaken taken) {
    // An empty answer is found at position 0 and so passes; "NY" is no substring of "YN" and is
    // refused.
    if (taken == YesNoTaken::PartOfYesNo) return std::string_view("YN").find(capitals) != std::string_view::npos;
    return capitals == "Y" || capitals == "N";
}

void ask_yes_no(const AnswerField& field, std::string& answer, YesNoTaken taken, RefusedAnswer refused) {
    for (;;) {
        const std::string typed = edit_answer(field, answer);
        answer = upper_case(typed);
        const bool accepted = yes_no_taken(answer, taken);
        // The test needs capitals, so the typed form is put back only after a refusal.
        if (!accepted && refused == RefusedAnswer::AsTyped) answer = typed;
        show_answer(field, answer);
        if (accepted) return;
    }
}

void ask_answer_once(const AnswerField& field, std::string& answer) {
    answer = edit_answer(field, answer);
    show_answer(field, answer);
}

void read_line_answer(std::string& answer) { answer = read_line_input(); }

// Only the single letter counts: an accepted "YN" or empty answer is neither yes nor no.
bool answered_yes(std::string_view answer) { return upper_case(answer) == "Y"; }
bool answered_no(std::string_view answer) { return upper_case(answer) == "N"; }

void show_print_hint(int row) {
    set_colour(StatusColours);
    print_centred(PrintHint, "", row);
    set_colour(KeyNameColours);
    // These columns fit PrintHint starting at column 11, with P 27 and Esc 39 characters further
    // on; a changed hint text needs new columns.
    print_at(row, 11, "F1");
    print_at(row, 38, "P");
    print_at(row, 50, "Esc");
}

void wait_for_key(std::uint16_t key) {
    // Reading before comparing keeps a LastKey left by an earlier press from ending the wait.
    do read_key();
    while (LastKey != key);
}

}  // namespace tavlor
