// The program entry: runs the suite in the terminal and leaves the closing text readable on
// the normal screen after the run.
#include <cstdio>
#include <string>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "shell/startup.h"

namespace {

// The rows of the last screen that hold text, as they stood, for the normal screen.
std::string last_screen_text() {
    std::string text;
    int first = 0, last = 0;
    for (int row = 1; row <= tavlor::ScreenRows; ++row)
        if (tavlor::screen_text(row).find_first_not_of(' ') != std::string::npos) {
            if (!first) first = row;
            last = row;
        }
    for (int row = first; first && row <= last; ++row) {
        std::string line = tavlor::screen_text(row);
        line.erase(line.find_last_not_of(' ') + 1);
        text += tavlor::cp437_to_utf8(line) + "\n";
    }
    return text;
}

}  // namespace

int main() {
    std::string reason;
    if (!tavlor::terminal_open(reason)) {
        std::fprintf(stderr, "tavlor: %s\n", reason.c_str());
        return 1;
    }
    tavlor::use_back_end(tavlor::terminal_back_end());
    try {
        tavlor::run_shell();
    } catch (const tavlor::EndOfRun&) {
    } catch (...) {
        tavlor::terminal_close();
        throw;
    }
    std::string closing = last_screen_text();
    tavlor::terminal_close();
    std::fputs(closing.c_str(), stdout);
    return 0;
}
