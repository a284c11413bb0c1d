// Job header scenarios: the dialog's layout and colours, empty first answers, defaults kept
// by Enter on a second run, full fields ending by themselves, F1 and Esc.
#include <gtest/gtest.h>

#include <string>

#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "tests/scenario.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using scenario::Colour;
using scenario::Enter;

namespace {

// Screen rows of the three entry fields: client, contract number and description. On each row a
// 22-cell label starts at column 15, so its colon falls at 15 + 22 = 37, and the entry begins at
// column 39.
constexpr int FieldRows[] = {8, 11, 14};

// GoogleTest builds a new fixture for each test, so the record starts fresh there, but it survives
// repeated start calls within one test. That is how a second run sees the first run's answers.
struct JobHeaderDialog : scenario::SuiteTest {
    JobHeaderRecord job;  // the run's, which the dialog fills
    // Gives the dialog its whole key script. When the script runs out while the dialog still wants
    // a key, ScriptExhausted is thrown and the screen stays as it stood at that moment, which lets
    // a test inspect a half-finished dialog.
    void start(const std::vector<std::string>& keys) {
        headless_start(keys);
        load_message_list(true);
    }
};

}  // namespace

TEST_F(JobHeaderDialog, LayoutAndColours) {
    start({});
    EXPECT_THROW(enter_job_header(job, "DESCRIBE SYSTEM"), ScriptExhausted);
    // The box of width 65 spans columns 8 to 72, rows 3 to 20.
    EXPECT_EQ(cell_at(3, 8).ch, 0xC9);
    EXPECT_EQ(cell_at(20, 72).ch, 0xBC);
    EXPECT_EQ(scenario::text_at(4, 15, 50), " C L I E N T   A N D   C O N T R A C T   D A T A  ");
    EXPECT_EQ(scenario::colour_at(4, 15), (Colour{14, 0}));
    const std::string hint = "F1 - Return to Menu                       Esc - Exit Program";
    EXPECT_EQ(scenario::text_at(19, 10, 61), hint + " ");
    EXPECT_EQ(scenario::colour_at(19, 10), (Colour{14, 0}));

    EXPECT_EQ(scenario::text_at(8, 15, 24), "ENTER CLIENT          : ");
    EXPECT_EQ(scenario::text_at(11, 15, 24), "ENTER CONTRACT NUMBER : ");
    EXPECT_EQ(scenario::text_at(14, 15, 24), "DESCRIBE SYSTEM       : ");  // the blank after ":" is the body's
    for (int row : FieldRows) {
        EXPECT_EQ(cell_at(row, 37).ch, ':') << row;
        EXPECT_EQ(scenario::colour_at(row, 15), (Colour{11, 1})) << row;
        EXPECT_EQ(scenario::colour_at(row, 37), (Colour{11, 1})) << row;
    }
    // The client field is being edited: empty, marked in its first cell.
    EXPECT_EQ(cell_at(8, 39).ch, 22);
    // The first cell of the active field has its own colour. The plain field colour runs on to
    // column 70 and column 71 is body again, so the field is 32 cells wide (39 to 70).
    EXPECT_EQ(scenario::colour_at(8, 39), (Colour{31, 4}));
    EXPECT_EQ(scenario::colour_at(8, 40), (Colour{15, 4}));
    EXPECT_EQ(scenario::colour_at(8, 70), (Colour{15, 4}));
    EXPECT_EQ(scenario::colour_at(8, 71), (Colour{11, 1}));
    // The other two fields are not drawn before their turn.
    EXPECT_EQ(scenario::colour_at(11, 39), (Colour{11, 1}));
    EXPECT_EQ(RunningTrap, &Tavlor.trap);
}

TEST_F(JobHeaderDialog, FirstRunAcceptsEmptyAnswers) {
    // One Enter accepts the empty client, so the script runs out in the contract number field.
    start({Enter});
    EXPECT_THROW(enter_job_header(job, "DESCRIBE STEAM LINE"), ScriptExhausted);
    EXPECT_EQ(scenario::text_at(8, 39, 33), std::string(33, ' '));
    EXPECT_EQ(scenario::colour_at(8, 39), (Colour{11, 1}));
    EXPECT_EQ(cell_at(11, 39).ch, 22);
    EXPECT_EQ(scenario::colour_at(11, 39), (Colour{31, 4}));

    start({Enter, Enter, Enter});
    // A trap other than the one the layout test finds, so the check after the dialog can tell that
    // the caller's own trap is in force again.
    RunningTrap = &Kelviran.trap;
    enter_job_header(job, "DESCRIBE STEAM LINE");
    EXPECT_EQ(job.client, "");
    EXPECT_EQ(job.contract_number, "");
    EXPECT_EQ(job.description, "");
    EXPECT_EQ(cell_at(14, 39).ch, ' ');
    EXPECT_EQ(scenario::colour_at(14, 39), (Colour{11, 1}));
    EXPECT_EQ(RunningTrap, &Kelviran.trap);  // the program's trap is back after the dialog
}

TEST_F(JobHeaderDialog, SecondRunOffersTheFirstRunsAnswers) {
    start(scenario::script({scenario::typed("Acme Pulp"), {Enter}, scenario::typed("88-1042"), {Enter},
                            scenario::typed("MAIN HEADER."), {Enter}}));
    enter_job_header(job, "DESCRIBE STEAM SYSTEM");
    EXPECT_EQ(job.client, "Acme Pulp");
    EXPECT_EQ(job.contract_number, "88-1042");
    EXPECT_EQ(job.description, "MAIN HEADER.");
    EXPECT_EQ(scenario::text_at(14, 15, 23), "DESCRIBE STEAM SYSTEM :");

    // No keys this time: the dialog stops in the client field with the stored answer on show,
    // before anything could change it.
    start({});
    EXPECT_THROW(enter_job_header(job, "DESCRIBE GAS SYSTEM"), ScriptExhausted);
    EXPECT_EQ(scenario::text_at(8, 39, 33), "Acme Pulp" + std::string(24, ' '));
    EXPECT_EQ(scenario::colour_at(8, 39), (Colour{31, 4}));

    // Enter alone must keep each stored answer, the description too, although its label now
    // differs from the first run's.
    start({Enter, Enter, Enter});
    enter_job_header(job, "DESCRIBE GAS SYSTEM");
    EXPECT_EQ(job.client, "Acme Pulp");
    EXPECT_EQ(job.contract_number, "88-1042");
    EXPECT_EQ(job.description, "MAIN HEADER.");
    EXPECT_EQ(scenario::text_at(8, 39, 32), "Acme Pulp" + std::string(23, ' '));
    EXPECT_EQ(scenario::text_at(11, 39, 32), "88-1042" + std::string(25, ' '));
    EXPECT_EQ(scenario::text_at(14, 39, 32), "MAIN HEADER." + std::string(20, ' '));
    for (int row : FieldRows) EXPECT_EQ(scenario::colour_at(row, 39), (Colour{11, 1})) << row;
}

TEST_F(JobHeaderDialog, ThirtyTwoCharactersEndAFieldByThemselves) {
    const std::string client = "NORTHERN KRAFT PULP AND PAPER CO";
    ASSERT_EQ(client.size(), 32u);
    job.description = "OLD";
    // No Enter follows the client. If the full field waited for one, the contract number would not
    // come out as "C-7". The two Enters end "C-7" and accept the description already stored.
    start(scenario::script({scenario::typed(client), scenario::typed("C-7"), {Enter, Enter}}));
    enter_job_header(job, "DESCRIBE STOCK LINE");
    EXPECT_EQ(job.client, client);
    EXPECT_EQ(job.contract_number, "C-7");
    EXPECT_EQ(job.description, "OLD");
    EXPECT_EQ(scenario::text_at(8, 39, 33), client + " ");
}

TEST_F(JobHeaderDialog, LabelLongerThan22IsCutToKeepTheColon) {
    start({});
    EXPECT_THROW(enter_job_header(job, "DESCRIBE THE WHOLE STEAM SYSTEM"), ScriptExhausted);
    // The 31-character label is cut to its first 22, "DESCRIBE THE WHOLE STE", so the colon stays
    // at column 37.
    EXPECT_EQ(scenario::text_at(14, 15, 24), "DESCRIBE THE WHOLE STE: ");
}

TEST_F(JobHeaderDialog, F1KeepsTheAnswersAlreadyAccepted) {
    // F1 arrives while "12" is typed but not yet accepted. The client, ended by Enter, is already
    // in the record, while the contract number keeps its earlier value: answers are stored field
    // by field, not together at the end.
    start(scenario::script({scenario::typed("CLIENT A"), {Enter}, scenario::typed("12"), {scenario::F1}}));
    F1Enabled = true;
    job.contract_number = "OLD";
    EXPECT_THROW(enter_job_header(job, "DESCRIBE SYSTEM"), ReturnToMenu);
    EXPECT_EQ(job.client, "CLIENT A");
    EXPECT_EQ(job.contract_number, "OLD");
}

TEST_F(JobHeaderDialog, EscEndsTheRun) {
    start({"x", scenario::Esc});
    EXPECT_THROW(enter_job_header(job, "DESCRIBE SYSTEM"), EndOfRun);
    EXPECT_EQ(job.client, "");
    // Neither the field's colours nor the body's: the dialog no longer shows in this cell once Esc
    // has ended the run.
    EXPECT_EQ(scenario::colour_at(8, 39), (Colour{7, 0}));
}
