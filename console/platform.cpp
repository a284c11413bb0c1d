// Forwarding to the chosen back end; the headless one until the terminal is opened, so that
// nothing reaches a real device by accident.
#include "console/platform.h"

#include "console/headless.h"

namespace tavlor {
namespace {

PlatformBackEnd Chosen = headless_back_end();

}  // namespace

void use_back_end(const PlatformBackEnd& back_end) { Chosen = back_end; }

void platform_hide_cursor() { Chosen.hide_cursor(); }
std::string platform_next_key() { return Chosen.next_key(); }
void platform_wait(int milliseconds) { Chosen.wait(milliseconds); }
void platform_bell() { Chosen.bell(); }
void platform_play(const std::vector<Tone>& notes) { Chosen.play(notes); }
void platform_silence() { Chosen.silence(); }
void platform_print(std::string_view piece, std::size_t& through) { Chosen.print(piece, through); }
void platform_finish_report() { Chosen.finish_report(); }
void platform_abandon_report() { Chosen.abandon_report(); }

}  // namespace tavlor
