// KELMOSA2's report, and its chart page.
#include "programs/kelmosa2_report.h"

#include <string_view>
#include <vector>

#include "console/printer.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "rules/errors.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// The program's name as the report writes it: "<KELMOSA2>".
std::string bracketed_name(const RunRecord& run) { return "<" + std::string(run.program->name) + ">"; }

// Builds the lines down to the velocity head without printing them; each item pairs a column with
// its text, and an empty entry is a blank line. It computes nothing, so the results must already
// be in the friction run.
std::vector<ReportLine> report_head(const RunRecord& run, const StockFrictionRun& friction) {
    // Confirmed input is mostly written free-form, the results through pictures. The spaces after
    // the equals sign make up for the picture's width: two before "###.#" and three before "##.#"
    // both come to seven characters, so the decimal points of the results line up. A wider picture
    // needs one space less in its label.
    return {
        {{7, "THE SOFTWARE USED WAS " + bracketed_name(run) + " - VERSION " + std::string(run.program->version) +
                 " FROM " + std::string(ReportShortCreditText)}},
        {{6, std::string(ReportCreditText)}},
        {{5, std::string(73, '+')}},
        {{33, date_text(run.report_date)}},
        {},
        {{5, "CLIENT  :  " + run.job.client}},
        {{5, "CONTRACT:  " + run.job.contract_number}},
        {},
        {{5, "PROBLEM DESCRIPTION:  " + run.job.description}},
        {{5, std::string(72, '+')}},
        {},
        {},
        {{31, "C R I T E R I A"}},
        {{31, "+++++++++++++++"}},
        {},
        {{12, std::string(friction.coefficients.description)}},
        {},
        {{12, "PIPING MATERIAL USED WAS " + std::string(friction.material_name)}},
        {},
        {{12, "CONSISTENCY                        =  " + format_free(friction.C) + "%"}},
        {},
        {{12, "TEMPERATURE                        =  " + format_free(friction.T) + " DEGREES F"}},
        {},
        {{12, "FLOW RATE                          =  " + format_free(friction.Q) + " GPM"}},
        {},
        {{12, pictured("INSIDE DIAMETER OF PIPE            =  ", "##.###", friction.D, " INCHES")}},
        {},
        {{12, "NUMBER OF EQUIVALENT FEET          =  " + format_free(friction.L) + " FEET"}},
        {},
        {},
        {{32, "R E S U L T S"}},
        {{32, "+++++++++++++"}},
        {},
        {{12, pictured("FRICTION HEAD LOSS PER 100 FEET    =  ", "###.#", friction.HL, " FEET")}},
        {},
        {{12, pictured("TOTAL FRICTION HEAD THIS SEGMENT   =  ", "###.#", friction.total_head, " FEET")}},
        {},
        {{12, pictured("V MAX                              =   ", "##.#", friction.VMAX, " FPS")}},
        {},
        {{12, pictured("ACTUAL VELOCITY                    =   ", "##.#", friction.V, " FPS")}},
        {},
        {{12, pictured("V WATER                            =   ", "##.#", friction.VW, " FPS")}},
        {},
        {{12, pictured("VELOCITY HEAD                      =   ", "##.#", friction.velocity_head, " FEET")}},
        {},
    };
}

// The coefficients go through two-decimal pictures, so the page may show fewer digits than the
// calculation used, while the F factors are written free-form. F3 is part of the text and is not
// read from the run.
std::vector<ReportLine> report_factors(const RunRecord& run, const StockFrictionRun& friction) {
    const StockCoefficientRow& k = friction.coefficients;
    return {
        {{5, "THE FOLLOWING COEFFICIENTS WERE RETRIEVED FROM <KELMOSA>'S DATA SETS AFTER"}},
        {{5, "RECOGNITION OF THE TYPE OF STOCK SELECTED FROM THE MENU BY THE USER."}},
        {},
        {{5, "K' =" + format_picture("##.##", k.k_prime) + " DELTA =" + format_picture("##.##", k.delta) + " K =" +
                 format_picture("##.##", k.k) + " ALPHA =" + format_picture("##.##", k.alpha) + " BETA =" +
                 format_picture("##.##", k.beta) + " GAMMA =" + format_picture("##.##", k.gamma)}},
        {},
        {{5, "THE FOLLOWING  F  FACTORS WERE USED IN THESE CALCULATIONS.  FACTOR F1"}},
        {{5, "WAS CALCULATED BY " + bracketed_name(run) + " AS A FUNCTION OF THE OPERATING TEMPERATURE."}},
        {{5, "ALL OTHER F FACTORS WERE WRITTEN IN AS PART OF THE PROGRAM'S DATA SETS."}},
        {},
        {{5, "F1 = " + format_free(friction.F1) + "       F2 = " + format_free(friction.F2) + "       F3 = 1" +
                 "       F4 = " + format_free(friction.F4) + "      F5 = " + format_free(friction.F5)}},
    };
}

// The two empty entries set the note off from the F factors above it. Its closing rule is missing
// here on purpose: these lines are printed with line ends, and that rule must go out without one.
const std::vector<ReportLine> NoteBlock = {
    {},
    {},
    {{5, std::string(72, '+')}},
    {{5, "SINCE THE ACTUAL VELOCITY IS LESS THAN V MAX, THE OPERATING POINT IS ON"}},
    {{5, "THE ASCENDING PORTION OF THE CURVE TO THE LEFT OF THE FLAT PORTION; AN"}},
    {{5, "INDICATION THAT ANY INCREASE IN FLOW RATE WILL PRODUCE A SUBSTANTIAL"}},
    {{5, "INCREASE IN FRICTION LOSSES UNTIL THE ACTUAL VELOCITY EXCEEDS V MAX."}},
};

// The chart of a computed friction run: its stock's loss and the water line's at each velocity
// of stock_friction_velocities, V MAX, V WATER and the operating point.
StockFrictionChart friction_chart(const RunRecord& run, const StockFrictionRun& friction) {
    // The values are positional: V MAX, V WATER, then the operating point as its velocity and its
    // loss, and last a curve that starts empty. Their order must match the chart's fields.
    StockFrictionChart chart{chart_heading(run), std::string(friction.coefficients.description),
                             friction.VMAX, friction.VW, friction.V, friction.HL, {}};
    // The try block sits inside the loop so that a failing velocity costs one point and not the
    // rest of the curve. Both losses are worked out before push_back runs, so a fault in either
    // one leaves no half-filled point behind. If every velocity failed, the chart would still be
    // returned, with an empty curve.
    for (double v : stock_friction_velocities(friction.VMAX, friction.VW, friction.V)) {
        const auto velocity = static_cast<float>(v);
        try {
            chart.curve.push_back(
                {v, head_loss_at_velocity(friction, velocity), water_line_head_loss(velocity, friction.D)});
        } catch (const RunTimeError&) {
            // A velocity of the curve whose loss leaves single precision: the curve goes without it,
            // as the run's own values were sound.
        }
    }
    return chart;
}

}  // namespace

// No space is added between the parts, so the label must end with its own padding and the unit
// must begin with a blank: 12.5 through "##.#" with " FPS" gives "12.5 FPS" right after the label.
std::string pictured(std::string_view label, std::string_view picture, float value, std::string_view unit) {
    return std::string(label) + format_picture(picture, value) + std::string(unit);
}

// Needs a run that has been through show_stock_friction_results, since the values printed here are
// stored by the computations made there.
void print_stock_friction_report(const RunRecord& run, const StockFrictionRun& friction) {
    prepare_printer(*run.program, PrinterControl::CondensedOff, 80);
    print_report_lines(report_head(run, friction));
    // The rule has no line end: the next line's first item, tabbed back to column 5, ends it.
    print_report_items({{5, std::string(74, '+')}});
    print_report_lines(report_factors(run, friction));
    // The result screen makes the same test on the same values, so the printed note and the notice
    // on the screen agree.
    if (velocity_below_v_max(friction)) {
        print_report_lines(NoteBlock);
        // The closing rule has no line end either: the first form feed follows it on its line.
        print_report_items({{5, std::string(72, '+')}});
    }
    // The chart is handed over before finish_report closes the report. Building it evaluates the
    // loss again at each curve velocity but leaves the friction run as it was.
    set_report_chart(stock_friction_chart(friction_chart(run, friction)));
    finish_report();
}

}  // namespace tavlor
