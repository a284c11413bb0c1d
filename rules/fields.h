// What a typed entry holds and takes, for the dialogs and for tavlor-calc's options alike: its
// text without the blanks around it, and the check of a number field.
#pragma once
#include <string>
#include <string_view>

namespace tavlor {

// The text without its leading and trailing blanks, as screens show SoundLabel.
std::string trimmed(std::string_view text);

// The check of one number field, written once for the dialog that asks it and for tavlor-calc,
// which refuses the same values with `accepted` in its message. A value is taken when it is
// neither cleared nor refused.
struct NumberCheck {
    bool (*cleared)(float);     // the entry is emptied and asked again; nullptr: never
    bool (*refused)(float);     // the entry is asked again as typed
    std::string_view accepted;  // the values taken, in words ("0 to 3191.5", "any value but 0")
};
bool number_accepted(const NumberCheck& check, float value);

// The two checks many fields take their values by, each asking a refused entry again as typed:
// every value but 0, negatives too, and every value from 0 up, with no upper limit.
inline constexpr NumberCheck NonZeroCheck{nullptr, [](float v) { return v == 0; }, "any value but 0"};
inline constexpr NumberCheck ZeroOrAboveCheck{nullptr, [](float v) { return v < 0; }, "0 or above"};

}  // namespace tavlor
