// The boxed screen left in the prompt colours.
#include "console/prompt_box.h"

#include <cstdint>

namespace tavlor {

void draw_prompt_box(MessageEntry title, MessageEntry status, int top, int bottom, int width) {
    draw_box(title, status, top, static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(width));
    set_colour(PromptColours);
}

}  // namespace tavlor
