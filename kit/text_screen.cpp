// Showing a text file in its box.
#include "kit/text_screen.h"

#include "console/keys.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "console/text_viewer.h"
#include "kit/messages.h"

namespace tavlor {
namespace {

// Shows a text file by way of shared state: the name is left in TextFileName before the load, the
// lines are then read from TextLines, counted from 1, and the title passes through MessageList
// because draw_prompt_box takes it by entry.
constexpr int LastBodyRow = 21;  // the row above the box's lower divider

}  // namespace

void show_text_file(std::string_view file_name, int body_offset, bool empty_title) {
    set_colour(PromptColours);
    TextFileName = file_name;
    repeat_on_error([] { load_text_file(); });
    set_colour(PromptColours);
    MessageList[ScratchEntry] = TextLineCount > 0 ? TextLines[1] : std::string{};
    draw_prompt_box(ScratchEntry, PressAnyKeyStatus, 1, 24, measure_text_width(MessageList[TavlorTitle].size()));
    if (empty_title) MessageList[ScratchEntry].clear();
    for (int i = 2; i <= TextLineCount && i + body_offset <= LastBodyRow; ++i)
        print_at(i + body_offset, 6, TextLines[static_cast<std::size_t>(i)]);
    read_key();
    LastKeyText.clear();
}

}  // namespace tavlor
