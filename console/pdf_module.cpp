// The PDF writer's module: the sheets of a spool file drawn with cairo in DejaVu Sans Mono,
// each run of characters of one line and pitch in one call, every glyph at its head position;
// and a report's chart, on a page after them or in a file of its own.
#include "console/pdf_module.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <array>
#include <cmath>
#include <vector>

#include "rules/cp437.h"

namespace tavlor {
namespace {

constexpr const char* FontFamily = "DejaVu Sans Mono";
constexpr double PointsPerUnit = 72.0 / UnitsPerInch;
constexpr double LineHeight = 72.0 / LinesPerInch;

// The glyph metrics that turn the font into printer type: the font is stretched or squeezed
// across so that its advance is exactly one character at the pitch, and sized down so that
// ascent and descent fill one line, as a printer's type does. Each code page 437 character
// has its UTF-8 text and its glyph looked up once, so that drawing a run only places them.
struct ReportFont {
    cairo_font_face_t* face = nullptr;
    double advance = 0;   // x advance at size 1
    double size = 0;      // points from the lowest descender to the highest ascender: a line
    double ascent = 0;    // points from the top of the line to the baseline
    std::array<std::string, 256> text;
    std::array<unsigned long, 256> glyph{};
};

// The font is looked up once and kept for the run: every report uses the same one.
ReportFont Font;

// Outline metrics, not hinted ones: hinting would round them to whole pixels.
void set_unhinted(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// The character's text and glyph as cairo lays it out: the font maps every character to one
// glyph (none lacks one: a character the font has no picture for gets its empty glyph).
bool map_character(cairo_scaled_font_t* scaled, ReportFont& font, unsigned char code) {
    font.text[code] = cp437_to_utf8(std::string(1, static_cast<char>(code)));
    const std::string& text = font.text[code];
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_status_t status = cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text.data(), static_cast<int>(text.size()),
                                                             &glyphs, &count, nullptr, nullptr, nullptr);
    bool ok = status == CAIRO_STATUS_SUCCESS && count == 1;
    if (ok) font.glyph[code] = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return ok;
}

std::string measure_font(ReportFont& font) {
    constexpr double Size = 1000;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, font.face);
    set_unhinted(cr);
    cairo_set_font_size(cr, Size);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    cairo_text_extents_t zero;
    cairo_text_extents(cr, "0", &zero);
    std::string reason = cairo_status_to_string(cairo_status(cr));
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS && zero.x_advance > 0;
    for (int code = 0; code < 256 && ok; ++code) {
        ok = map_character(cairo_get_scaled_font(cr), font, static_cast<unsigned char>(code));
        if (!ok) reason = "it lays out character " + std::to_string(code) + " as other than one glyph";
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (!ok) return "the font " + std::string(FontFamily) + " cannot be used: " + reason;
    font.advance = zero.x_advance / Size;
    font.size = LineHeight * Size / (extents.ascent + extents.descent);
    font.ascent = extents.ascent * font.size / Size;
    return {};
}

std::string find_font() {
    if (Font.face) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FontFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* family = nullptr;
    bool found = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                 ::strcasecmp(reinterpret_cast<const char*>(family), FontFamily) == 0;
    if (!found) {
        if (match) FcPatternDestroy(match);
        return "the font " + std::string(FontFamily) + " is not installed (Debian package fonts-dejavu-core)";
    }
    ReportFont candidate;
    candidate.face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    std::string reason = measure_font(candidate);
    if (!reason.empty()) {
        cairo_font_face_destroy(candidate.face);
        return reason;
    }
    Font = candidate;
    return {};
}

// Where cairo's bytes go: the PDF's file, in pieces of 64 KiB rather than the many small
// ones cairo hands over, so that a PDF takes few writes. The buffer is reserved beforehand:
// nothing is allocated in cairo's callback, which no exception may cross.
struct Sink {
    static constexpr std::size_t Piece = 1 << 16;
    PdfOutput output;
    std::string buffer;
    explicit Sink(PdfOutput to) : output(to) { buffer.reserve(Piece); }
    bool put(const void* data, std::size_t size) { return output.write(output.file, data, size); }
    bool put_buffer() {
        const bool written = put(buffer.data(), buffer.size());
        buffer.clear();
        return written;
    }
};

cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
    auto& sink = *static_cast<Sink*>(closure);
    if (sink.buffer.size() + length > Sink::Piece && !sink.put_buffer()) return CAIRO_STATUS_WRITE_ERROR;
    if (length >= Sink::Piece) return sink.put(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    sink.buffer.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The glyphs, clusters and text of the run being drawn, kept from run to run.
struct RunBuffers {
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string text;
    int pitch = 0;  // the pitch the context's font matrix is set to, 0 before the first run
};

void set_pitch(cairo_t* cr, const Paper& paper, const ReportFont& font, RunBuffers& buffers, bool condensed) {
    int units = condensed ? CondensedPitch : PicaPitch;
    if (buffers.pitch == units) return;
    buffers.pitch = units;
    double pitch = units * PointsPerUnit * paper.scale;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, pitch / font.advance, font.size * paper.scale);
    cairo_set_font_matrix(cr, &matrix);
}

// One run: characters of one line and pitch. The text goes with its glyphs, one character to
// a glyph, so the PDF's text is the report's own; each glyph is set at its exact head
// position, so the blanks between words need no glyphs.
cairo_status_t draw_run(cairo_t* cr, const Paper& paper, const ReportFont& font, RunBuffers& buffers,
                        const PrintedChar* first, std::size_t count) {
    set_pitch(cr, paper, font, buffers, first->condensed);
    double baseline = paper.top + first->line * LineHeight * paper.scale + font.ascent * paper.scale;
    buffers.glyphs.clear();
    buffers.clusters.clear();
    buffers.text.clear();
    for (const PrintedChar* c = first; c != first + count; ++c) {
        const std::string& text = font.text[c->code];
        buffers.text += text;
        buffers.glyphs.push_back({font.glyph[c->code], paper.left + c->x * PointsPerUnit * paper.scale, baseline});
        buffers.clusters.push_back({static_cast<int>(text.size()), 1});
    }
    cairo_show_text_glyphs(cr, buffers.text.data(), static_cast<int>(buffers.text.size()), buffers.glyphs.data(),
                           static_cast<int>(count), buffers.clusters.data(), static_cast<int>(count),
                           cairo_text_cluster_flags_t{});
    return cairo_status(cr);
}

// A run goes on along its line at its pitch; a character struck again over the line after a
// carriage return starts a run of its own, as the head starts a pass of its own.
bool continues(const PrintedChar& before, const PrintedChar& next) {
    return next.line == before.line && next.condensed == before.condensed && next.x > before.x;
}

}  // namespace

// A PDF being drawn into its sink, a sheet at a time.
struct PdfDocument {
    PdfDocument(const Paper& on, PdfOutput output) : paper(on), sink(output) {}
    Paper paper;
    Sink sink;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    RunBuffers buffers;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
};

namespace {

PdfDocument* begin(const Paper& paper, const std::string& title, PdfOutput output) {
    auto* pdf = new PdfDocument(paper, output);
    pdf->surface = cairo_pdf_surface_create_for_stream(write_to_sink, &pdf->sink, paper.width, paper.height);
    cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_CREATOR, "TAVLOR");
    pdf->cr = cairo_create(pdf->surface);
    cairo_set_font_face(pdf->cr, Font.face);
    set_unhinted(pdf->cr);
    cairo_set_source_rgb(pdf->cr, 0, 0, 0);
    return pdf;
}

bool draw_sheet(PdfDocument* pdf, const Sheet& sheet) {
    const std::vector<PrintedChar>& chars = sheet.chars;
    for (std::size_t start = 0, end; start < chars.size() && pdf->status == CAIRO_STATUS_SUCCESS; start = end) {
        for (end = start + 1; end < chars.size() && continues(chars[end - 1], chars[end]);) ++end;
        pdf->status = draw_run(pdf->cr, pdf->paper, Font, pdf->buffers, &chars[start], end - start);
    }
    if (pdf->status == CAIRO_STATUS_SUCCESS) {
        cairo_show_page(pdf->cr);
        pdf->status = cairo_status(pdf->cr);
    }
    return pdf->status == CAIRO_STATUS_SUCCESS;
}

bool draw_chart_page(PdfDocument* pdf, const ChartPage& chart) {
    if (pdf->status != CAIRO_STATUS_SUCCESS) return false;
    tavlor::draw_chart(pdf->cr, chart, pdf->paper.width, pdf->paper.height);
    cairo_show_page(pdf->cr);
    pdf->status = cairo_status(pdf->cr);
    return pdf->status == CAIRO_STATUS_SUCCESS;
}

// Finishes and frees the surface drawn with this status, the sink's last piece written: an
// empty text, or why cairo or the sink failed.
std::string finish_surface(cairo_surface_t* surface, cairo_status_t status, Sink& sink) {
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS && !sink.put_buffer()) status = CAIRO_STATUS_WRITE_ERROR;
    return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

std::string finish(PdfDocument* pdf) {
    cairo_destroy(pdf->cr);
    const std::string reason = finish_surface(pdf->surface, pdf->status, pdf->sink);
    delete pdf;
    return reason;
}

// The chart drawn on a surface of its kind into the sink: the vector ones in points, the
// PNG in pixels of the scale given.
std::string draw_chart_file(ChartFileKind kind, const ChartPage& chart, const Paper& paper, double dots_per_point,
                            PdfOutput output, ChartLayout& layout) {
    Sink sink(output);
    cairo_surface_t* surface = nullptr;
    if (kind == ChartFileKind::Pdf) {
        surface = cairo_pdf_surface_create_for_stream(write_to_sink, &sink, paper.width, paper.height);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "TAVLOR");
    } else if (kind == ChartFileKind::Svg) {
        surface = cairo_svg_surface_create_for_stream(write_to_sink, &sink, paper.width, paper.height);
    } else {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(paper.width * dots_per_point)),
                                             static_cast<int>(std::ceil(paper.height * dots_per_point)));
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kind == ChartFileKind::Png ? dots_per_point : 1, kind == ChartFileKind::Png ? dots_per_point : 1);
    cairo_set_font_face(cr, Font.face);
    set_unhinted(cr);
    layout = tavlor::draw_chart(cr, chart, paper.width, paper.height);
    if (kind != ChartFileKind::Png) cairo_show_page(cr);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (kind == ChartFileKind::Png && status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface, write_to_sink, &sink);
    return finish_surface(surface, status, sink);
}

}  // namespace
}  // namespace tavlor

// The table the suite's module loader looks up (console/modules.h).
extern "C" [[gnu::visibility("default")]] const tavlor::PdfModule tavlor_module{
    tavlor::find_font, tavlor::begin, tavlor::draw_sheet, tavlor::draw_chart_page, tavlor::finish, tavlor::draw_chart_file};
