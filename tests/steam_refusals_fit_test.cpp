// Every refusal the IF97 steam model can give, as KELVIRAN's and KELSUMO's dialogs show it
// under the refused field: the whole message on its one row inside the box, the frame whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_quantities.h"
#include "kit/run.h"
#include "programs/kelviran_input.h"
#include "rules/format.h"
#include "scenario.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

// A refusal of the pressure or of the temperature, and a state that gives it.
struct Refusal {
    std::string text;
    float P, t;
    bool of_pressure;
};

// The model's refusals over the pressures a dialog takes and temperatures above 0 (below 0
// the words are those of the saturation line again), one of each kind (its words with the
// numbers left out), each the longest of its kind.
std::vector<Refusal> longest_refusals() {
    std::map<std::string, Refusal> kinds;
    auto note = [&](const std::optional<std::string>& text, float P, float t, bool of_pressure) {
        if (!text) return;
        std::string words = *text;
        words.erase(std::remove_if(words.begin(), words.end(), [](unsigned char c) { return std::isdigit(c); }),
                    words.end());
        const auto [at, added] = kinds.try_emplace(words, Refusal{*text, P, t, of_pressure});
        if (!added && text->size() > at->second.text.size()) at->second = {*text, P, t, of_pressure};
    };
    for (float P = 0; P <= 20000; P += 12.5f) {
        if (const std::optional<std::string> refused = steam_pressure_refusal(SteamModel::If97, P)) {
            note(refused, P, 1000, true);
            continue;
        }
        for (float t = 2.5f; t <= 5000; t += 2.5f) note(steam_temperature_refusal(SteamModel::If97, P, t), P, t, false);
    }
    std::vector<Refusal> longest;
    for (const auto& [words, refusal] : kinds) longest.push_back(refusal);
    return longest;
}

std::string number(float value) { return format_free(value); }

class SteamRefusalsFit : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        load_message_list(false);
    }
    // The refusal's row as the dialog shows it, checked before the next key is read.
    void expect_inside_the_box(const Refusal& r, int row, std::size_t key, const char* dialog) {
        Headless.before_key[key] = [&r, row, dialog] {
            SCOPED_TRACE(testing::Message() << dialog << " at " << r.P << " psig " << r.t << " F");
            const std::string message = r.text + ". Please try again";
            const std::string shown = text_at(row, 1, 80);
            const std::size_t at = shown.find(message);
            ASSERT_NE(at, std::string::npos) << shown;
            EXPECT_EQ(text_at(row, 2, 1), "\xBA") << "the left frame";
            EXPECT_EQ(text_at(row, 77, 1), "\xBA") << "the right frame";
            EXPECT_GE(at + 1, 3u) << shown;
            EXPECT_LE(at + message.size(), 76u) << shown;
        };
    }
};

TEST_F(SteamRefusalsFit, EveryIf97RefusalFitsInsideItsDialogBox) {
    const std::vector<Refusal> refusals = longest_refusals();
    // The pressure limit, the temperature limit, region 5's pressure limit, the critical
    // pressure's and the saturation line's.
    ASSERT_EQ(refusals.size(), 5u);
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        // KELVIRAN: the pressure's message on row 10, the temperature's on row 13.
        RunRecord run;
        run.steam_model = SteamModel::If97;
        std::vector<std::string> keys = script({typed(number(r.P)), {Enter}});
        if (!r.of_pressure) keys = script({keys, typed(number(r.t)), {Enter}});
        const std::size_t refused = keys.size();
        keys = script({keys, r.of_pressure ? script({typed("125"), {Enter}, typed("500"), {Enter}})
                                          : script({typed("1000"), {Enter}}),
                       typed(".75"), {Enter}});
        headless_start(keys);
        expect_inside_the_box(r, r.of_pressure ? 10 : 13, refused, "KELVIRAN");
        ask_steam_table_input(run);
        EXPECT_EQ(Headless.keys_read, keys.size());

        // KELSUMO, where its own checks take the state: the temperature's message on row 10
        // (its pressure field takes nothing up to 3191.5 psig that the model refuses).
        const SteamLineQuantityTable& line = SteamLineQuantities;
        if (r.of_pressure || !number_accepted(line.initial_pressure.check, r.P) ||
            !number_accepted(line.temperature.check, r.t))
            continue;
        RunRecord line_run;
        line_run.steam_model = SteamModel::If97;
        keys = script({typed(number(r.P)), {Enter}, typed(number(r.t)), {Enter}});
        const std::size_t refused_here = keys.size();
        keys = script({keys, typed("1000"), {Enter}, typed("3000"), {Enter}, typed("100"), {Enter}, typed("5"),
                       {Enter}, typed("2.067"), {Enter}, {"Y", Enter}});
        headless_start(keys);
        expect_inside_the_box(r, 10, refused_here, "KELSUMO");
        ask_steam_line_input(line_run, 2);
        EXPECT_EQ(Headless.keys_read, keys.size());
    }
}

}  // namespace
