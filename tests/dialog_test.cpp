// The shared dialog idioms: the numbered choice (rounding halves to the even neighbour, and
// what each rule does with a number outside the list), the Y/N family and the number field.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/dialog.h"
#include "rules/fields.h"
#include "rules/quantity.h"
#include "scenario.h"
#include "tests/support/headless.h"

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

// ---- The Y/N family ----

struct YesNoCase {
    std::vector<std::string> answers;  // each typed into the two-cell field, which ends when full
    bool in_dialog;
    YesNoTaken taken;
    RefusedAnswer refused;
    const char* offered_again;  // the text kept after the first answer, when it is refused
    const char* kept;           // the text kept at the end
};

// An answer typed into a two-cell field: Enter ends it unless it fills the field.
std::vector<std::string> answer_keys(const std::string& answer) {
    return answer.size() < 2 ? script({typed(answer), {Enter}}) : typed(answer);
}

TEST(AskYesNo, TakesWhatTheQuestionTakesAndKeepsCapitals) {
    using T = YesNoTaken;
    using R = RefusedAnswer;
    const YesNoCase cases[] = {
        {{"y"}, false, T::YesOrNo, R::InCapitals, nullptr, "Y"},
        {{"N"}, false, T::YesOrNo, R::AsTyped, nullptr, "N"},
        {{"x", "y"}, false, T::YesOrNo, R::InCapitals, "X", "Y"},
        {{"x", "n"}, false, T::YesOrNo, R::AsTyped, "x", "N"},
        {{"yn", "y"}, false, T::YesOrNo, R::InCapitals, "YN", "Y"},
        {{"", "n"}, false, T::YesOrNo, R::InCapitals, "", "N"},
        {{"yn"}, false, T::PartOfYesNo, R::AsTyped, nullptr, "YN"},
        {{""}, false, T::PartOfYesNo, R::AsTyped, nullptr, ""},
        {{"ny", "n"}, false, T::PartOfYesNo, R::AsTyped, "ny", "N"},
        {{"ny", "y"}, true, T::PartOfYesNo, R::InCapitals, "NY", "Y"},
    };
    for (const YesNoCase& c : cases) {
        SCOPED_TRACE(c.answers.front() + (c.answers.size() > 1 ? " then " + c.answers.back() : std::string()));
        std::vector<std::string> keys;
        std::size_t second = 0;
        for (const std::string& a : c.answers) {
            if (!keys.empty()) second = keys.size();
            keys = script({keys, answer_keys(a)});
        }
        headless_start(keys);
        std::string answer;
        std::string offered;
        if (second != 0) Headless.before_key[second] = [&] { offered = answer; };
        ask_yes_no({12, 40, 2, c.in_dialog}, answer, c.taken, c.refused);
        EXPECT_EQ(Headless.keys_read, keys.size());
        if (c.offered_again) {
            EXPECT_EQ(offered, c.offered_again);
        }
        EXPECT_EQ(answer, c.kept);
        // A dialog's answer is shown again in the prompt colours; a status row's stays as typed.
        EXPECT_EQ(colour_at(12, 40), c.in_dialog ? (Colour{11, 1}) : (Colour{14, 0}));
    }
}

TEST(AskYesNo, AQuestionAnsweredOnceKeepsWhatWasTyped) {
    for (const char* typed_answer : {"y", "Y", "n", "ye", ""}) {
        SCOPED_TRACE(typed_answer);
        headless_start(answer_keys(typed_answer));
        std::string answer;
        ask_answer_once({22, 55, 2}, answer);
        EXPECT_EQ(answer, typed_answer);
        EXPECT_EQ(answered_yes(answer), answer == "y" || answer == "Y");
        EXPECT_EQ(answered_no(answer), answer == "n");
    }
}

TEST(AskYesNo, ALineAnswerIsReadAtTheCursor) {
    headless_start({"n", Enter});
    locate(17, 61);
    std::string answer = "Y";
    read_line_answer(answer);
    EXPECT_EQ(answer, "n");
    EXPECT_TRUE(answered_no(answer));
    EXPECT_EQ(text_at(17, 61, 1), "n");
}

// ---- The number field ----

const NumberCheck PositiveCheck{[](float v) { return v < 0; }, [](float v) { return v == 0; }, "above 0"};

TEST(AskNumber, ARefusalIsToldAndAskedAgainAsTyped) {
    const std::vector<std::string> keys = script({typed("0"), {Enter}, typed("5"), {Enter}});
    headless_start(keys);
    std::string text;
    std::string offered;
    Headless.before_key[2] = [&] { offered = text; };
    std::vector<float> told;
    const std::optional<float> value = ask_number({9, 64, 10}, text, PositiveCheck, [&](float v) {
        told.push_back(v);
        return true;
    });
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 5.0f);
    EXPECT_EQ(offered, "0");
    EXPECT_EQ(told, std::vector<float>{0.0f});
    EXPECT_EQ(text_at(9, 64, 1), "5");
    EXPECT_EQ(colour_at(9, 64), (Colour{11, 1}));
}

TEST(AskNumber, ATellingThatEndsTheAskingLeavesNoValue) {
    headless_start(script({typed("0"), {Enter}}));
    std::string text;
    EXPECT_FALSE(ask_number(11, text, PositiveCheck, [](float) { return false; }));
    EXPECT_EQ(Headless.keys_read, 2u);
}

TEST(AskNumber, AClearedEntryIsAskedAgainEmptyWithoutATelling) {
    const std::vector<std::string> keys = script({typed("-1"), {Enter}, typed("3"), {Enter}});
    headless_start(keys);
    std::string text;
    std::string offered = "unset";
    Headless.before_key[3] = [&] { offered = text; };
    int told = 0;
    const std::optional<float> value = ask_number(7, text, PositiveCheck, [&](float) { return ++told, true; });
    EXPECT_EQ(value, std::optional<float>(3.0f));
    EXPECT_EQ(offered, "");
    EXPECT_EQ(told, 0);
    // Without a telling, a refused value is asked again in silence.
    headless_start(script({typed("0"), {Enter}, typed("2"), {Enter}}));
    EXPECT_EQ(ask_number(NumberField(7), text, PositiveCheck), 2.0f);
}


// The prompted quantities of the entries below, each taken above 0 in a field of the usual width.
const Quantity First{.name = "first", .unit = units::None, .check = PositiveCheck, .prompt = "FIRST",
                     .width = NumberFieldWidth};
const Quantity Second{.name = "second", .unit = units::None, .check = PositiveCheck, .prompt = "SECOND",
                      .width = NumberFieldWidth};
const Quantity Only{.name = "only", .unit = units::None, .check = PositiveCheck, .prompt = "ONLY",
                    .width = NumberFieldWidth};

// Each entry's prompt is centred on its row, its field is on the row below, and its value is
// stored before the next entry is asked.
TEST(AskNumber, EntriesFollowEachOtherDownTheDialog) {
    const std::vector<std::string> keys = script({typed("2"), {Enter}, typed("7"), {Enter}});
    headless_start(keys);
    FieldTexts fields;
    float first = 0, second = 0;
    float first_when_second_asked = 0;
    Headless.before_key[2] = [&] { first_when_second_asked = first; };
    ask_number_entries(fields, 6, {{First, first}, {Second, second}});
    EXPECT_EQ(first_when_second_asked, 2.0f);
    EXPECT_EQ(second, 7.0f);
    EXPECT_EQ(text_at(6, 37, 5), "FIRST");
    EXPECT_EQ(text_at(9, 37, 6), "SECOND");
    EXPECT_EQ(text_at(7, NumberFieldColumn, 1), "2");
    EXPECT_EQ(text_at(10, NumberFieldColumn, 1), "7");
}

// A value the check takes but the model refuses is told under its field with the model's
// reason, and asked again; the reason is blanked once the field is typed again, and the
// refusal may read an entry taken before it.
TEST(AskNumber, AnEntryTheModelRefusesIsToldUnderItsFieldAndAskedAgain) {
    const std::vector<std::string> keys = script({typed("2"), {Enter}, typed("1"), {Enter}, typed("3"), {Enter}});
    headless_start(keys);
    FieldTexts fields;
    float first = 0, second = 0;
    const std::string told = "Below the first. Please try again";
    std::string shown, offered;
    Colour shown_colour{};
    Headless.before_key[4] = [&] {
        shown = trimmed(screen_text(11));
        shown_colour = colour_at(11, static_cast<int>(screen_text(11).find('B')) + 1);
        offered = fields[&Second];
    };
    const ModelRefusal below_first = [&first](float v) -> std::optional<std::string> {
        if (v < first) return "Below the first";
        return std::nullopt;
    };
    ask_number_entries(fields, 6, {{First, first}, {Second, second, below_first}});
    EXPECT_EQ(shown, told);
    EXPECT_EQ(shown_colour, (Colour{14, 1}));
    EXPECT_EQ(offered, "1");
    EXPECT_EQ(second, 3.0f);
    EXPECT_EQ(trimmed(screen_text(11)), "");
    EXPECT_EQ(text_at(9, 37, 6), "SECOND");
}

// A model that refuses nothing never writes the row under the field.
TEST(AskNumber, AModelThatRefusesNothingLeavesTheRowUnderTheField) {
    headless_start(script({typed("4"), {Enter}}));
    set_colour(7, 0);
    print_at(12, 1, "UNDER");
    FieldTexts fields;
    float value = 0;
    const ModelRefusal takes_all = [](float) { return std::optional<std::string>{}; };
    ask_number_entries(fields, 10, {{Only, value, takes_all}});
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(text_at(12, 1, 5), "UNDER");
    EXPECT_EQ(colour_at(12, 1), (Colour{7, 0}));
}

}  // namespace
