// Loading and measuring text files.
#include "console/text_viewer.h"

#include <algorithm>

#include "console/files.h"

namespace tavlor {
namespace {

// 25 lines of 73 characters fit in far less: a larger file is read no further than this.
constexpr std::size_t LongestTextFile = 32 * 1024;

}  // namespace

void load_text_file() {
    std::string text = read_data_file(TextFileName, LongestTextFile);
    std::int16_t n = 0;
    std::size_t at = 0;
    while (at < text.size() && n < MaxTextLines) {
        std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        TextLines[static_cast<std::size_t>(++n)] = line.substr(0, MaxTextLineLength);
        // A final newline adds no empty line: "a\nb\n" gives two lines, while a blank line between
        // others is kept and counted.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    TextLineCount = n;
}

std::int16_t measure_text_width(std::size_t least) {
    std::size_t m = 0;
    for (int i = 1; i <= TextLineCount; ++i) m = std::max(m, TextLines[static_cast<std::size_t>(i)].size() + 2);
    std::size_t width = m + 5;
    width = std::max(width, least);
    return static_cast<std::int16_t>(width);
}

}  // namespace tavlor
