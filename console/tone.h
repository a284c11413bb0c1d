// One note as the speaker plays it: what the tone strings are parsed into and what every
// back end plays.
#pragma once

namespace tavlor {

struct Tone {
    double frequency;  // hertz; 0 for a rest
    double seconds;
};

}  // namespace tavlor
