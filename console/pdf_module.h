// The PDF writer's module (pdf.so): cairo draws a report's sheets in DejaVu Sans Mono, found
// through fontconfig, and hands the PDF's bytes to the writer's file. Loaded at the first PDF.
#pragma once
#include <cstddef>
#include <string>

#include "console/print_sheets.h"

namespace tavlor {

// Where the PDF's bytes go: write(file, ...) is false once the file takes no more.
struct PdfOutput {
    void* file = nullptr;
    bool (*write)(void* file, const void* data, std::size_t size) = nullptr;
};

struct PdfDocument;  // a PDF being drawn, the module's own

struct PdfModule {
    // Looks the report font up, once a run; an empty text, or why it cannot be used.
    std::string (*find_font)();
    // Starts a PDF on the paper, with its title, in the font found; never nothing.
    PdfDocument* (*begin)(const Paper& paper, const std::string& title, PdfOutput output);
    // Draws the sheet on a page of its own; false once drawing has failed, which finish tells.
    bool (*draw_sheet)(PdfDocument* pdf, const Sheet& sheet);
    // Finishes the PDF and frees it; an empty text, or why cairo could not make it.
    std::string (*finish)(PdfDocument* pdf);
};

}  // namespace tavlor
