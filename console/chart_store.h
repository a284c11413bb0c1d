// Chart pages kept in a file, one after another, until a PDF draws them: the charts of the
// many reports that go into one PDF take the memory of one chart at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "console/chart.h"

namespace tavlor {

class ChartStore {
public:
    // Makes the file at path, in a folder no one else writes to; an empty text, or why it
    // cannot be made.
    std::string open(const std::string& path);
    bool is_open() const { return out_.is_open(); }
    // Adds the chart after those kept; a write that fails is told by read_back().
    void add(const ChartPage& chart);
    // Ends the writing and reads the charts back from the first: an empty text, or why not
    // all of them were kept.
    std::string read_back();
    // The next chart, in the order they were added, kept until the next call; nothing after
    // the last, or at one that cannot be read, which failure() then tells.
    const ChartPage* next();
    const std::string& failure() const { return failure_; }

private:
    std::string path_, failure_;
    std::ofstream out_;
    std::ifstream in_;
    ChartPage chart_;  // the one read last
    std::size_t added_ = 0, read_ = 0;
    std::uint64_t left_ = 0;  // bytes of the file not yet read back
};

}  // namespace tavlor
