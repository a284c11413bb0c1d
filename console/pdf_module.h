// The PDF writer's module (pdf.so): cairo draws a report's sheets in DejaVu Sans Mono, found
// through fontconfig, and its chart (console/chart.h), and hands the bytes of the PDF, or of
// the chart's file, to the writer's file. Loaded at the first PDF.
#pragma once
#include <cstddef>
#include <string>

#include "console/chart.h"
#include "console/print_sheets.h"

namespace tavlor {

// Where the PDF's bytes go: write(file, ...) is false once the file takes no more.
struct PdfOutput {
    void* file = nullptr;
    bool (*write)(void* file, const void* data, std::size_t size) = nullptr;
};

struct PdfDocument;  // a PDF being drawn, the module's own

enum class ChartFileKind { Pdf, Svg, Png };

struct PdfModule {
    // Looks the report font up, once a run; an empty text, or why it cannot be used.
    std::string (*find_font)();
    // Starts a PDF on the paper, with its title, in the font found; never nothing.
    PdfDocument* (*begin)(const Paper& paper, const std::string& title, PdfOutput output);
    // Draws the sheet on a page of its own; false once drawing has failed, which finish tells.
    bool (*draw_sheet)(PdfDocument* pdf, const Sheet& sheet);
    // Draws the chart on a page of its own after the sheets; false as draw_sheet.
    bool (*draw_chart)(PdfDocument* pdf, const ChartPage& chart);
    // Finishes the PDF and frees it; an empty text, or why cairo could not make it.
    std::string (*finish)(PdfDocument* pdf);
    // Draws the chart alone on a page of the paper into a file of its kind, the PNG at
    // dots_per_point pixels a point, in the font found; `layout` tells where everything went.
    // An empty text, or why cairo could not make it.
    std::string (*draw_chart_file)(ChartFileKind kind, const ChartPage& chart, const Paper& paper,
                                   double dots_per_point, PdfOutput output, ChartLayout& layout);
};

}  // namespace tavlor
