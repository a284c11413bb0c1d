// The contents of KELSUMO's report, and its chart page.
#include "programs/kelsumo_report.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "console/printer.h"
#include "engineering/steam_model.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "programs/kelsumo_quantities.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Turns a finished SteamLineResult into the printed report; the helpers only read the result and
// send lines to the printer. print_sizing_report fixes the order: printer preparation, page
// header, segment lines, totals, the pipe selection for capability 1, then the notes of the raised
// flags. The segment loop also calls the header printer again after a full page, so the header has
// to be rebuildable from the result alone at any time. Condensed print must be on before the first
// header and stays on until the closing page breaks are out.
constexpr int ReportWidth = 137;  // the line width of condensed print
// The header takes 16 lines, plus one for capability 1 and one under IF97, so a full page of
// segments comes to at most 52 lines. As the dialog accepts at most 50 segments, a run reaches
// this limit once at most.
constexpr int SegmentLinesPerPage = 34;

const SteamLineQuantityTable& Q = SteamLineQuantities;

// The heading lines over the segment columns.
const std::vector<ReportLine>& column_headings() {
    static const std::vector<ReportLine> headings =
        heading_lines({&Q.segment, &Q.start_feet, &Q.end_feet, &Q.start_pressure, &Q.pressure_loss,
                       &Q.end_pressure, &Q.start_velocity, &Q.end_velocity, &Q.start_specific_volume,
                       &Q.end_specific_volume, &Q.start_viscosity, &Q.end_viscosity});
    return headings;
}

// Header line 5: the selected nominal size, or the inside diameter exactly as typed.
ReportItem selection_item(const SteamLineResult& r) {
    // Only capability 1 has a selected pipe with a label. For the other choice the typed text is
    // used instead of the number D, so an entry such as 6.0650 keeps its last zero.
    if (r.input.line.capability == 1)
        return {39, "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF " + r.size.label + " INCHES"};
    return {52, "PRE-SELECTED PIPE ID = " + r.input.diameter_text + " INCHES"};
}

void print_page_header(const RunRecord& run, const SteamLineResult& r) {
    const SteamLineRun& line = r.input.line;
    const ReportItem selection = selection_item(r);
    std::vector<ReportLine> lines = {
        {{2, "Results obtained using <" + std::string(run.program->name) + ">, Version " +
                 std::string(run.program->version) + ", from: " + std::string(ReportCreditText)}},
        {{1, std::string(135, '+')}},
        {{5, "CLIENT -           " + run.job.client}, {98, "CONTRACT NO. - " + run.job.contract_number}},
        {{5, "LINE DESCRIPTION - " + run.job.description}, {98, "DATE         - " + date_text(run.report_date)}},
        {selection},
        {{selection.column, std::string(selection.text.size(), '+')}},
        {},
        {{63, "CRITERIA"}},
        {{63, "++++++++"}},
        {},
    };
    if (line.capability == 1)
        lines.push_back({{44, "MINIMUM REQUIRED END PRESSURE = " + format_free(line.Pmin) + " PSIG"}});
    lines.push_back({{5, "INITIAL PRESS= " + format_free(line.P0)},
                     {30, "TEMP= " + format_free(line.t) + " DEG F"},
                     {55, "FLOW RATE= " + format_free(line.W) + " PPH"},
                     {83, "EQUIV LGTH " + format_free(line.L) + "FEET"},
                     {110, "NO. OF SEG.= " + format_free(line.N)}});
    if (run.steam_model == SteamModel::If97)
        lines.push_back({{44, "STEAM PROPERTIES FROM " + std::string(If97Title)}});
    lines.push_back({{1, std::string(132, '+')}});
    lines.insert(lines.end(), column_headings().begin(), column_headings().end());
    lines.push_back({{1, std::string(132, '-')}});
    print_report_lines(lines);
}

// Segment i runs from point i to point i + 1.
ReportLine segment_line(const SteamLineResult& r, int i) {
    const SteamLineRun& line = r.input.line;
    const SegmentTable& s = r.table;
    const auto at = static_cast<std::size_t>(i);
    return {
        column_item(Q.segment, i),
        column_item(Q.start_feet, feet_after(line, i - 1)),
        {19, "TO"},
        column_item(Q.end_feet, feet_after(line, i)),
        column_item(Q.start_pressure, s.P[at]),
        column_item(Q.pressure_loss, s.loss[at]),
        column_item(Q.end_pressure, s.P[at + 1]),
        column_item(Q.start_velocity, s.vel[at]),
        column_item(Q.end_velocity, s.vel[at + 1]),
        column_item(Q.start_specific_volume, s.v[at]),
        column_item(Q.end_specific_volume, s.v[at + 1]),
        column_item(Q.start_viscosity, s.mu[at]),
        column_item(Q.end_viscosity, s.mu[at + 1]),
    };
}

void print_segments(const RunRecord& run, const SteamLineResult& r) {
    for (int i = 1; i <= r.input.line.N; ++i) {
        print_report_line(segment_line(r, i));
        if (i % SegmentLinesPerPage == 0) {
            printer_byte(PrinterControl::FormFeed);  // the header's first line follows it on the same line
            print_page_header(run, r);
        }
    }
}

void print_totals(const SteamLineResult& r) {
    // The picture shows this value with two decimals only; print_pipe_selection works it out again
    // and compares the full value with Pmin, not the printed one.
    const float end = end_pressure(r.input.line, r.table);
    print_report_lines({
        {{1, std::string(132, '+')}},
        {{22, "TOTAL PRESSURE LOSS = " +
                  format_picture("####.##", total_pressure_loss(r.input.line, r.table)) +
                  " PSI       PRESSURE AT END OF SYSTEM = " + format_picture("####.##", end) +
                  " PSIG"}},
        {},
    });
    printer_byte(PrinterControl::CondensedOn);  // once more: the notes stay in condensed print
}

// Called for capability 1 only, since it reads the label and list entry of a selected pipe. The
// lines are gathered first because the opening and closing notes depend on the run.
void print_pipe_selection(const SteamLineResult& r) {
    const SteamLineRun& line = r.input.line;
    std::vector<ReportLine> lines;
    // The comparison is strict: with Pmin = 100 an end pressure of 99.6 adds the note and exactly
    // 100 does not. Once oversize_shown is set the note is left out, whatever the end pressure.
    if (!r.flags.oversize_shown && end_pressure(line, r.table) < line.Pmin)
        lines.push_back({{4, "PLEASE NOTE THAT THE END PRESS IS SLIGHTLY LOWER THAN SPECIFIED."
                             "<KELSUMO> HAS MADE A JUDGEMENT THAT THIS IS SUFFICIENTLY CLOSE."}});
    lines.push_back({{14, "++++++++++ <KELSUMO> HAS SELECTED A " + r.size.label +
                              " INCH PIPE WHICH HAS AN INSIDE DIAMETER OF " + format_free(r.size.D) +
                              " INCHES. ++++++++++"}});
    lines.push_back({});
    lines.push_back({{7, "THIS MAY OR MAY NOT BE IN ACCORDANCE WITH YOUR APPLICABLE CODE WALL "
                         "THICKNESS REQUIREMENTS. IF IT IS NOT, YOU SHOULD RUN"}});
    lines.push_back({{7, "THE PROGRAM ON MODULE NO. 2 USING YOUR CODE REQUIRED INSIDE DIAMETER AS "
                         "THE PRE-SELECTED INSIDE PIPE DIAMETER AS INPUT."}});
    // The note follows whether a pipe was selected: a site's SPEC1.DAT may label a listed
    // pipe with a text that does not read as a number ("TEN").
    if (r.size.entry == 0) {
        // As long as the first text line below, which also starts in column 30, so the rules frame
        // it exactly.
        const std::string rule(71, '+');
        lines.push_back({});
        lines.push_back({{30, rule}});
        lines.push_back({{30, "SINCE THE NOMINAL DIAMETER IS PRINTED AS 0, THIS INDICATES THE REQUIRED"}});
        lines.push_back({{32, "SIZE IS LARGER THAN 48 INCH NOMINAL. LARGEST SIZE ON FILE IS 48 INCH"}});
        lines.push_back({{30, rule}});
    }
    print_report_lines(lines);
}

// The flags are independent: a run prints from none to four notes, in the order of the array and
// not in the order the conditions arose.
void print_flag_notes(const RunFlags& flags) {
    struct Note {
        bool raised;
        int column;
        std::string_view text;
    };
    // The texts are literals, so the views stay valid; each is copied into a string only when its
    // note is printed. The columns differ to place texts of different lengths between rules of one
    // width.
    const std::array<Note, 4> notes = {{
        {flags.saturated, 7,
         "SINCE THE STEAM SOMEWHERE IS AT OR BELOW SATURATION AND TAKEN AS DRY SATURATED, SOME OF THE "
         "PRINTED RESULTS MAY BE FALSE "},
        {flags.sonic, 13,
         "SINCE VELOCITY SOMEWHERE EXCEEDS 20% OF THE SONIC VELOCITY, MOST PROBABLY SOME OF THE "
         "PRINTED RESULTS ARE FALSE "},
        {flags.negative_pressure, 9,
         "SINCE SEGMENT END PRESSURE SOMEWHERE IS EITHER = ZERO OR NEGATIVE, MOST PROBABLY SOME OF "
         "THE PRINTED RESULTS ARE FALSE "},
        {flags.critical_zone, 7,
         "SINCE REYNOLDS NUMBER SOMEWHERE IS IN THE CRITICAL ZONE OF TURBULENCE, MOST PROBABLY SOME "
         "OF THE PRINTED RESULTS ARE FALSE "},
    }};
    // From column 7 this reaches column 128, inside the 132 columns of the header's rules.
    const std::string rule(122, '+');
    for (const Note& note : notes) {
        if (!note.raised) continue;
        print_report_lines({
            {},
            {{7, rule}},
            {{note.column, std::string(note.text)}},
            {{7, rule}},
            {{40, "+++++  WE STRONGLY RECOMMEND THAT YOU RE-EVALUATE  +++++"}},
            {},
        });
    }
}

// The chart of the result: every point of the line from its start to its end (the report's
// P(1) to P(N + 1)) at its equivalent feet, with its pressure, velocity and sonic velocity,
// a warning where it raised a flag; the selected size, or the diameter as typed, and Pmin.
SteamLineChart sizing_chart(const RunRecord& run, const SteamLineResult& result) {
    const SteamLineRun& line = result.input.line;
    const SegmentTable& s = result.table;
    SteamLineChart chart{chart_heading(run), line.capability,
                         line.capability == 1 ? result.size.label : result.input.diameter_text, line.Pmin, {}};
    for (int i = 1; i <= line.N + 1; ++i) {
        const auto at = static_cast<std::size_t>(i);
        chart.points.push_back(
            {feet_after(line, i - 1), s.P[at], s.vel[at], s.c[at], point_raised_flag(line, s, result.flags, i)});
    }
    return chart;
}

}  // namespace

// In single precision like the other values. A product beyond single precision (a length
// near its limit) is carried exactly, so the line still prints a number.
float feet_after(const SteamLineRun& line, int segments) {
    // N must not be 0, which the dialog ensures by refusing a count that rounds to 0.
    const double product = static_cast<double>(segments) * line.L;  // exact for up to 50 segments
    // The product is rounded to single precision before the division, so both steps are in single
    // precision. With L = 1E37 and 50 of 50 segments the product, 5E38, is beyond that range and
    // the other path returns 1E37. That result fits because segments never exceeds N in this
    // report, so the quotient is at most L.
    if (std::fabs(product) <= std::numeric_limits<float>::max())
        return static_cast<float>(product) / static_cast<float>(line.N);
    return static_cast<float>(product / line.N);
}

void print_sizing_report(const RunRecord& run, const SteamLineResult& result) {
    prepare_printer(*run.program, PrinterControl::CondensedOn, ReportWidth);
    print_page_header(run, result);
    print_segments(run, result);
    print_totals(result);
    if (result.input.line.capability == 1) print_pipe_selection(result);
    print_flag_notes(result.flags);
    page_break();
    page_break();
    printer_byte(PrinterControl::CondensedOff);
    set_report_chart(steam_line_chart(sizing_chart(run, result)));
    end_report();
}

}  // namespace tavlor
