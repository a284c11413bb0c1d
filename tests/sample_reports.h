// Reports printed through the real printer module for the PDF tests and benchmarks: the steam
// pressure-drop table's pages and a condensed page of the steam line sizing report's width.
#pragma once
#include <ctime>
#include <string>
#include <variant>

#include "console/format.h"
#include "console/printer.h"
#include "pipedata/pipe_tables.h"
#include "tables/flow_table.h"

namespace sample {

inline std::string report_date() {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 22;
    return tavlor::date_text(date);
}

inline void text_at(int column, const std::string& text) {
    tavlor::printer_tab(column);
    tavlor::printer_text(text);
}

inline void steam_table_header(int page, const tavlor::SteamTableSearch& search) {
    using namespace tavlor;
    text_at(35, "PAGE NO." + format_free(static_cast<float>(page)));
    text_at(35, report_date());
    printer_line_end();
    printer_line_end();
    text_at(8, "THE SOFTWARE USED FOR THESE RESULTS WAS <KELVIRAN>, VERSION 3.00");
    text_at(4, "Sample Engineering Software, 1 Main Street, Springfield");
    text_at(4, std::string(74, '+'));
    text_at(4, "CLIENT - NORTH RIVER PAPER CO.");
    text_at(46, "CONTRACT NO. - 26-1187");
    text_at(4, "PIPE = STANDARD CARBON STEEL");
    text_at(46, "ABS ROUGHNESS = .00015");
    text_at(4, "PRESS =" + format_picture("####.##", 125) + " PSIG" + "  TEMP =" +
                   format_picture("####.##", 345) + " DEG F" + "  MAX ALL PRESS DROP/100' =" +
                   format_free(0.75f) + "PSI");
    text_at(4, "CALCULATED VALUES    SPEC VOL =" + format_picture("##.####", search.specific_volume) + " CF/LB");
    text_at(49, "   VISC =" + format_picture("##.####", search.viscosity) + " CPS");
    text_at(4, std::string(74, '+'));
    for (auto [column, text] : {std::pair{10, "FLOW RATE"}, {24, "NOM DIA"}, {41, "ID s"},
                                {54, "PRESS DROP"}, {70, "VELOCITY"}})
        text_at(column, text);
    printer_line_end();
    for (auto [column, text] : {std::pair{10, "LBS/HR"}, {26, "IN."}, {41, "IN."},
                                {54, "PSI/100 FT"}, {71, "FT/MIN"}})
        text_at(column, text);
    printer_line_end();
    printer_line_end();
}

// The steam pressure-drop table for 125 psig, 345 deg F and .75 psi per 100 ft, as its
// report lays it out: rows 1 to 45 on page 1, from row 46 on page 2, two closing form feeds.
inline void print_steam_table(int rows = 88) {
    using namespace tavlor;
    load_standard_pipe_table();
    SteamTableSearch search = start_steam_table(125, 345, 0.75f, 0.00015f);
    begin_report("KELVIRAN", 0);
    printer_byte(18);
    set_printer_width(80);
    steam_table_header(1, search);
    for (int row = 1; row <= rows; ++row) {
        TableStep step = next_row(search, PipeSizeTable);
        if (!std::holds_alternative<TableRow>(step)) break;
        const TableRow& r = std::get<TableRow>(step);
        if (row == 46) {
            printer_byte(12);
            printer_line_end();
            steam_table_header(2, search);
        }
        const PipeSizeEntry& size = PipeSizeTable[static_cast<std::size_t>(r.size_index)];
        text_at(8, format_picture("#######", r.flow));
        text_at(26, size.label);
        text_at(39, format_picture("##.###", size.inside_diameter));
        text_at(53, format_picture("#####.##", r.loss));
        text_at(71, format_picture("#####", r.velocity));
        printer_line_end();
    }
    for (int k = 0; k < 2; ++k) {
        printer_byte(12);
        printer_line_end();
    }
    end_report();
}

// A condensed page as wide as the steam line sizing report: its 135- and 132-character rules,
// headings reaching column 132, and a ruler of all 137 columns of the condensed line width.
inline void print_condensed_page() {
    using namespace tavlor;
    begin_report("KELSUMO", 0);
    printer_byte(15);
    set_printer_width(137);
    text_at(2, "Results obtained using <KELSUMO>, Version 3.00, from: Sample Engineering Software");
    text_at(1, std::string(135, '+'));
    text_at(5, "CLIENT -           NORTH RIVER PAPER CO.");
    text_at(98, "CONTRACT NO. - 26-1187");
    text_at(1, std::string(132, '+'));
    text_at(4, "1");
    text_at(9, format_picture("#####.##", 0));
    text_at(19, "TO");
    text_at(22, format_picture("#####.##", 100));
    text_at(119, format_picture("###.#####", 0.03483));
    text_at(129, "LAST");
    printer_line_end();
    std::string ruler;
    for (int column = 1; column <= 137; ++column) ruler += static_cast<char>('0' + column % 10);
    printer_text(ruler);
    printer_line_end();
    for (int k = 0; k < 2; ++k) {
        printer_byte(12);
        printer_line_end();
    }
    printer_byte(18);
    end_report();
}

}  // namespace sample
