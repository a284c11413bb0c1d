// The client and contract data dialog.
#include "kit/job_header.h"

#include "console/field_editor.h"
#include "console/screen.h"
#include "kit/error_trap.h"

namespace tavlor {
namespace {

constexpr int LabelColumn = 15;
constexpr int LabelWidth = 22;  // the colons line up in column 37
constexpr int FieldColumn = 39;
constexpr int FieldWidth = static_cast<int>(JobHeaderFieldWidth);

// Edits one answer in place, then repaints it in the colours of an accepted field.
void enter_answer(int row, std::string& answer) {
    answer = edit_field(15, 4, row, FieldColumn, FieldWidth, answer, 0, FieldContent::Text);
    show_field(11, 1, row, FieldColumn, FieldWidth, answer, 0);
}

void draw_job_header(std::string_view label) {
    draw_box(9, 29, 3, 20, 65);
    print_centred("F1 - Return to Menu                       Esc - Exit Program", "", 19);
    set_colour(11, 1);
    print_at(8, LabelColumn, "ENTER CLIENT          : ");
    print_at(11, LabelColumn, "ENTER CONTRACT NUMBER : ");
    // No program passes a label longer than 22 characters; a longer one is cut so that its
    // colon stays in column 37 with the other two.
    std::string description(label.substr(0, LabelWidth));
    description.resize(LabelWidth, ' ');
    print_at(14, LabelColumn, description + ":");
}

}  // namespace

void enter_job_header(std::string_view label) {
    run_shell_screen([label] {
        draw_job_header(label);
        enter_answer(8, JobHeader.client);
        enter_answer(11, JobHeader.contract_number);
        enter_answer(14, JobHeader.description);
    });
}

}  // namespace tavlor
