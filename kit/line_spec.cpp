// The inside-diameter options screen and the line specification screen.
#include "kit/line_spec.h"

#include <array>

#include "console/field_editor.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Asks whether the run's inside diameters are to change and, on Y, runs an edit loop over the
// run's pipe and its sizes. Each pass redraws the picture, takes the name and roughness unless the
// fluid is a liquid, writes the summary over row 2, shows the diameters and then edits them in
// place. The edits go straight into the RunRecord, so a pass that is not confirmed offers the
// values just typed, not the earlier ones. Showing and editing both take their cells from
// place_of, which keeps them on the same spots.
constexpr std::array<const char*, 4> DiameterSources = {
    "The data sets have inside diameters of Schedule 40 pipe from 1/2 inch",
    "nominal diameter through 10 inch nominal diameter. The nominal 12 inch",
    "diameter through nominal 42 inch diameter have inside diameters which",
    "are consistent with Standard Weight or 3/8 inch wall thickness pipe.",
};

// Entries 1 to 21 of the run's sizes; entry 0 is neither shown nor edited here. A change of this
// count needs place_of changed with it.
constexpr int ScreenSizes = 21;
constexpr int DiameterWidth = 6;
constexpr int DiameterPoint = 3;  // two integer digits and three decimals
const std::string RowBlanks(47, ' ');  // clears the texts of rows 2 and 22

// Sizes 1 to 11 stand in the left column, 12 to 21 in the right one.
struct SizePlace {
    int row, label_column, field_column;
};
// Both columns start on row 7: entry 1 gives 1 + 6 and entry 12 gives 12 - 5. The left one ends on
// row 17 (entry 11), the right one on row 16 (entry 21).
SizePlace place_of(int entry) {
    return entry <= 11 ? SizePlace{entry + 6, 18, 30} : SizePlace{entry - 5, 44, 56};
}

bool has_point(const std::string& text) { return text.find('.') != std::string::npos; }

void draw_options_screen() {
    set_colour(PromptColours);
    draw_prompt_box(InsideDiameterTitle, ChangeDiametersStatus, 5, 22, 77);
    print_centred(MainMenuHint, "", 18);
    for (std::size_t i = 0; i < DiameterSources.size(); ++i)
        print_centred(DiameterSources[i], "", 10 + static_cast<int>(i));
    print_centred("THE CHANGES THAT YOU MAKE HERE WILL BE VALID FOR THIS RUN ONLY.", "", 15);
    print_centred(" AFTER YOU FINISH THIS RUN, THEY WILL DEFAULT TO ORIGINAL DATA SET VALUES.", "", 16);
}

void draw_picture() {
    // Only the load is wrapped, so a repeat does not redraw anything else. A missing file is among
    // the errors that the shell's trap rule repeats.
    repeat_on_error([] { load_screen_image("SPECSCRN.BSV"); });
    set_colour(7, 4);
    print_at(24, 1, std::string(80, ' '));
    print_at(25, 1, std::string(80, ' '));
}

// The pipe specification's name and the roughness, each typed over row 2. A roughness that reads as
// 0 keeps the one the run had. Both are kept as typed, also when blanks typed after a point carried
// an entry past its field; the summary line and the report then print them in full.
void enter_name_and_roughness(PipeSpecification& pipe) {
    std::string& spec_name = pipe.spec_name;
    std::string& roughness_text = pipe.roughness_text;
    set_colour(StatusColours);
    print_at(2, 16, "Spec Name : ");
    spec_name = edit_field(0, 7, 2, 28, static_cast<int>(SpecNameWidth), spec_name, 0, FieldContent::Text);
    set_colour(StatusColours);
    // Both questions share row 2. The name's field reaches column 46 and the next field starts in
    // column 45, so the old text has to go first; 47 blanks clear columns 16 to 62.
    print_at(2, 16, RowBlanks);
    print_at(2, 16, "Enter the ROUGHNESS FACTOR : ");
    roughness_text = edit_field(0, 7, 2, 45, static_cast<int>(RoughnessWidth), roughness_text, 0);
    // The screen edits the text and leaves pipe.Roughness alone, which is why the number can still
    // supply the text here.
    if (read_number(roughness_text) == 0) roughness_text = number_text(pipe.Roughness);
}

void show_summary(std::string& spec_name, const std::string& roughness_text) {
    set_colour(StatusColours);
    print_at(2, 16, RowBlanks);
    // Pads the run's own name, not a copy. A liquid's name is padded here too, though it never
    // went through the field.
    fill_spec_name(spec_name);
    print_centred("SPEC = " + spec_name, "   Roughness :" + roughness_text, 2);
}

void show_sizes(const PipeSizes& sizes) {
    set_colour(PromptColours);
    for (int entry = 1; entry <= ScreenSizes; ++entry) {
        const SizePlace at = place_of(entry);
        const PipeSizeEntry& size = sizes[static_cast<std::size_t>(entry)];
        print_at(at.row, at.label_column, size.label);
        std::string text = number_text(size.inside_diameter);
        if (!has_point(text)) text += ".0";
        show_field(PromptColours.foreground, PromptColours.background, at.row, at.field_column, DiameterWidth, text,
                   DiameterPoint);
    }
}

// Every diameter is asked in turn; Enter keeps it, 0 is stored as typed.
void enter_sizes(PipeSizes& sizes) {
    for (int entry = 1; entry <= ScreenSizes; ++entry) {
        const SizePlace at = place_of(entry);
        float& diameter = sizes[static_cast<std::size_t>(entry)].inside_diameter;
        std::string text = number_text(diameter);
        // The blanks fill the field's six cells: "12" becomes "12.0  ".
        if (!has_point(text)) text += ".0  ";
        std::string accepted = edit_field(FieldColours.foreground, FieldColours.background, at.row, at.field_column,
                                          DiameterWidth, text, DiameterPoint);
        // An entry that comes back empty leaves the stored diameter alone. The trimming below
        // serves only the display.
        if (!accepted.empty()) diameter = read_number(accepted);
        accepted = trimmed(accepted);
        show_field(PromptColours.foreground, PromptColours.background, at.row, at.field_column, DiameterWidth,
                   accepted, DiameterPoint);
    }
}

bool confirmed(std::string& answer) {
    set_colour(StatusColours);
    // The 35 characters of the "Type in the new ID" line would show on both sides of the 27 of
    // this question.
    print_centred(RowBlanks, "", 22);
    print_centred("Is the above correct (Y/N)?", "", 22);
    ask_answer_once({22, 54, 1}, answer);
    return answered_yes(answer);
}

}  // namespace

void fill_spec_name(std::string& spec_name) {
    // Without the test, resize would cut a longer name to 19 characters.
    if (spec_name.size() < SpecNameWidth) spec_name.resize(SpecNameWidth, ' ');
}

void edit_line_spec(RunRecord& run) {
    PipeSpecification& pipe = run.pipe;
    // Filled in before the loop because a liquid skips the entry step, yet its summary shows both
    // texts.
    if (pipe.spec_name.empty()) pipe.spec_name = DefaultSpecName;
    if (pipe.roughness_text.empty()) pipe.roughness_text = number_text(pipe.Roughness);
    do {
        draw_picture();
        if (pipe.FluidKind != Fluid::Liquid) enter_name_and_roughness(pipe);
        show_summary(pipe.spec_name, pipe.roughness_text);
        set_colour(StatusColours);
        print_centred("Type in the new ID or Press <ENTER>", "", 22);
        show_sizes(run.sizes);
        enter_sizes(run.sizes);
    } while (!confirmed(run.line_spec_answer));
}

void ask_inside_diameter_options(RunRecord& run) {
    // The shell's trap stays in force through edit_line_spec as well. An error in either screen
    // ends in RestartShell, so it does not come back to the calling program.
    run_shell_screen([&run] {
        draw_options_screen();
        std::string answer;
        ask_yes_no({21, 63, 1}, answer, YesNoTaken::YesOrNo, RefusedAnswer::AsTyped);
        show_field(StatusColours.foreground, StatusColours.background, 21, 63, 1, answer, 0);
        pause_seconds();
        if (answer == "Y") edit_line_spec(run);
    });
}

}  // namespace tavlor
