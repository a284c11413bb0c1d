// Text and number fields: painting with decimal alignment, and the keystroke loop of an edit.
#include "console/field_editor.h"

#include <string_view>

#include "console/keys.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

constexpr char EmptyFieldMark = '\x16';  // character 22, the thick low bar
constexpr std::string_view EntryTone = "T255o5a64e32";

std::string without_leading_blanks(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// What a number field shows. A positive number gets three blanks in front and is then cut so
// that its decimal point lands on cell `point`: integer digits with no cell before the point
// drop off the left, decimals past the width off the right, and a number without a point keeps
// the three blanks. Zero, negatives and non-numbers are shown trimmed from the first cell.
std::string aligned_number(std::string_view text, int width, int point) {
    std::string number = trimmed(text);
    if (!(read_number(number) > 0)) return number;
    std::string shifted = "   " + number;
    auto dot = shifted.find('.');
    long first = dot == std::string::npos ? 0 : static_cast<long>(dot) + 1 - point;
    // Only a point beyond cell 4 can leave the three blanks too few; blanks keep it on its cell.
    if (first < 0) shifted.insert(0, static_cast<std::size_t>(-first), ' '), first = 0;
    return shifted.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(width));
}

// A number field is full when every decimal cell is typed; with no point typed yet, the whole
// entry counts (so a text field, point 0, is full at the width).
int decimals_typed(std::string_view entry) {
    auto dot = entry.find('.');
    return static_cast<int>(dot == std::string_view::npos ? entry.size() : entry.size() - dot - 1);
}

bool printable_key() {
    return !LastKeyText.empty() && LastKeyText[0] >= 32 && LastKeyText[0] <= 126;
}

}  // namespace

void complete_number_entry(std::string& entry) {
    if (!entry.empty() && entry.back() == '.') entry += '0';
}

void show_field(int foreground, int background, int row, int column, int width, std::string& text, int point) {
    set_colour(foreground, background);
    if (point > 0) text = aligned_number(text, width, point);
    std::string painted = text;
    if (static_cast<int>(painted.size()) < width) painted.append(static_cast<std::size_t>(width) - painted.size(), ' ');
    print_at(row, column, painted);
}

std::string edit_field(int foreground, int background, int row, int column, int width, std::string& text, int point,
                       FieldContent content) {
    play_tones(EntryTone);  // silent while the sound is off
    EditBuffer.clear();
    show_field(foreground, background, row, column, width, text, point);

    // The blinking mark stays on the first cell until the field is painted again.
    set_colour(foreground + 16, background);
    bool blank_start = text.empty() || text.front() == ' ';
    print_at(row, column, std::string(1, blank_start ? EmptyFieldMark : text.front()));

    for (;;) {
        read_key();
        if (LastKey == KeyDel) {
            // Typing starts again; the old characters stay visible until the next paint.
            EditBuffer.clear();
        } else if (LastKey == KeyEnter) {
            if (EditBuffer.empty()) EditBuffer = text;
            break;
        } else if (LastKey == KeyBackspace) {
            if (!EditBuffer.empty()) {
                EditBuffer.pop_back();
                show_field(foreground, background, row, column, width, EditBuffer, point);
            }
        } else if (printable_key()) {
            EditBuffer += RawKeyText;  // as typed: lower case stays lower case
            show_field(foreground, background, row, column, width, EditBuffer, point);
            // Blanks alone answer nothing: a blank typed first into a one-cell field (a Y/N
            // answer) does not end it, the character after it does.
            if (decimals_typed(EditBuffer) == width - point && !trimmed(EditBuffer).empty()) break;
        }
        if (static_cast<int>(trimmed(EditBuffer).size()) == width) break;
    }

    if (EditBuffer.empty()) EditBuffer = text;
    if (point > 0 && EditBuffer.find('.') == std::string::npos) EditBuffer = without_leading_blanks(EditBuffer) + ".0  ";
    if (content == FieldContent::Number) complete_number_entry(EditBuffer);
    show_field(foreground, background, row, column, width, EditBuffer, point);
    return EditBuffer;
}

}  // namespace tavlor
