// The floor of the PDF benchmarks: a plain cairo loop that reads a spool file a piece at a
// time and draws each line as it ends, one cairo_show_text a line in DejaVu Sans Mono at ten
// characters to the inch, a page at every form feed and after 66 lines, into a PDF file.
#pragma once
#include <cairo-pdf.h>
#include <cairo.h>

#include <fstream>
#include <string>

#include "console/print_sheets.h"
#include "rules/cp437.h"

namespace bench {

// The line's printable characters drawn at the line's place, its leading blanks as room.
inline void plain_cairo_line(cairo_t* cr, const std::string& line, int place) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return;
    cairo_move_to(cr, 18 + static_cast<double>(first) * 7.2, 12 * (place + 1.0));
    cairo_show_text(cr, tavlor::cp437_to_utf8(line.substr(first)).c_str());
}

// False when the spool file cannot be read or cairo fails.
inline bool plain_cairo_pdf(const std::string& spool, const std::string& pdf) {
    std::ifstream in(spool, std::ios::binary);
    if (!in) return false;
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    std::string line;
    int place = 0;
    char piece[65536];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        for (const char c : std::string_view(piece, static_cast<std::size_t>(in.gcount()))) {
            if (c == '\n' || c == '\f') {
                if (place == tavlor::LinesPerSheet) cairo_show_page(cr), place = 0;
                plain_cairo_line(cr, line, place++);
                line.clear();
                if (c == '\f') cairo_show_page(cr), place = 0;
            } else if (static_cast<unsigned char>(c) >= 32) {
                line += c;
            }
        }
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn;
}

}  // namespace bench
