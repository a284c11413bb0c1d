// The PDF writer: the sheets of a spool file drawn with cairo in DejaVu Sans Mono, each run
// of characters of one line and pitch in one call, every glyph at its head position, into a
// file put in place when done.
#include "console/report_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <strings.h>
#include <vector>

#include "console/output_file.h"
#include "console/print_sheets.h"
#include "rules/cp437.h"

namespace tavlor {
namespace {

constexpr const char* FontFamily = "DejaVu Sans Mono";
constexpr double PointsPerUnit = 72.0 / UnitsPerInch;
constexpr double LineHeight = 72.0 / LinesPerInch;

std::string system_reason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// No report comes near this: the longest, a steam line of 50 segments, is some 20 KiB. A
// larger spool file (a device, an endless stream) is refused, not made into an endless PDF.
constexpr std::size_t LongestSpoolFile = 64 * 1024 * 1024;

std::string too_large(const std::string& path) {
    return "cannot read " + path + ": larger than any report (" + std::to_string(LongestSpoolFile >> 20) + " MiB)";
}

// The spool file open for reading, closed at the end.
struct SpoolFile {
    int descriptor = -1;
    ~SpoolFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

// Opens the spool file; an empty text, or why it cannot be read. A folder, and a regular file
// larger than any report, are refused at once; a device is measured as it is read.
std::string open_spool(const std::string& path, SpoolFile& spool) {
    spool.descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (spool.descriptor < 0) return system_reason("cannot read", path, errno);
    struct stat status {};
    if (::fstat(spool.descriptor, &status) != 0) return system_reason("cannot read", path, errno);
    if (S_ISDIR(status.st_mode)) return system_reason("cannot read", path, EISDIR);
    if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > LongestSpoolFile) return too_large(path);
    return {};
}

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

// The font is looked up once and kept for the run: every report uses the same one.
std::string report_font(ReportFont& font) {
    static ReportFont loaded;
    if (loaded.face) {
        font = loaded;
        return {};
    }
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
    font = loaded = candidate;
    return {};
}

// Where cairo's bytes go: the PDF's file, in pieces of 64 KiB rather than the many small
// ones cairo hands over, so that a PDF takes few writes. The buffer is reserved beforehand:
// nothing is allocated in cairo's callback, which no exception may cross.
struct Sink {
    static constexpr std::size_t Piece = 1 << 16;
    OutputFile* file = nullptr;
    std::string buffer;
    explicit Sink(OutputFile& to) : file(&to) { buffer.reserve(Piece); }
    bool put_buffer() {
        const bool written = file->write(buffer);
        buffer.clear();
        return written;
    }
};

cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
    auto& sink = *static_cast<Sink*>(closure);
    if (sink.buffer.size() + length > Sink::Piece && !sink.put_buffer()) return CAIRO_STATUS_WRITE_ERROR;
    if (length >= Sink::Piece) return sink.file->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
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

void set_pitch(cairo_t* cr, const ReportFont& font, RunBuffers& buffers, bool condensed) {
    int units = condensed ? CondensedPitch : PicaPitch;
    if (buffers.pitch == units) return;
    buffers.pitch = units;
    double pitch = units * PointsPerUnit;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, pitch / font.advance, font.size);
    cairo_set_font_matrix(cr, &matrix);
}

// One run: characters of one line and pitch. The text goes with its glyphs, one character to
// a glyph, so the PDF's text is the report's own; each glyph is set at its exact head
// position, so the blanks between words need no glyphs.
cairo_status_t draw_run(cairo_t* cr, const Paper& paper, const ReportFont& font, RunBuffers& buffers,
                        const PrintedChar* first, std::size_t count) {
    set_pitch(cr, font, buffers, first->condensed);
    double baseline = paper.top + first->line * LineHeight + font.ascent;
    buffers.glyphs.clear();
    buffers.clusters.clear();
    buffers.text.clear();
    for (const PrintedChar* c = first; c != first + count; ++c) {
        const std::string& text = font.text[c->code];
        buffers.text += text;
        buffers.glyphs.push_back({font.glyph[c->code], paper.left + c->x * PointsPerUnit, baseline});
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

cairo_status_t draw_sheet(cairo_t* cr, const Paper& paper, const ReportFont& font, RunBuffers& buffers,
                          const Sheet& sheet) {
    const std::vector<PrintedChar>& chars = sheet.chars;
    for (std::size_t start = 0, end; start < chars.size(); start = end) {
        for (end = start + 1; end < chars.size() && continues(chars[end - 1], chars[end]);) ++end;
        cairo_status_t status = draw_run(cr, paper, font, buffers, &chars[start], end - start);
        if (status != CAIRO_STATUS_SUCCESS) return status;
    }
    cairo_show_page(cr);
    return cairo_status(cr);
}

// A PDF being drawn into the sink, a sheet at a time.
struct PdfDrawing {
    Paper paper = paper_from_environment();
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    RunBuffers buffers;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
};

void begin_pdf(PdfDrawing& pdf, Sink& sink, const ReportFont& font, const std::string& title) {
    pdf.surface = cairo_pdf_surface_create_for_stream(write_to_sink, &sink, pdf.paper.width, pdf.paper.height);
    cairo_pdf_surface_set_metadata(pdf.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(pdf.surface, CAIRO_PDF_METADATA_CREATOR, "TAVLOR");
    pdf.cr = cairo_create(pdf.surface);
    cairo_set_font_face(pdf.cr, font.face);
    set_unhinted(pdf.cr);
    cairo_set_source_rgb(pdf.cr, 0, 0, 0);
}

// Finishes and frees the surface drawn with this status, the sink's last piece written: an
// empty text, or why cairo or the sink failed.
std::string finish_surface(cairo_surface_t* surface, cairo_status_t status, Sink& sink) {
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) sink.put_buffer();
    if (const std::string failure = sink.file->failure(); !failure.empty()) return failure;
    if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
    return {};
}

// Finishes the PDF and lets it go: an empty text, or why cairo or the sink failed.
std::string end_pdf(PdfDrawing& pdf, Sink& sink) {
    cairo_destroy(pdf.cr);
    return finish_surface(pdf.surface, pdf.status, sink);
}

// The chart on a page of its own after the report's.
cairo_status_t draw_chart_page(cairo_t* cr, const Paper& paper, const ChartPage& chart) {
    draw_chart(cr, chart, paper.width, paper.height);
    cairo_show_page(cr);
    return cairo_status(cr);
}

// Reads the spool file a piece at a time and draws each sheet as it comes out of the
// printer, until the end or the first failure to draw; an empty text, or why the file could
// not be read. A piece is small, so that the sheets it pushes out, held until they are drawn
// and freed, are one or two rather than the dozen a piece of 64 KiB would hold.
std::string draw_spool(const SpoolFile& spool, const std::string& path, PdfDrawing& pdf, const ReportFont& font) {
    SheetFeed feed;
    std::vector<Sheet> sheets;
    std::array<char, 4096> buffer;
    std::size_t total = 0;
    for (bool end = false; !end && pdf.status == CAIRO_STATUS_SUCCESS;) {
        const ssize_t got = ::read(spool.descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return system_reason("cannot read", path, errno);
        total += static_cast<std::size_t>(got);
        if (total > LongestSpoolFile) return too_large(path);
        end = got == 0;
        if (end) finish_sheets(feed, sheets);
        else feed_sheets(feed, std::string_view(buffer.data(), static_cast<std::size_t>(got)), sheets);
        for (const Sheet& sheet : sheets)
            if (pdf.status == CAIRO_STATUS_SUCCESS) pdf.status = draw_sheet(pdf.cr, pdf.paper, font, pdf.buffers, sheet);
        sheets.clear();
    }
    return {};
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

enum class ChartFileKind { Pdf, Svg, Png };

std::optional<ChartFileKind> chart_file_kind(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (::strcasecmp(extension.c_str(), ".pdf") == 0) return ChartFileKind::Pdf;
    if (::strcasecmp(extension.c_str(), ".svg") == 0) return ChartFileKind::Svg;
    if (::strcasecmp(extension.c_str(), ".png") == 0) return ChartFileKind::Png;
    return std::nullopt;
}

// The chart drawn on a surface of its kind into the sink: the vector ones in points, the
// PNG in pixels of the scale given.
std::string draw_chart_file(Sink& sink, ChartFileKind kind, const ChartPage& chart, const ReportFont& font,
                            double dots_per_point, ChartLayout& layout) {
    const Paper paper = paper_from_environment();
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
    cairo_set_font_face(cr, font.face);
    set_unhinted(cr);
    layout = draw_chart(cr, chart, paper.width, paper.height);
    if (kind != ChartFileKind::Png) cairo_show_page(cr);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (kind == ChartFileKind::Png && status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface, write_to_sink, &sink);
    return finish_surface(surface, status, sink);
}

}  // namespace

std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path, const ChartPage* chart) {
    SpoolFile spool;
    std::string reason = open_spool(spool_path, spool);
    if (!reason.empty()) return reason;
    if (same_file(spool_path, pdf_path)) return "the PDF " + pdf_path + " would replace the spool file";
    ReportFont font;
    reason = report_font(font);
    if (!reason.empty()) return reason;
    // Written whole under a temporary that has no name until it is complete, so that neither
    // a failure nor a signal leaves a partial PDF; a device given as the PDF is written in place.
    OutputFile file;
    reason = file.open(pdf_path);
    if (!reason.empty()) return reason;
    Sink sink(file);
    PdfDrawing pdf;
    begin_pdf(pdf, sink, font, std::filesystem::path(spool_path).filename().string());
    reason = draw_spool(spool, spool_path, pdf, font);
    if (reason.empty() && chart && charts_wanted() && pdf.status == CAIRO_STATUS_SUCCESS)
        pdf.status = draw_chart_page(pdf.cr, pdf.paper, *chart);
    const std::string written = end_pdf(pdf, sink);
    if (!reason.empty()) return reason;
    if (!written.empty()) return "cannot write " + pdf_path + ": " + written;
    return file.commit();
}

std::string pdf_path_for(const std::string& spool_path) {
    std::size_t size = spool_path.size();
    if (size > 4 && ::strcasecmp(spool_path.c_str() + size - 4, ".prn") == 0)
        return spool_path.substr(0, size - 4) + ".pdf";
    return spool_path + ".pdf";
}

bool charts_wanted() {
    const char* setting = std::getenv("TAVLOR_CHARTS");
    return !(setting && ::strcasecmp(setting, "off") == 0);
}

std::string write_chart_file(const ChartPage& chart, const std::string& path, double dots_per_point,
                             ChartLayout* layout) {
    const std::optional<ChartFileKind> kind = chart_file_kind(path);
    if (!kind) return "cannot write " + path + ": a chart is written as .pdf, .svg or .png";
    if (!(dots_per_point > 0 && dots_per_point <= 16)) return "cannot write " + path + ": a scale of 0 to 16 dots a point";
    ReportFont font;
    std::string reason = report_font(font);
    if (!reason.empty()) return reason;
    OutputFile file;
    reason = file.open(path);
    if (!reason.empty()) return reason;
    Sink sink(file);
    ChartLayout drawn;
    reason = draw_chart_file(sink, *kind, chart, font, dots_per_point, drawn);
    if (!reason.empty()) return "cannot write " + path + ": " + reason;
    if (layout) *layout = std::move(drawn);
    return file.commit();
}

}  // namespace tavlor

// fontconfig loses a block of its own while it parses its configuration files, once a run.
// Sanitizer builds are told so, and report only the suite's own leaks; the hook is the leak
// checker's, so a build without it holds none.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
#endif
