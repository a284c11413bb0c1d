// A report as a PDF, laid out as the line printer prints its spool file: real text in a
// monospaced font, every character at its print column, one page per sheet; its chart as one
// page more, or alone as a PDF, SVG or PNG file.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "console/chart.h"

namespace tavlor {

// Writes the spool file as a PDF at pdf_path, on the paper the paper setting names. Returns an
// empty text, or a short reason when the PDF could not be made. The PDF is written through a
// temporary of its own beside pdf_path that no other name reaches, and put in place only when
// complete, so a failure leaves no partial PDF behind; the spool file is only read, a piece at
// a time, each sheet drawn as it comes out, so that a report of any length takes the memory of
// one sheet.
// A chart, when given and charts_wanted(), is one more page after the report's own, which
// stay as they are without it.
std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path,
                             const ChartPage* chart = nullptr);
// The same with the charts of several reports, one page each in their order after all the
// reports' pages: each call of next_chart gives the next, kept until the next call, and
// nothing after the last; they are drawn one at a time.
using NextChart = std::function<const ChartPage*()>;
std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path,
                             const NextChart& next_chart);

// Whether a report's PDF gets its chart page: yes unless the charts setting is "off".
bool charts_wanted();

// Writes the chart alone on a page of the paper the paper setting names: a PDF, an SVG or a PNG
// by the path's extension (in either case), the PNG at `dots_per_point` pixels a point. Put
// in place only when complete, as the report's PDF; an empty text, or why it could not be.
// `layout`, when given, receives where the drawing put everything, in points.
std::string write_chart_file(const ChartPage& chart, const std::string& path, double dots_per_point = 2,
                             ChartLayout* layout = nullptr);

// Writes the charts alone as a PDF, one page each in their order (next_chart as above), on
// the paper the paper setting names, put in place only when complete; an empty text, or why
// it could not be.
std::string write_charts_pdf(const std::string& pdf_path, const NextChart& next_chart);

// Whether write_chart_file takes the path's extension, and whether it names a PDF.
bool chart_file_name(const std::string& path);
bool pdf_file_name(const std::string& path);

// The PDF beside a spool file: its name with .pdf in place of .prn, or with .pdf appended.
std::string pdf_path_for(const std::string& spool_path);

}  // namespace tavlor
