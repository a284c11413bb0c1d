// KELSUMO's screens around the calculation: the progress box, the oversize warning that can
// re-run the program, and the ready-to-print screen that offers printing, with a warning line
// for each raised flag.
#pragma once

#include "kit/run.h"
#include "programs/kelsumo_calculation.h"

namespace tavlor {

// Shown while the line is sized and marched.
void show_progress_box();

enum class OversizeAnswer { Continue, ReRun };

// The estimate D needs a pipe larger than any on file: the bell, the warning with Pmin and D,
// and one key. R (either case) asks for a re-run; any other key continues the march.
OversizeAnswer show_oversize_warning(float Pmin, float D);

// The ready-to-print screen with a line for each raised flag, each with two bells, and the
// run's steam model when it is IF97; returns when P (either case) is pressed. F1 and Esc keep
// their meaning.
void offer_steam_line_printing(const RunRecord& run, const RunFlags& flags);

}  // namespace tavlor
