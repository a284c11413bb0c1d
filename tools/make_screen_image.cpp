// Build-time tool: turns a readable screen source (text plus colours) into a ScreenImage file
// of the 80x25 colour text screen, so that no binary picture is ever edited by hand.
//
// Usage: make_screen_image SOURCE OUTPUT
//
// Source format (UTF-8; LF or CR LF line ends):
//
//   # a comment            comments and blank lines may stand anywhere outside the two grids
//   colour R 7 on 4        defines the colour letter R: foreground 0-15 (plus 16 to blink)
//                          on background 0-7, the numbers of the 16-colour text palette;
//                          a '#' may follow with a note on what the colour is for
//   text                   starts the character grid: exactly 25 rows follow
//   |...80 cells...|       one screen row between two bars; box-drawing and other graphic
//                          characters are written as their Unicode forms
//   colours                starts the colour grid: exactly 25 rows follow
//   |...80 letters...|     the colour letter of every cell of the row above it
//
// The bars keep trailing blanks visible and safe from editors. Any fault in the source (a
// wrong count of rows or cells, a character that code page 437 cannot show, an undefined or
// badly defined colour) stops the tool with a message naming the line, and no image is written.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/output_file.h"
#include "rules/cp437.h"

namespace {

constexpr int Rows = 25;
constexpr int Columns = 80;

struct SourceError {
    int line;
    std::string message;
};

// Strict UTF-8 decoding of one line; an ill-formed sequence is a fault of the source.
std::vector<char32_t> decode_utf8(const std::string& text, int line) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t u = 0;
        if (lead < 0x80) {
            u = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            u = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            u = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            u = lead & 0x07;
        } else {
            throw SourceError{line, "the line is not valid UTF-8"};
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) throw SourceError{line, "the line is not valid UTF-8"};
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw SourceError{line, "the line is not valid UTF-8"};
            u = (u << 6) | (next & 0x3F);
        }
        const bool overlong = (extra == 2 && u < 0x800) || (extra == 3 && u < 0x10000);
        if (overlong || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            throw SourceError{line, "the line is not valid UTF-8"};
        out.push_back(u);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The code page 437 byte for a character of the source. The table's reverse lookup covers
// the printable range; the graphic forms of the control codes are found by a search, and a
// blank always stands for character 32.
std::optional<std::uint8_t> to_cp437(char32_t u) {
    const int ch = tavlor::unicode_to_cp437(u);
    if (ch >= 0) return static_cast<std::uint8_t>(ch);
    for (int c = 1; c < 256; ++c)
        if (c != 32 && tavlor::cp437_to_unicode(static_cast<std::uint8_t>(c)) == u)
            return static_cast<std::uint8_t>(c);
    return std::nullopt;
}

std::string describe(char32_t u) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(u));
    return buffer;
}

bool is_blank_or_comment(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

// The cells of one grid row: the text between the two bars, which must hold exactly 80.
std::vector<char32_t> grid_row(const std::string& line, int line_number) {
    std::vector<char32_t> cells = decode_utf8(line, line_number);
    if (cells.size() < 2 || cells.front() != U'|' || cells.back() != U'|')
        throw SourceError{line_number, "a screen row must start and end with '|'"};
    cells.erase(cells.begin());
    cells.pop_back();
    if (cells.size() != Columns)
        throw SourceError{line_number, "the row has " + std::to_string(cells.size()) +
                                           " cells between its bars, expected 80"};
    return cells;
}

int parse_number(const std::string& word, int line, const char* what) {
    if (word.empty() || word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos)
        throw SourceError{line, std::string("bad ") + what + " '" + word + "'"};
    return std::stoi(word);
}

// "colour X FG on BG": the attribute byte has the foreground in its low 4 bits, the
// background in the next 3 and blinking in the top bit (foreground 16 to 31).
void define_colour(const std::string& line, int line_number, std::array<int, 128>& colours) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::string keyword, letter, fg, on, bg, rest;
    in >> keyword >> letter >> fg >> on >> bg;
    if (bg.empty() || on != "on" || (in >> rest))
        throw SourceError{line_number, "a colour is defined as: colour LETTER FOREGROUND on BACKGROUND"};
    if (letter.size() != 1 || letter[0] <= ' ' || letter[0] > '~' || letter[0] == '|')
        throw SourceError{line_number, "a colour letter is one printable character other than '|' and '#'"};
    const int foreground = parse_number(fg, line_number, "foreground");
    const int background = parse_number(bg, line_number, "background");
    if (foreground > 31)
        throw SourceError{line_number, "foreground " + fg + " is outside 0 to 31"};
    if (background > 7)
        throw SourceError{line_number, "background " + bg + " is outside 0 to 7"};
    auto& slot = colours[static_cast<unsigned char>(letter[0])];
    if (slot >= 0) throw SourceError{line_number, "colour letter '" + letter + "' is defined twice"};
    slot = (foreground & 0x0F) | (background << 4) | (foreground >= 16 ? 0x80 : 0);
}

// Parses a whole source into the 4000 bytes of character and attribute pairs.
std::vector<std::uint8_t> parse_source(const std::string& source) {
    std::vector<std::string> lines;
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }

    std::array<int, 128> colours;
    colours.fill(-1);
    std::vector<std::vector<char32_t>> text_rows, colour_rows;
    std::vector<int> colour_row_lines;
    enum class Section { Head, Text, Colours, Tail } section = Section::Head;
    int text_line = 0;
    int colours_line = 0;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        const bool row = !line.empty() && line[0] == '|';
        if (section == Section::Colours && colour_rows.size() == Rows) section = Section::Tail;
        auto& grid = section == Section::Text ? text_rows : colour_rows;
        if ((section == Section::Text || section == Section::Colours) && grid.size() < Rows) {
            if (!row)
                throw SourceError{number, "the " + std::string(section == Section::Text ? "text" : "colours") +
                                              " grid has " + std::to_string(grid.size()) +
                                              " rows, expected 25"};
            grid.push_back(grid_row(line, number));
            if (section == Section::Colours) colour_row_lines.push_back(number);
            continue;
        }
        if (row)
            throw SourceError{number, section == Section::Head
                                          ? "a screen row outside a grid (missing 'text' line?)"
                                          : "more than 25 rows in a grid"};
        if (is_blank_or_comment(line)) continue;
        std::istringstream words(line);
        std::string keyword, extra;
        words >> keyword;
        if (words >> extra && keyword != "colour")
            throw SourceError{number, "unexpected text after '" + keyword + "'"};
        if (keyword == "colour" && section == Section::Head) {
            define_colour(line, number, colours);
        } else if (keyword == "text" && section == Section::Head) {
            section = Section::Text;
            text_line = number;
        } else if (keyword == "colours" && section == Section::Text) {
            section = Section::Colours;
            colours_line = number;
        } else {
            throw SourceError{number, "unexpected line '" + line + "'"};
        }
    }
    const int end = static_cast<int>(lines.size());
    if (text_line == 0) throw SourceError{end, "the source has no 'text' grid"};
    if (text_rows.size() < Rows)
        throw SourceError{end, "the text grid has " + std::to_string(text_rows.size()) + " rows, expected 25"};
    if (colours_line == 0) throw SourceError{end, "the source has no 'colours' grid"};
    if (colour_rows.size() < Rows)
        throw SourceError{end, "the colours grid has " + std::to_string(colour_rows.size()) +
                                   " rows, expected 25"};

    std::vector<std::uint8_t> cells;
    cells.reserve(Rows * Columns * 2);
    for (int r = 0; r < Rows; ++r) {
        const int text_number = text_line + 1 + r;
        for (int c = 0; c < Columns; ++c) {
            const char32_t u = text_rows[r][c];
            const auto ch = to_cp437(u);
            if (!ch)
                throw SourceError{text_number, "column " + std::to_string(c + 1) + ": character " +
                                                   describe(u) + " has no code page 437 form"};
            const char32_t letter = colour_rows[r][c];
            const int attribute = letter < 128 ? colours[letter] : -1;
            if (attribute < 0)
                throw SourceError{colour_row_lines[r],
                                  "column " + std::to_string(c + 1) + ": colour letter " +
                                      (letter > ' ' && letter < 127 ? "'" + std::string(1, char(letter)) + "'"
                                                                    : describe(letter)) +
                                      " is not defined"};
            cells.push_back(*ch);
            cells.push_back(static_cast<std::uint8_t>(attribute));
        }
    }
    return cells;
}

// The ScreenImage header: marker, segment 0xB800 and offset 0 of the colour text screen,
// then the byte count, all little-endian.
std::vector<std::uint8_t> screen_image(const std::vector<std::uint8_t>& cells) {
    const auto count = static_cast<std::uint16_t>(cells.size());
    std::vector<std::uint8_t> image = {0xFD, 0x00, 0xB8, 0x00, 0x00,
                                       static_cast<std::uint8_t>(count & 0xFF),
                                       static_cast<std::uint8_t>(count >> 8)};
    image.insert(image.end(), cells.begin(), cells.end());
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_screen_image SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source_name = argv[1];
    const std::filesystem::path output = argv[2];
    std::ifstream in(source_name, std::ios::binary);
    if (!in) {
        std::cerr << "make_screen_image: cannot read " << source_name << "\n";
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<std::uint8_t> image;
    try {
        image = screen_image(parse_source(source));
    } catch (const SourceError& e) {
        std::cerr << "make_screen_image: " << source_name << ":" << e.line << ": " << e.message << "\n";
        return 1;
    }

    // Written whole or not at all, so a failed write never leaves a partial image that the
    // build would take for a finished one.
    tavlor::OutputFile file;
    std::string reason = file.open(output.string());
    if (reason.empty() && !file.write(image.data(), image.size()))
        reason = "cannot write " + output.string() + ": " + file.failure();
    if (reason.empty()) reason = file.commit();
    if (!reason.empty()) {
        std::cerr << "make_screen_image: " << reason << "\n";
        return 1;
    }
    return 0;
}
