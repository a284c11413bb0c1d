// The plain line input: typed characters echo at the cursor, Backspace deletes, Enter ends.
// It bypasses the key reader, so F1, F2 and Esc mean nothing while it reads.
#pragma once
#include <string>

namespace tavlor {

// Reads one line from the current screen position, echoed in the current colour, and returns
// it as typed. Keys other than printable characters, Backspace and Enter are ignored, and the
// key reader's shared key texts are left as they were. The line ends at the screen's right
// edge: characters that would not fit on the row are not taken, so the screen never wraps.
std::string read_line_input();

}  // namespace tavlor
