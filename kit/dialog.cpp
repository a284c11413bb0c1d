// The shared dialog idioms.
#include "kit/dialog.h"

#include "console/keys.h"
#include "console/screen.h"

namespace tavlor {

void draw_dialog(std::int16_t title, int top, int bottom, int width, int hint_row, std::string_view hint) {
    draw_box(title, 29, top, static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(width));
    print_centred(hint, "", hint_row);
    set_colour(11, 1);
}

void print_prompt(std::string_view first, int row, std::string_view second) {
    set_colour(11, 1);
    print_centred(first, second, row);
}

void enter_field(int row, int column, int width, std::string& text, FieldContent content) {
    text = edit_field(15, 4, row, column, width, text, 0, content);
    show_field(11, 1, row, column, width, text, 0);
}

std::int16_t choice_of(float value, int last, RefusedChoice refused) {
    if (refused == RefusedChoice::Blanked && !(value >= 1 && value <= last)) return 0;
    // Only a number near the list is rounded, so no typed number can overflow the rounding.
    if (!(value >= 0.5f && value <= last + 0.5f)) return 0;
    const std::int16_t choice = round_to_integer(value);
    return choice >= 1 && choice <= last ? choice : 0;
}

std::int16_t ask_choice(int row, int column, int width, std::string& text, int last, RefusedChoice refused) {
    for (;;) {
        text = edit_field(14, 0, row, column, width, text, 0);
        show_field(14, 0, row, column, width, text, 0);
        const std::int16_t choice = choice_of(read_number(text), last, refused);
        if (choice != 0) return choice;
        if (refused == RefusedChoice::Blanked) text.assign(static_cast<std::size_t>(width), ' ');
    }
}

bool number_accepted(const NumberCheck& check, float value) {
    return !(check.cleared && check.cleared(value)) && !check.refused(value);
}

float ask_checked_number(int row, std::string& text, const NumberCheck& check) {
    for (;;) {
        enter_field(row, NumberFieldColumn, NumberFieldWidth, text);
        const float value = read_number(text);
        if (check.cleared && check.cleared(value)) text.clear();
        else if (!check.refused(value)) return value;
    }
}

void ask_yes_no(int row, int column, int width, std::string& answer, RefusedAnswer refused) {
    for (;;) {
        std::string typed = edit_field(14, 0, row, column, width, answer, 0);
        answer = upper_case(typed);
        if (answer == "Y" || answer == "N") return;
        if (refused == RefusedAnswer::AsTyped) answer = typed;
    }
}

void show_print_hint(int row) {
    set_colour(14, 0);
    print_centred(PrintHint, "", row);
    set_colour(11, 0);
    print_at(row, 11, "F1");
    print_at(row, 38, "P");
    print_at(row, 50, "Esc");
}

bool part_of_yes_no(std::string_view capitals) { return std::string_view("YN").find(capitals) != std::string_view::npos; }

void ask_yes_no_part(int row, int column, std::string& answer) {
    do answer = edit_field(14, 0, row, column, 2, answer, 0);
    while (!part_of_yes_no(upper_case(answer)));
    answer = upper_case(answer);
}

void wait_for_key(std::uint16_t key) {
    do read_key();
    while (LastKey != key);
}

}  // namespace tavlor
