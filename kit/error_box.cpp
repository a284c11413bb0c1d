// The error box and its messages.
#include "kit/error_box.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "console/keys.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "kit/messages.h"

namespace tavlor {
namespace {

// The plain colours the screen is left in when the run ends at an out-of-memory box.
constexpr ColourPair PlainColours{7, 0};

// The row of the box's body that its message lines leave free, under them.
constexpr int DetailRow = 14;

struct ErrorMessage {
    std::array<std::int16_t, 4> codes;  // unused places hold 0
    std::array<const char*, 3> lines;
    bool selection_prompt;  // entry 29 becomes the selection prompt for the screens after it
};

constexpr std::array<ErrorMessage, 6> ErrorMessages = {{
    {{OutOfMemory}, {"Out of Memory", "Press any key to exit", nullptr}, false},
    {{OutOfPaper}, {"OUT OF PAPER", "Load printer and press any", "key to continue"}, false},
    {{IllegalFunctionCall, Overflow, DivisionByZero},
     {"You have entered a value which this", "program cannot handle", "Please try again"}, true},
    {{DeviceTimeout, DeviceFault, DeviceIoError, DeviceUnavailable},
     {"PRINTER NOT AVAILABLE", "Make sure the printer is ON-LINE", "and has paper correctly loaded"}, true},
    {{DiskNotReady},
     {"DISK NOT READY", "Make sure TAVLOR diskette is properly inserted", "and press any key to continue"}, false},
    {{FileNotFound, PathFileAccessError, PathNotFound},
     {"PATH/FILE ERROR", "Make sure the TAVLOR files are ", "all located within this path"}, false},
}};

const ErrorMessage* message_for(std::int16_t code) {
    for (const auto& message : ErrorMessages)
        if (code != 0 && std::find(message.codes.begin(), message.codes.end(), code) != message.codes.end())
            return &message;
    return nullptr;
}

}  // namespace

void show_error_box() {
    const std::string detail = std::exchange(ErrorDetail, {}).substr(0, ErrorDetailWidth);
    MessageList[ScratchEntry].clear();
    const ErrorMessage* message = message_for(ErrorNumber);
    if (message && message->selection_prompt) MessageList[ScratchEntry] = MessageList[EnterSelectionStatus];
    draw_prompt_box(ErrorTitle, PressAnyKeyStatus, 7, 17, 65);
    for (int k = 0; message && k < 3; ++k)
        if (message->lines[static_cast<std::size_t>(k)])
            print_centred(message->lines[static_cast<std::size_t>(k)], "", 10 + k + 1);
    if (ErrorNumber == OutOfMemory) {
        read_key();
        set_colour(PlainColours);
        clear_screen();
        throw EndOfRun{};
    }
    if (!detail.empty()) print_centred(detail, "", DetailRow);
    sound_beep();
    read_key();
    if (!detail.empty()) print_centred(std::string(detail.size(), ' '), "", DetailRow);
}

}  // namespace tavlor
