// The client and contract data dialog.
#include "kit/job_header.h"

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/error_trap.h"
#include "kit/messages.h"

namespace tavlor {
namespace {

constexpr int LabelColumn = 15;
constexpr int LabelWidth = 22;  // the colons line up in column 37
constexpr int FieldColumn = 39;
constexpr int FieldWidth = static_cast<int>(JobHeaderFieldWidth);

void enter_answer(int row, std::string& answer) { enter_field(row, FieldColumn, FieldWidth, answer, FieldContent::Text); }

void draw_job_header(std::string_view label) {
    draw_dialog(ClientContractTitle, 3, 20, 65, 19);
    print_at(8, LabelColumn, "ENTER CLIENT          : ");
    print_at(11, LabelColumn, "ENTER CONTRACT NUMBER : ");
    // No program passes a label longer than 22 characters; a longer one is cut so that its
    // colon stays in column 37 with the other two.
    std::string description(label.substr(0, LabelWidth));
    description.resize(LabelWidth, ' ');
    print_at(14, LabelColumn, description + ":");
}

}  // namespace

void enter_job_header(JobHeaderRecord& job, std::string_view label) {
    run_shell_screen([&job, label] {
        draw_job_header(label);
        enter_answer(8, job.client);
        enter_answer(11, job.contract_number);
        enter_answer(14, job.description);
    });
}

}  // namespace tavlor
