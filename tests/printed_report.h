// Helpers for tests of printed reports: a line built from items at print columns, as a line
// printer tabs, and the lines of a report's bytes.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

// A report line of items placed by print column.
inline std::string printed_line(std::initializer_list<std::pair<int, std::string>> items) {
    std::string text;
    for (const auto& [column, item] : items) {
        text.resize(static_cast<std::size_t>(column - 1), ' ');
        text += item;
    }
    return text;
}

// The lines of a report, each ended by CR LF; a report that does not end with one fails.
inline std::vector<std::string> printed_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(bytes.substr(from, end - from));
    EXPECT_EQ(from, bytes.size()) << "the report ends with a line end";
    return lines;
}

}  // namespace scenario
