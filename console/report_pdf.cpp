// The PDF writer: the spool file read a piece at a time and laid out on sheets, which the PDF
// module draws, with the report's charts, into a file put in place when done; and a chart's
// file of its own.
#include "console/report_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <strings.h>
#include <utility>
#include <vector>

#include "console/modules.h"
#include "console/output_file.h"
#include "console/pdf_module.h"
#include "console/print_sheets.h"
#include "console/settings.h"

namespace tavlor {
namespace {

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

// The module that draws the PDFs with cairo, loaded at the first PDF.
const PdfModule* pdf_module(std::string& reason) {
    const PdfModule* module = module_table<PdfModule>("pdf", reason);
    if (!module) reason = "the PDF writer cannot be loaded: " + reason;
    return module;
}

bool write_to_file(void* file, const void* data, std::size_t size) { return static_cast<OutputFile*>(file)->write(data, size); }

// A PDF being drawn into a file; one left unfinished by an exception is finished and freed.
class PdfDrawing {
public:
    PdfDrawing(const PdfModule& module, const std::string& title, OutputFile& file)
        : module_(module), pdf_(module.begin(paper_in_force(), title, {&file, write_to_file})) {}
    ~PdfDrawing() {
        if (pdf_) module_.finish(pdf_);
    }
    PdfDrawing(const PdfDrawing&) = delete;
    PdfDrawing& operator=(const PdfDrawing&) = delete;
    bool draw(const Sheet& sheet) { return drawing_ = drawing_ && module_.draw_sheet(pdf_, sheet); }
    bool draw(const ChartPage& chart) { return drawing_ = drawing_ && module_.draw_chart(pdf_, chart); }
    bool drawing() const { return drawing_; }
    // An empty text, or why cairo could not make the PDF.
    std::string finish() { return module_.finish(std::exchange(pdf_, nullptr)); }

private:
    const PdfModule& module_;
    PdfDocument* pdf_;
    bool drawing_ = true;
};

// Reads the spool file a piece at a time and draws each sheet as it comes out of the
// printer, until the end or the first failure to draw; an empty text, or why the file could
// not be read. A piece is small, so that the sheets it pushes out, held until they are drawn
// and freed, are one or two rather than the dozen a piece of 64 KiB would hold.
std::string draw_spool(const SpoolFile& spool, const std::string& path, PdfDrawing& pdf) {
    SheetFeed feed;
    std::vector<Sheet> sheets;
    std::array<char, 4096> buffer;
    std::size_t total = 0;
    for (bool end = false; !end && pdf.drawing();) {
        const ssize_t got = ::read(spool.descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return system_reason("cannot read", path, errno);
        total += static_cast<std::size_t>(got);
        if (total > LongestSpoolFile) return too_large(path);
        end = got == 0;
        if (end) finish_sheets(feed, sheets);
        else feed_sheets(feed, std::string_view(buffer.data(), static_cast<std::size_t>(got)), sheets);
        for (const Sheet& sheet : sheets) pdf.draw(sheet);
        sheets.clear();
    }
    return {};
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<ChartFileKind> chart_file_kind(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (::strcasecmp(extension.c_str(), ".pdf") == 0) return ChartFileKind::Pdf;
    if (::strcasecmp(extension.c_str(), ".svg") == 0) return ChartFileKind::Svg;
    if (::strcasecmp(extension.c_str(), ".png") == 0) return ChartFileKind::Png;
    return std::nullopt;
}

// The module with its font found; nothing, and `reason` saying why, when it cannot be had.
const PdfModule* pdf_module_with_font(std::string& reason) {
    const PdfModule* module = pdf_module(reason);
    if (module) reason = module->find_font();
    return reason.empty() ? module : nullptr;
}

// The module with its font, and the file at path opened to write through it: written whole
// under a temporary that has no name until it is complete, so that neither a failure nor a
// signal leaves a partial file (a device is written in place). Nothing, and `reason` saying
// why, when either cannot be had.
const PdfModule* module_and_file(const std::string& path, OutputFile& file, std::string& reason) {
    const PdfModule* module = pdf_module_with_font(reason);
    if (module) reason = file.open(path);
    return reason.empty() ? module : nullptr;
}

// The PDF drawn into the file put in place, unless the file or the drawing (`drawn`, why
// cairo could not make it) failed; an empty text, or why not.
std::string put_in_place(OutputFile& file, const std::string& pdf_path, const std::string& drawn) {
    if (const std::string failure = file.failure(); !failure.empty()) return "cannot write " + pdf_path + ": " + failure;
    if (!drawn.empty()) return "cannot write " + pdf_path + ": " + drawn;
    return file.commit();
}

}  // namespace

std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path, const ChartPage* chart) {
    return write_report_pdf(spool_path, pdf_path, [&chart] { return std::exchange(chart, nullptr); });
}

std::string write_report_pdf(const std::string& spool_path, const std::string& pdf_path,
                             const NextChart& next_chart) {
    SpoolFile spool;
    std::string reason = open_spool(spool_path, spool);
    if (!reason.empty()) return reason;
    if (same_file(spool_path, pdf_path)) return "the PDF " + pdf_path + " would replace the spool file";
    OutputFile file;
    const PdfModule* module = module_and_file(pdf_path, file, reason);
    if (!module) return reason;
    PdfDrawing pdf(*module, std::filesystem::path(spool_path).filename().string(), file);
    reason = draw_spool(spool, spool_path, pdf);
    if (reason.empty() && charts_wanted())
        while (const ChartPage* chart = pdf.drawing() ? next_chart() : nullptr) pdf.draw(*chart);
    const std::string drawn = pdf.finish();
    if (!reason.empty()) return reason;
    return put_in_place(file, pdf_path, drawn);
}

std::string write_charts_pdf(const std::string& pdf_path, const NextChart& next_chart) {
    std::string reason;
    OutputFile file;
    const PdfModule* module = module_and_file(pdf_path, file, reason);
    if (!module) return reason;
    PdfDrawing pdf(*module, std::filesystem::path(pdf_path).filename().string(), file);
    while (const ChartPage* chart = pdf.drawing() ? next_chart() : nullptr) pdf.draw(*chart);
    const std::string drawn = pdf.finish();
    return put_in_place(file, pdf_path, drawn);
}

bool chart_file_name(const std::string& path) { return chart_file_kind(path).has_value(); }

bool pdf_file_name(const std::string& path) { return chart_file_kind(path) == ChartFileKind::Pdf; }

std::string pdf_path_for(const std::string& spool_path) {
    std::size_t size = spool_path.size();
    if (size > 4 && ::strcasecmp(spool_path.c_str() + size - 4, ".prn") == 0)
        return spool_path.substr(0, size - 4) + ".pdf";
    return spool_path + ".pdf";
}

bool charts_wanted() { return setting_value(Setting::Charts) != "off"; }

std::string write_chart_file(const ChartPage& chart, const std::string& path, double dots_per_point,
                             ChartLayout* layout) {
    const std::optional<ChartFileKind> kind = chart_file_kind(path);
    if (!kind) return "cannot write " + path + ": a chart is written as .pdf, .svg or .png";
    if (!(dots_per_point > 0 && dots_per_point <= 16)) return "cannot write " + path + ": a scale of 0 to 16 dots a point";
    std::string reason;
    OutputFile file;
    const PdfModule* module = module_and_file(path, file, reason);
    if (!module) return reason;
    ChartLayout drawn;
    reason = module->draw_chart_file(*kind, chart, paper_in_force(), dots_per_point, {&file, write_to_file}, drawn);
    if (const std::string failure = file.failure(); !failure.empty()) reason = failure;
    if (!reason.empty()) return "cannot write " + path + ": " + reason;
    if (layout) *layout = std::move(drawn);
    return file.commit();
}

}  // namespace tavlor

// fontconfig, which the PDF module loads, loses a block of its own while it parses its
// configuration files, once a run. Sanitizer builds are told so, and report only the suite's
// own leaks; the hook is the leak checker's, so a build without it holds none, and it is the
// program's own, as the checker reads it at start.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
#endif
