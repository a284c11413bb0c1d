// The data files beside the program as the build leaves them: the two screen images, the
// disclaimer and help texts, the pipe specification file, and the tool that makes the images.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engineering/spec_file.h"

namespace {

namespace fs = std::filesystem;

#ifdef TAVLOR_SCREEN_TOOL
const std::string ScreenToolPath = TAVLOR_SCREEN_TOOL;
#else
const std::string ScreenToolPath = std::string(TAVLOR_DATA_DIR) + "/../tools/make_screen_image";
#endif

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string data_file(const std::string& name) { return read_file(fs::path(TAVLOR_DATA_DIR) / name); }

// The lines of a text file with CR LF line ends; every line, the last too, must end so.
std::vector<std::string> crlf_lines(const std::string& content) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line does not end with CR LF";
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

constexpr std::uint8_t colour(int foreground, int background) {
    return static_cast<std::uint8_t>(foreground | (background << 4));
}

// A ScreenImage file with cell access by (row, column) from 1, as the screen counts them.
struct Image {
    std::string bytes;
    std::uint8_t ch(int row, int column) const { return cell(row, column, 0); }
    std::uint8_t attribute(int row, int column) const { return cell(row, column, 1); }
    std::uint8_t cell(int row, int column, int part) const {
        return static_cast<std::uint8_t>(bytes.at(7 + ((row - 1) * 80 + column - 1) * 2 + part));
    }
    std::string text(int row) const {
        std::string t;
        for (int c = 1; c <= 80; ++c) t += static_cast<char>(ch(row, c));
        return t;
    }
};

Image load_image(const std::string& name) { return Image{data_file(name)}; }

void expect_header(const Image& image) {
    ASSERT_EQ(image.bytes.size(), 4007u);
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(image.bytes[i]); };
    EXPECT_EQ(byte(0), 0xFD);
    EXPECT_EQ(byte(1) | byte(2) << 8, 0xB800);
    EXPECT_EQ(byte(3) | byte(4) << 8, 0);
    EXPECT_EQ(byte(5) | byte(6) << 8, 4000);
}

TEST(ScreenImages, CarryTheFullScreenHeader) {
    for (const char* name : {"TVDEMO.BSV", "SPECSCRN.BSV"}) {
        SCOPED_TRACE(name);
        expect_header(load_image(name));
    }
}

// Every cell the line specification screen writes must be a free blank in the colour it is
// written in, or the picture shows through around the program's texts.
void expect_free(const Image& image, int row, int first, int last, std::uint8_t attribute) {
    for (int c = first; c <= last; ++c) {
        EXPECT_EQ(image.ch(row, c), ' ') << "row " << row << " column " << c;
        EXPECT_EQ(image.attribute(row, c), attribute) << "row " << row << " column " << c;
    }
}

TEST(ScreenImages, LineSpecificationPictureLeavesTheWrittenCellsFree) {
    const Image image = load_image("SPECSCRN.BSV");
    ASSERT_EQ(image.bytes.size(), 4007u);
    const std::uint8_t bar = colour(14, 0), body = colour(11, 1);
    // Spec name, roughness and the summary line; the hint and the confirmation question.
    expect_free(image, 2, 16, 63, bar);
    expect_free(image, 22, 16, 63, bar);
    for (int row = 7; row <= 17; ++row) {
        expect_free(image, row, 18, 22, body);  // labels of entries 1 to 11
        expect_free(image, row, 30, 35, body);  // their diameter fields
        if (row <= 16) {
            expect_free(image, row, 44, 48, body);  // labels of entries 12 to 21
            expect_free(image, row, 56, 61, body);
        }
    }
}

TEST(ScreenImages, LineSpecificationFrameHasTitleAndStatusBarsAboveTheClearedRows) {
    const Image image = load_image("SPECSCRN.BSV");
    ASSERT_EQ(image.bytes.size(), 4007u);
    const std::string top = image.text(1);
    const auto left = static_cast<int>(top.find('\xC9')) + 1;  // ╔
    const auto right = static_cast<int>(top.find('\xBB')) + 1;  // ╗
    ASSERT_GT(left, 0);
    ASSERT_GT(right, left);
    EXPECT_LT(left, 16);
    EXPECT_GT(right, 63);
    const auto frame = [&](int row, std::uint8_t l, std::uint8_t r) {
        EXPECT_EQ(image.ch(row, left), l) << "row " << row;
        EXPECT_EQ(image.ch(row, right), r) << "row " << row;
        EXPECT_EQ(image.attribute(row, left), colour(7, 0)) << "row " << row;
        EXPECT_EQ(image.attribute(row, right), colour(7, 0)) << "row " << row;
    };
    frame(1, 0xC9, 0xBB);   // ╔ ╗
    frame(2, 0xBA, 0xBA);   // ║ title bar
    frame(3, 0xCC, 0xB9);   // ╠ ╣
    for (int row = 4; row <= 20; ++row) frame(row, 0xBA, 0xBA);
    frame(21, 0xCC, 0xB9);
    frame(22, 0xBA, 0xBA);  // status bar
    frame(23, 0xC8, 0xBC);  // ╚ ╝, so the rows cleared below it hold no frame
    for (int row : {24, 25}) EXPECT_EQ(image.text(row), std::string(80, ' '));
}

TEST(ScreenImages, TitlePictureIsFramedOnRedAndAsksForAKey) {
    const Image image = load_image("TVDEMO.BSV");
    ASSERT_EQ(image.bytes.size(), 4007u);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(image.attribute(25, c), colour(7, 4)) << "column " << c;
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(image.attribute(r, 1), colour(7, 4)) << "row " << r;
    int prompt_row = 0;
    for (int r = 1; r <= 25; ++r)
        if (image.text(r).find("Press Any Key") != std::string::npos) prompt_row = r;
    ASSERT_NE(prompt_row, 0);
    const auto column = static_cast<int>(image.text(prompt_row).find("Press")) + 1;
    EXPECT_EQ(image.attribute(prompt_row, column), colour(14, 0));
}

// The viewer's limits: title plus body within the box, CR LF line ends, plain text.
struct TextFileCase {
    const char* name;
    std::size_t max_lines;
    const char* program;  // the program the help text describes, empty for the disclaimer
};

class TextFiles : public ::testing::TestWithParam<TextFileCase> {};

TEST_P(TextFiles, KeepWithinTheViewerLimits) {
    const TextFileCase& file = GetParam();
    const std::vector<std::string> lines = crlf_lines(data_file(file.name));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_LE(lines.size(), file.max_lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 73u) << "line " << i + 1;
        for (const char c : lines[i])
            EXPECT_TRUE(c >= 32 && c <= 126) << "line " << i + 1 << " holds byte " << int(std::uint8_t(c));
    }
    EXPECT_NE(lines[0].find_first_not_of(' '), std::string::npos) << "the title line is empty";
    if (*file.program) {
        std::string body;
        for (std::size_t i = 1; i < lines.size(); ++i) body += lines[i] + "\n";
        EXPECT_NE(body.find(file.program), std::string::npos) << file.name << " does not describe " << file.program;
    }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, TextFiles,
                         ::testing::Values(TextFileCase{"DISCL.ASC", 18, ""}, TextFileCase{"HELPA.TXT", 19, "KELSUMO"},
                                           TextFileCase{"HELPB.TXT", 19, "KELVIRAN"},
                                           TextFileCase{"HELPC.TXT", 19, "KELDAPON"},
                                           TextFileCase{"HELPD.TXT", 19, "KELMOSA1"},
                                           TextFileCase{"HELPE.TXT", 19, "KELMOSA2"},
                                           TextFileCase{"HELPF.TXT", 19, "KELFIRNE"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

// SPEC1.DAT as shipped, read by the program's own reader: the roughness in feet, then sizes
// in ascending order of inside diameter, up to the 48 inch pipe.
TEST(PipeSpecFile, LoadsRoughnessThenAscendingSizePairs) {
    const std::string text = data_file("SPEC1.DAT");
    crlf_lines(text);  // every line, the last too, ends with CR LF
    const tavlor::PipeSpecFile file = tavlor::parse_pipe_spec(text);
    EXPECT_GT(file.roughness, 0.0f);
    EXPECT_LT(file.roughness, 0.01f) << "the roughness is in feet";
    ASSERT_GE(file.pairs, 1);
    for (int k = 1; k <= file.pairs; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_FALSE(file.labels[at].empty()) << "entry " << k;
        EXPECT_GT(file.diameters[at], file.diameters[at - 1]) << "entry " << k << " (" << file.labels[at] << ") is out of order";
    }
    // The sizing program names 48 inch as the largest size on file and warns above 47.25 in.
    const auto last = static_cast<std::size_t>(file.pairs);
    EXPECT_EQ(file.labels[last], "48");
    EXPECT_EQ(file.diameters[last], 47.25f);
}

// A source the tool accepts, line by line: three colours, the text grid, the colour grid.
std::vector<std::string> valid_source() {
    std::vector<std::string> lines = {"colour F 7 on 0  # frame", "colour B 11 on 1", "colour K 30 on 1", "text"};
    lines.push_back("|\u2554" + std::string(78, 'A') + "\u00B0|");
    for (int r = 2; r <= 25; ++r) lines.push_back("|" + std::string(80, ' ') + "|");
    lines.push_back("colours");
    lines.push_back("|F" + std::string(78, 'B') + "K|");
    for (int r = 2; r <= 25; ++r) lines.push_back("|" + std::string(80, 'B') + "|");
    return lines;
}

class ScreenTool : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "tavlor-screen-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr) << "cannot make a folder in " << fs::temp_directory_path();
        dir = name;
    }
    void TearDown() override {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }

    // Runs the tool on the given source; returns its exit status.
    int run(const std::vector<std::string>& lines) {
        std::ofstream(dir / "source.screen", std::ios::binary) << [&] {
            std::string s;
            for (const auto& line : lines) s += line + "\n";
            return s;
        }();
        const std::string command = "'" + ScreenToolPath + "' '" + (dir / "source.screen").string() + "' '" +
                                    (dir / "out.BSV").string() + "' 2> '" + (dir / "errors").string() + "'";
        return std::system(command.c_str());
    }

    fs::path dir;
};

TEST_F(ScreenTool, ConvertsCharactersAndColoursIntoCells) {
    ASSERT_EQ(run(valid_source()), 0) << read_file(dir / "errors");
    const Image image{read_file(dir / "out.BSV")};
    expect_header(image);
    EXPECT_EQ(image.ch(1, 1), 0xC9);  // ╔
    EXPECT_EQ(image.attribute(1, 1), colour(7, 0));
    EXPECT_EQ(image.ch(1, 2), 'A');
    EXPECT_EQ(image.attribute(1, 2), colour(11, 1));
    EXPECT_EQ(image.ch(1, 80), 248);                  // °
    EXPECT_EQ(image.attribute(1, 80), 0x80 | colour(14, 1));  // 30 is 14 blinking
    EXPECT_EQ(image.ch(25, 80), ' ');
}

struct Malformed {
    const char* what;
    void (*spoil)(std::vector<std::string>&);
    int line;  // the source line the message must name
};

class ScreenToolRejects : public ScreenTool, public ::testing::WithParamInterface<Malformed> {};

TEST_P(ScreenToolRejects, AMalformedSourceWithoutWritingAnImage) {
    std::vector<std::string> lines = valid_source();
    GetParam().spoil(lines);
    EXPECT_NE(run(lines), 0);
    EXPECT_FALSE(fs::exists(dir / "out.BSV"));
    const std::string errors = read_file(dir / "errors");
    EXPECT_NE(errors.find("source.screen:" + std::to_string(GetParam().line) + ":"), std::string::npos) << errors;
}

// Source lines: 1-3 colours, 4 "text", 5-29 text rows, 30 "colours", 31-55 colour rows.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScreenToolRejects,
    ::testing::Values(
        Malformed{"MissingTextRow", [](auto& l) { l.erase(l.begin() + 19); }, 29},
        Malformed{"ExtraColourRow", [](auto& l) { l.push_back(l.back()); }, 56},
        Malformed{"ShortRow", [](auto& l) { l[9] = "|" + std::string(79, ' ') + "|"; }, 10},
        Malformed{"RowWithoutClosingBar", [](auto& l) { l[9] = "|" + std::string(80, ' '); }, 10},
        Malformed{"NoCodePageForm", [](auto& l) { l[11].replace(5, 1, "\u20AC"); }, 12},
        Malformed{"InvalidUtf8", [](auto& l) { l[11][5] = '\xFF'; }, 12},
        Malformed{"UndefinedColourLetter", [](auto& l) { l[39][7] = 'Z'; }, 40},
        Malformed{"BackgroundOutOfRange", [](auto& l) { l[1] = "colour B 11 on 8"; }, 2},
        Malformed{"ForegroundOutOfRange", [](auto& l) { l[2] = "colour K 32 on 1"; }, 3},
        Malformed{"ColourDefinedTwice", [](auto& l) { l[2] = "colour B 14 on 1"; }, 3},
        Malformed{"NoColourGrid", [](auto& l) { l.resize(29); }, 29}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
