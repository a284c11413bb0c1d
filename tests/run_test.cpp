// The run's record from run to run: what the menu carries over to the next program and what it
// empties, so that the line specification screen's changes last one run.
#include <gtest/gtest.h>

#include <ctime>

#include "engineering/pipe_tables.h"
#include "engineering/steam_model.h"
#include "kit/program.h"
#include "kit/run.h"
#include "rules/quantity.h"

using namespace tavlor;

namespace {

// Passes a filled run record through run_from_menu and checks field by field what survives, then
// checks the record suite_run makes for a fresh start. Typed entries are keyed by the address of a
// Quantity, so these two constants serve as keys, and only emptied_by_menu decides which entry is
// dropped.
constexpr Quantity KeptField{.name = "kept", .unit = units::None};
constexpr Quantity MenuEmptiedField{.name = "emptied", .unit = units::None, .emptied_by_menu = true};

TEST(RunRecord, TheMenuCarriesTheRunOverAndEmptiesTheLineSpecification) {
    RunRecord last;
    last.program = &Kelviran;
    last.job = {"Acme Pulp", "88-1042", "MAIN HEADER"};
    // Goes over in part: the two texts come back empty and the fluid as Any, while the number
    // 0.0002 stays.
    last.pipe = {"MILL SPEC          ", ".0002", 0.0002f, Fluid::Liquid};
    last.sizes[10] = {"6", 6.5f};
    last.fields[&KeptField] = "125";
    last.fields[&MenuEmptiedField] = "1";
    last.line_spec_answer = 'Y';
    last.steam_model = SteamModel::If97;
    last.report_date = std::tm{};

    const RunRecord next = run_from_menu(last);
    EXPECT_EQ(next.job.client, "Acme Pulp") << "the job header goes from program to program";
    EXPECT_EQ(next.job.contract_number, "88-1042");
    EXPECT_EQ(next.job.description, "MAIN HEADER");
    EXPECT_EQ(next.fields.at(&KeptField), "125") << "a field offers its last entry for the whole run of the suite";
    // The key itself must be gone; an entry left with an empty text would fail here.
    EXPECT_FALSE(next.fields.contains(&MenuEmptiedField)) << "a field its quantity has the menu empty";
    EXPECT_EQ(next.line_spec_answer, "Y");
    EXPECT_EQ(next.steam_model, SteamModel::If97);
    EXPECT_TRUE(next.report_date.has_value());
    EXPECT_EQ(next.sizes[10].inside_diameter, 6.5f) << "each program fills its sizes itself";
    EXPECT_EQ(next.pipe.spec_name, "");
    EXPECT_EQ(next.pipe.roughness_text, "");
    EXPECT_EQ(next.pipe.FluidKind, Fluid::Any);
    EXPECT_EQ(next.pipe.Roughness, 0.0002f) << "each program that uses it sets it at its start";
}

TEST(RunRecord, TheSuiteStartsWithNothingTypedAndTheSettingsSteamModel) {
    // Must stand before suite_run, which takes the model in force; the guard has a name so that it
    // lives to the end of the test.
    const ScopedSteamModel model(SteamModel::If97);
    const RunRecord first = suite_run();
    EXPECT_EQ(first.program, &Tavlor);
    EXPECT_EQ(first.job.client, "");
    EXPECT_TRUE(first.fields.empty());
    EXPECT_EQ(first.line_spec_answer, "");
    EXPECT_EQ(first.steam_model, SteamModel::If97);
    EXPECT_FALSE(first.report_date.has_value());
}

}  // namespace
