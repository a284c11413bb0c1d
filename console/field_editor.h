// The field editor: every typed value, text or number, is typed into a field on one row that
// shows a default, takes characters, Backspace, Del and Enter, and ends by itself when full.
#pragma once
#include <string>

namespace tavlor {

// The entry being typed; when edit_field returns, the accepted text.
inline std::string EditBuffer;

// Point 0 makes a text field; a point above 0 makes a number field whose decimal point is
// shown on that cell (counted from 1), leaving width - point cells for decimals.

// Paints text at (row, column) in foreground on background, padded with blanks to the width.
// A number field paints its text decimal-aligned and leaves the aligned text in `text`.
void show_field(int foreground, int background, int row, int column, int width, std::string& text, int point);

// What a field holds. An entry that may be a number ("2." typed for a pressure) gets a "0" after
// a final point; free text (a client, a description, a name) is kept exactly as typed.
enum class FieldContent { Number, Text };

// A number entry as the field keeps it: a final point gets a 0 ("2." is kept as "2.0").
void complete_number_entry(std::string& entry);

// Edits a field whose default is `text` (re-aligned in place for a number field) and returns
// the accepted text, which is also left in EditBuffer. F1, F2 and Esc act inside read_key.
std::string edit_field(int foreground, int background, int row, int column, int width, std::string& text, int point,
                       FieldContent content = FieldContent::Number);

}  // namespace tavlor
