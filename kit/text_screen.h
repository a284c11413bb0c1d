// The box that shows a text file: the disclaimer at start-up and the help texts of the menu.
#pragma once
#include <string_view>

namespace tavlor {

// Loads and shows a file, a missing one asked for again through the running trap: its first
// line as the box's title, line i of the body on row i + body_offset from column 6, then one
// key. The title is left in MessageList's entry 29 unless empty_title is set (the
// disclaimer's way).
void show_text_file(std::string_view file_name, int body_offset, bool empty_title = false);

}  // namespace tavlor
