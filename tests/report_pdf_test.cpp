// Reports as PDF: the built tavlor-pdf on spool files printed through the printer module,
// the pages read back with poppler's tools, and failures that leave the spool file alone.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "console/print_sheets.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/settings.h"
#include "rules/cp437.h"
#include "rules/format.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/headless.h"
#include "tests/worked_reports.h"

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs a shell command with its output and errors caught in files of the folder.
Outcome run(const std::string& command, const fs::path& folder) {
    fs::path out = folder / ".out", err = folder / ".err";
    int status = std::system((command + " >" + quoted(out) + " 2>" + quoted(err)).c_str());
    Outcome result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
    fs::remove(out);
    fs::remove(err);
    return result;
}

std::string tool() { return quoted(TAVLOR_PDF_TOOL); }

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Lines as pdftotext -layout gives a page: trailing blanks and the blank lines above and below
// the text gone. The indentation all lines share is taken off too, as the left margin's width
// in columns depends on the paper; -bbox checks the absolute places. What remains must match
// character for character and column for column.
std::vector<std::string> as_layout_text(std::vector<std::string> lines, std::size_t* indent = nullptr) {
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    std::size_t common = std::string::npos;
    for (const std::string& line : lines)
        if (!line.empty()) common = std::min(common, line.find_first_not_of(' '));
    if (common == std::string::npos) common = 0;
    for (std::string& line : lines)
        if (!line.empty()) line.erase(0, common);
    if (indent) *indent = common;
    return lines;
}

// The sheets of a spool file of CR LF lines, worked out from its text alone: a form feed
// starts a sheet, a sheet holds 66 lines, 15 and 18 are taken out, and the blank sheets at
// the end are not printed.
std::vector<std::vector<std::string>> expected_sheets(const std::string& spool) {
    std::vector<std::vector<std::string>> sheets;
    for (const std::string& part : split(spool, "\x0c")) {
        std::vector<std::string> lines = split(part, "\r\n");
        for (std::string& line : lines) {
            std::erase_if(line, [](char c) { return c == 15 || c == 18; });
            line = cp437_to_utf8(line);
        }
        for (std::size_t first = 0; first < lines.size(); first += LinesPerSheet)
            sheets.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), first + LinesPerSheet)));
    }
    auto blank = [](const std::vector<std::string>& sheet) {
        return std::all_of(sheet.begin(), sheet.end(), [](const std::string& l) {
            return l.find_first_not_of(' ') == std::string::npos;
        });
    };
    while (sheets.size() > 1 && blank(sheets.back())) sheets.pop_back();
    return sheets;
}

constexpr double Pica = 72.0 / 10, Condensed = 72.0 / 17.1;

// The pages' text. Without -fixed, pdftotext guesses the width of a column from the glyphs
// and may take two blanks between words for one; with the pitch given it counts exactly.
std::vector<std::vector<std::string>> pdf_pages(const fs::path& pdf, const fs::path& folder, double pitch = Pica) {
    Outcome text = run("pdftotext -layout -fixed " + std::to_string(pitch) + " " + quoted(pdf) + " -", folder);
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<std::string> pages = split(text.out, "\f");
    pages.pop_back();  // pdftotext ends every page with a form feed
    std::vector<std::vector<std::string>> result;
    for (const std::string& page : pages) result.push_back(as_layout_text(split(page, "\n")));
    return result;
}

std::string pdf_info(const fs::path& pdf, const std::string& field, const fs::path& folder) {
    Outcome info = run("pdfinfo " + quoted(pdf), folder);
    EXPECT_EQ(info.status, 0) << info.err;
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(field + ":")) return line.substr(line.find_first_not_of(' ', field.size() + 1));
    return "";
}

// A word of the page with its box in points, as pdftotext -bbox reports it.
struct Word {
    double x_min = 0, y_min = 0;
    std::string text;
};

std::vector<Word> words_of_page(const fs::path& pdf, int page, const fs::path& folder) {
    std::string number = std::to_string(page);
    Outcome boxes = run("pdftotext -bbox -f " + number + " -l " + number + " " + quoted(pdf) + " -", folder);
    std::vector<Word> words;
    for (std::size_t at = 0; (at = boxes.out.find("<word xMin=\"", at)) != std::string::npos;) {
        Word word;
        std::sscanf(boxes.out.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\"", &word.x_min, &word.y_min);
        std::size_t text = boxes.out.find('>', at) + 1;
        word.text = boxes.out.substr(text, boxes.out.find('<', text) - text);
        words.push_back(word);
        at = text;
    }
    return words;
}

// A condensed page as wide as the steam line sizing report: its 135- and 132-character rules,
// headings reaching column 132, and a ruler of all 137 columns of the condensed line width,
// which no real report reaches.
void print_condensed_page() {
    begin_report("KELSUMO", 0);
    printer_byte(15);
    set_printer_width(137);
    const auto text_at = [](int column, const std::string& text) {
        printer_tab(column);
        printer_text(text);
    };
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

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless_start({});
        reset_printer();
        HeadlessPrinter.real_spool = true;
        char name[] = "/tmp/tavlor-pdf-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        setenv("TAVLOR_PRINTER", name, 1);
        unsetenv("TAVLOR_PAPER");
    }
    void TearDown() override {
        reset_printer();
        Headless = HeadlessState{};
        unsetenv("TAVLOR_PRINTER");
        unsetenv("TAVLOR_PAPER");
        fs::remove_all(folder);
    }
    // The spool file the printer module writes for this report.
    fs::path spool(const std::function<void()>& print) {
        print();
        return Printer.path;
    }
    fs::path spool_bytes(const std::string& name, const std::string& bytes) {
        write_file(folder / name, bytes);
        return folder / name;
    }
    Outcome convert(const fs::path& spool_file) { return run(tool() + " " + quoted(spool_file), folder); }

    // Each page of the PDF reads as its sheet of the spool file.
    void expect_pages_match(const fs::path& spool_file, std::size_t pages, double pitch = Pica) {
        fs::path pdf = pdf_path_for(spool_file);
        auto sheets = expected_sheets(read_file(spool_file));
        ASSERT_EQ(sheets.size(), pages);
        EXPECT_EQ(pdf_info(pdf, "Pages", folder), std::to_string(pages));
        auto read_back = pdf_pages(pdf, folder, pitch);
        ASSERT_EQ(read_back.size(), pages);
        for (std::size_t page = 0; page < pages; ++page)
            EXPECT_EQ(read_back[page], as_layout_text(sheets[page])) << "page " << page + 1;
    }
    fs::path folder;
};

TEST_F(ReportPdfTest, TwoPageSteamTableHasOnePagePerSheet) {
    fs::path prn = spool_bytes("KELVIRAN.prn", sample::worked_report("KELVIRAN"));
    const std::string before = read_file(prn);
    Outcome result = convert(prn);
    ASSERT_EQ(result.status, 0) << result.err;
    expect_pages_match(prn, 2);  // the closing form feeds' blank sheets are left out
    EXPECT_EQ(pdf_info(pdf_path_for(prn), "Page size", folder), "612 x 792 pts (letter)");
    EXPECT_EQ(read_file(prn), before);
    // Nothing but the report and its PDF in the folder: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// Every word starts exactly at its print column, and page 2's header on its second line
// (its first holds the form feed's line end). The first line of page 1 starts with the byte
// 18, which the print column counts but the paper does not, so it prints one column left.
TEST_F(ReportPdfTest, WordsStandAtTheirPrintColumnsAndLines) {
    fs::path prn = spool_bytes("KELVIRAN.prn", sample::worked_report("KELVIRAN"));
    ASSERT_EQ(convert(prn).status, 0);
    const Paper paper = letter_paper();
    struct Expected {
        int page;
        std::string word;
        int column, line;
    };
    for (const Expected& e : {Expected{1, "PAGE", 34, 1}, {1, "THE", 8, 4}, {1, "FLOW", 10, 12},
                              {1, "FT/MIN", 71, 13}, {2, "PAGE", 35, 2}, {2, "LBS/HR", 10, 14}}) {
        auto words = words_of_page(pdf_path_for(prn), e.page, folder);
        auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == e.word; });
        ASSERT_NE(found, words.end()) << e.word;
        EXPECT_NEAR(found->x_min, paper.left + (e.column - 1) * Pica, 0.01) << e.word;
        double line_top = paper.top + (e.line - 1) * 12.0;
        EXPECT_GE(found->y_min, line_top) << e.word;
        EXPECT_LT(found->y_min, line_top + 12) << e.word;
    }
}

// The words of a sheet as the head strikes them: characters side by side on one line at one
// pitch, with the head position of the first; in reading order, line by line from the left.
struct StruckWord {
    int line = 0, x = 0;
    std::string text;
};

std::vector<StruckWord> struck_words(const Sheet& sheet) {
    std::vector<StruckWord> words;
    const PrintedChar* before = nullptr;
    for (const PrintedChar& c : sheet.chars) {
        const int pitch = before && before->condensed ? CondensedPitch : PicaPitch;
        if (!before || c.line != before->line || c.condensed != before->condensed || c.x != before->x + pitch)
            words.push_back({c.line, c.x, ""});
        words.back().text += cp437_to_utf8(std::string(1, static_cast<char>(c.code)));
        before = &c;
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const StruckWord& a, const StruckWord& b) { return std::pair(a.line, a.x) < std::pair(b.line, b.x); });
    return words;
}

std::string without_entities(std::string text) {
    for (auto [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string_view(entity).size(), character);
    return text;
}

// Each line goes to the PDF in one piece, pica and condensed text mixed on it: every word of
// every page stands at the head position of its first character, on its line.
TEST_F(ReportPdfTest, EveryWordStandsAtItsHeadPosition) {
    const std::string mixed = "\x12  ABC DEF   GHI\r\n  ONE \x0fTWO  THREE \x12 FOUR\r\n"
                              "\x0f  CONDENSED  LINE\x12 PICA\r\n\x0c\r\n  PAGE TWO\r\n\x0c\r\n";
    const Paper paper = letter_paper();
    for (const auto& [name, bytes] : {std::pair{"MIXED", mixed}, {"KELSUMO", sample::worked_report("KELSUMO")},
                                      {"KELVIRAN", sample::worked_report("KELVIRAN")}}) {
        SCOPED_TRACE(name);
        fs::path prn = spool_bytes(std::string(name) + ".prn", bytes);
        ASSERT_EQ(convert(prn).status, 0);
        const std::vector<Sheet> sheets = print_sheets(bytes);
        ASSERT_FALSE(sheets.empty());
        for (int page = 1; page <= static_cast<int>(sheets.size()); ++page) {
            const std::vector<StruckWord> expected = struck_words(sheets[page - 1]);
            std::vector<Word> words = words_of_page(pdf_path_for(prn), page, folder);
            std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
                return std::pair(std::floor(a.y_min / 12), a.x_min) < std::pair(std::floor(b.y_min / 12), b.x_min);
            });
            ASSERT_EQ(words.size(), expected.size()) << "page " << page;
            for (std::size_t k = 0; k < words.size(); ++k) {
                EXPECT_EQ(without_entities(words[k].text), expected[k].text) << "page " << page;
                // Within 1/20 point: the PDF's text space holds positions to a few decimals only.
                EXPECT_NEAR(words[k].x_min, paper.left + expected[k].x * 72.0 / UnitsPerInch, 0.05)
                    << "page " << page << ", " << expected[k].text;
                const double line_top = paper.top + expected[k].line * 12.0;
                EXPECT_GE(words[k].y_min, line_top) << "page " << page << ", " << expected[k].text;
                EXPECT_LT(words[k].y_min, line_top + 12) << "page " << page << ", " << expected[k].text;
            }
        }
    }
}

TEST_F(ReportPdfTest, SpoolFilesOfEveryLayoutReadBackSheetForSheet) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t pages;
        double pitch = Pica;
    };
    std::string overflow = "\x12";
    for (int k = 1; k <= 70; ++k) overflow += "   LINE " + std::to_string(k) + "\r\n";
    std::string ruler137(137, '-');
    for (std::size_t k = 9; k < 137; k += 10) ruler137[k] = static_cast<char>('0' + (k + 1) / 10 % 10);
    for (const Case& c : std::vector<Case>{
             {"condensed 137 columns", "\x0f" + ruler137 + "\r\n" + ruler137.substr(0, 136) + "E\r\n\x0c\r\n\x0c\r\n\x12", 1, Condensed},
             {"blank sheet inside", "\x12  ONE\r\n\x0c\r\n\x0c\r\n  THREE\r\n\x0c\r\n\x0c\r\n", 3},
             {"overflowing 66 lines", overflow + "\x0c\r\n\x0c\r\n", 2},
             {"box and degree characters",
              "\x12\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf\r\n\xb3 345\xf8" "F   \xb3\r\n"
              "\xc3\xc4\xc4\xc4\xc5\xc4\xc4\xc4\xc4\xc4\xb4\r\n\xba\xcd\xcd\xbb\xb1\xdb \xe6\xfd\xab\r\n"
              "\xc0\xc4\xc4\xc4\xc1\xc4\xc4\xc4\xc4\xc4\xd9\r\n\x0c\r\n",
              1},
         }) {
        SCOPED_TRACE(c.name);
        fs::path prn = spool_bytes("OLD.prn", c.bytes);
        Outcome result = convert(prn);
        ASSERT_EQ(result.status, 0) << result.err;
        expect_pages_match(prn, c.pages, c.pitch);
    }
}

// The report of every program's worked example, its PDF page for page: KELSUMO's condensed,
// the others at ten characters to the inch.
TEST_F(ReportPdfTest, EveryProgramsReportReadsBackSheetForSheet) {
    for (const sample::WorkedExample& example : sample::worked_examples()) {
        SCOPED_TRACE(example.program);
        const std::string bytes = sample::worked_report(example);
        ASSERT_GT(bytes.size(), 500u);
        fs::path prn = spool_bytes(std::string(example.program) + ".prn", bytes);
        Outcome result = convert(prn);
        ASSERT_EQ(result.status, 0) << result.err;
        const bool condensed = std::string(example.program) == "KELSUMO";
        expect_pages_match(prn, expected_sheets(bytes).size(), condensed ? Condensed : Pica);
    }
}

// The characters of a condensed page, the last of 137 columns included, lie inside the
// printing area on both papers, checked on the page as poppler draws it at 72 dots per inch.
TEST_F(ReportPdfTest, CondensedPageStaysInsideTheMarginsOnLetterAndA4) {
    fs::path prn = spool([] { print_condensed_page(); });
    for (const char* setting : {"letter", "a4"}) {
        SCOPED_TRACE(setting);
        setenv("TAVLOR_PAPER", setting, 1);
        const Paper paper = paper_in_force();
        ASSERT_EQ(convert(prn).status, 0);
        ASSERT_EQ(run("pdftoppm -r 72 -gray -singlefile " + quoted(pdf_path_for(prn)) + " " +
                          quoted(folder / "page"), folder).status, 0);
        std::string image = read_file(folder / "page.pgm");
        int width = 0, height = 0, maximum = 0, header = 0;
        ASSERT_EQ(std::sscanf(image.c_str(), "P5 %d %d %d%n", &width, &height, &maximum, &header), 3);
        ASSERT_EQ(width, static_cast<int>(std::ceil(paper.width)));
        const char* pixels = image.c_str() + header + 1;
        auto ink = [&](int x, int y) { return static_cast<unsigned char>(pixels[y * width + x]) < 250; };
        const double right = paper.left + PrintWidth * 72.0 / UnitsPerInch;
        const double column = CondensedPitch * 72.0 / UnitsPerInch;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (ink(x, y)) {
                    ASSERT_GE(x, std::floor(paper.left) - 1) << "ink left of the margin at row " << y;
                    ASSERT_LT(x, std::ceil(right) + 1) << "ink right of the margin at row " << y;
                    ASSERT_GE(y, std::floor(paper.top) - 1);
                    ASSERT_LT(y, std::ceil(paper.top + LinesPerSheet * 12) + 1);
                }
        // Column 132 of the 132-character rule on line 4 and column 137 of the ruler on line 6.
        auto inked_cell = [&](int col, int line) {
            for (int y = static_cast<int>(paper.top + (line - 1) * 12); y < paper.top + line * 12; ++y)
                for (int x = static_cast<int>(paper.left + (col - 1) * column); x < paper.left + col * column; ++x)
                    if (ink(x, y)) return true;
            return false;
        };
        EXPECT_TRUE(inked_cell(132, 4));
        EXPECT_FALSE(inked_cell(134, 4));
        EXPECT_TRUE(inked_cell(137, 6));
    }
}

TEST_F(ReportPdfTest, A4PagesHaveTheA4Size) {
    setenv("TAVLOR_PAPER", "a4", 1);
    fs::path prn = spool_bytes("KELVIRAN.prn", sample::worked_report("KELVIRAN"));
    ASSERT_EQ(convert(prn).status, 0);
    EXPECT_EQ(pdf_info(pdf_path_for(prn), "Page size", folder), "595.276 x 841.89 pts (A4)");
    expect_pages_match(prn, 2);
}

// A PDF that cannot be written leaves the spool file as it was and no PDF, whole or partial.
TEST_F(ReportPdfTest, FailedWriteLeavesTheSpoolFileAndNoPdf) {
    fs::path prn = spool_bytes("KELVIRAN.prn", sample::worked_report("KELVIRAN"));
    const std::string before = read_file(prn);
    ASSERT_EQ(write_report_pdf(prn, pdf_path_for(prn)), "");
    const std::size_t size = fs::file_size(pdf_path_for(prn));
    fs::remove(pdf_path_for(prn));
    write_file(folder / "plain-file", "not a folder");
    struct Case {
        const char* name;
        fs::path pdf;
        std::size_t size_limit;  // 0: none
        const char* reason;
    };
    std::vector<Case> cases{Case{"write fault at the start", pdf_path_for(prn), 1, "File too large"},
                          Case{"write fault midway", pdf_path_for(prn), size / 2, "File too large"},
                          Case{"missing folder", folder / "missing" / "R.pdf", 0, "No such file"},
                          Case{"folder is a file", folder / "plain-file" / "R.pdf", 0, "Not a directory"},
                          Case{"PDF named as the spool file", prn, 0, "would replace the spool file"}};
    // A full disk, as a device of the test's own that the PDF is written to directly.
    const fs::path full = fs::path(folder).parent_path() / (fs::path(folder).filename().string() + "-full");
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0)
        cases.push_back(Case{"full disk", full, 0, "No space left"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FileSizeLimit> limit;
        if (c.size_limit > 0) limit.emplace(c.size_limit);
        std::string reason = write_report_pdf(prn, c.pdf);
        limit.reset();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(read_file(prn), before);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{prn.filename(), "plain-file"}));
    }
    fs::remove(full);
}

TEST(PdfPath, TakesThePlaceOfPrnOrIsAppended) {
    EXPECT_EQ(pdf_path_for("printout/KELVIRAN-20261222-153000.prn"), "printout/KELVIRAN-20261222-153000.pdf");
    EXPECT_EQ(pdf_path_for("OLD.PRN"), "OLD.pdf");
    EXPECT_EQ(pdf_path_for("report.txt"), "report.txt.pdf");
    EXPECT_EQ(pdf_path_for("spool.prn.bak"), "spool.prn.bak.pdf");
}

TEST_F(ReportPdfTest, CommandLine) {
    fs::path prn = spool_bytes("R.prn", "HELLO\r\n\x0c\r\n");
    fs::create_directory(folder / "a-folder.prn");
    struct Case {
        std::string arguments;
        int status;
        const char* out;  // a text the output or the errors must hold
    };
    for (const Case& c : {Case{"--help", 0, "Usage: tavlor-pdf SPOOLFILE [PDFFILE]"},
                          Case{"", 2, "no spool file named"},
                          Case{"--paper R.prn", 2, "unknown option --paper"},
                          Case{"R.prn A.pdf B.pdf", 2, "too many arguments"},
                          Case{"NONE.prn", 1, "cannot read NONE.prn: No such file or directory"},
                          Case{"a-folder.prn", 1, "cannot read a-folder.prn: Is a directory"},
                          Case{"R.prn missing/R.pdf", 1, "cannot write missing/R.pdf"},
                          Case{"R.prn", 0, ""},
                          Case{"-- R.prn OTHER.pdf", 0, ""}}) {
        SCOPED_TRACE(c.arguments);
        Outcome result = run("cd " + quoted(folder) + " && " + tool() + " " + c.arguments, folder);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE((result.out + result.err).find(c.out), std::string::npos) << result.out << result.err;
        if (c.status == 2) {
            EXPECT_NE(result.err.find("\nTry 'tavlor-pdf --help'.\n"), std::string::npos) << result.err;
        }
    }
    EXPECT_EQ(pdf_pages(folder / "R.pdf", folder), (std::vector<std::vector<std::string>>{{"HELLO"}}));
    EXPECT_TRUE(fs::exists(folder / "OTHER.pdf"));
    EXPECT_FALSE(fs::exists(folder / "NONE.pdf"));
}

// The README's picture of a report page: a PNG of the first page.
TEST_F(ReportPdfTest, ReportPictureIsAPngOfThePage) {
    fs::path prn = spool_bytes("KELVIRAN.prn", sample::worked_report("KELVIRAN"));
    Outcome result = run("TAVLOR_PDF=" + tool() + " bash " + quoted(TAVLOR_SOURCE_DIR "/tools/report_picture.sh") +
                         " " + quoted(prn) + " " + quoted(folder / "page.png"), folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(read_file(folder / "page.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

}  // namespace
