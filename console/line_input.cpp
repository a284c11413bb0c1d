// The plain line input, read from the platform's keys directly.
#include "console/line_input.h"

#include "console/platform.h"
#include "console/screen.h"

namespace tavlor {

std::string read_line_input() {
    const int row = Screen.row, column = Screen.column;
    // Columns count from 1, so on an 80-column screen a line starting at column 71 has room for 10
    // characters.
    const auto room = static_cast<std::size_t>(ScreenColumns - column + 1);
    std::string line;
    for (;;) {
        const std::string key = platform_next_key();
        if (key == "\r") return line;
        if (key == "\b") {
            if (line.empty()) continue;
            line.pop_back();
            // The character is already off the line, so its new length gives the cell to blank;
            // the cursor then returns there for the next one.
            print_at(row, column + static_cast<int>(line.size()), " ");
            locate(row, column + static_cast<int>(line.size()));
        } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
                   static_cast<unsigned char>(key[0]) <= 126 && line.size() < room) {
            // The length before appending is the new character's offset, so print first.
            print_at(row, column + static_cast<int>(line.size()), key);
            line += key;
        }
    }
}

}  // namespace tavlor
