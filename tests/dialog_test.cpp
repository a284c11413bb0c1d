// The numbered choice of the shared dialog idioms: rounding halves to the even neighbour, and
// what each rule does with a number outside the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless.h"
#include "scenario.h"
#include "kit/dialog.h"

using namespace tavlor;
using namespace scenario;

namespace {

struct ChoiceCase {
    const char* typed;
    int last;
    RefusedChoice rule;
    int choice;  // 0: refused
    const char* text_after;
};

// Each text is typed into a field of width 5 and ended with Enter; a refused one is followed
// by 1 and Enter so that the choice ends.
TEST(AskChoice, RoundsAndRefuses) {
    const ChoiceCase cases[] = {
        {"2", 14, RefusedChoice::Kept, 2, "2"},
        {"2.4", 14, RefusedChoice::Kept, 2, "2.4"},
        {"14.4", 14, RefusedChoice::Kept, 14, "14.4"},
        {"14.5", 14, RefusedChoice::Kept, 14, "14.5"},
        {"13.5", 14, RefusedChoice::Kept, 14, "13.5"},
        {".6", 14, RefusedChoice::Kept, 1, ".6"},
        {"0.5", 14, RefusedChoice::Kept, 0, "0.5"},
        {"0.4", 14, RefusedChoice::Kept, 0, "0.4"},
        {"14.6", 14, RefusedChoice::Kept, 0, "14.6"},
        {"1e9", 14, RefusedChoice::Kept, 0, "1e9"},
        {"", 14, RefusedChoice::Kept, 0, ""},
        {"9.6", 10, RefusedChoice::Blanked, 10, "9.6"},
        {"2.5", 10, RefusedChoice::Blanked, 2, "2.5"},
        {"3.5", 10, RefusedChoice::Blanked, 4, "3.5"},
        {"10", 10, RefusedChoice::Blanked, 10, "10"},
        {"0.9", 10, RefusedChoice::Blanked, 0, "     "},
        {"10.1", 10, RefusedChoice::Blanked, 0, "     "},
        {"11", 10, RefusedChoice::Blanked, 0, "     "},
        {"-3", 10, RefusedChoice::Blanked, 0, "     "},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> keys = script({typed(c.typed), {Enter}});
        if (c.choice == 0) keys = script({keys, {"1", Enter}});
        headless_start(keys);
        std::string text;
        std::string after_first;
        Headless.before_key[keys.size() - 2] = [&] { after_first = text; };
        const std::int16_t choice = ask_choice(10, 20, 5, text, c.last, c.rule);
        EXPECT_EQ(choice, c.choice == 0 ? 1 : c.choice);
        EXPECT_EQ(Headless.keys_read, keys.size());
        if (c.choice == 0) {
            EXPECT_EQ(after_first, c.text_after);
        } else {
            EXPECT_EQ(text, c.text_after);
        }
    }
}

}  // namespace
