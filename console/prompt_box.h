// The boxed screen most screens start with: the box with its title and status texts, left in
// the prompt colours for the texts the screen writes inside it.
#pragma once
#include "console/screen.h"

namespace tavlor {

// Clears the screen, draws the box as draw_box does and sets PromptColours.
void draw_prompt_box(MessageEntry title, MessageEntry status, int top, int bottom, int width);

}  // namespace tavlor
