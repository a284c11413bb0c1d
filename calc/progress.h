// The progress line of a long run of cases, on a terminal's standard error: how many cases are
// done (of how many, when the cases file can tell), how fast, and the time left; shown once
// the run has taken a second, rewritten at most ten times a second, erased at the end.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace tavlor {

// A count with its thousands apart, as 2,995.
std::string grouped(std::size_t count);

class Progress {
public:
    using Clock = std::chrono::steady_clock;
    // The run's first second shows nothing; after it the line is drawn again at most this often.
    static constexpr Clock::duration Wait = std::chrono::seconds(1);
    static constexpr Clock::duration Between = std::chrono::milliseconds(100);
    // The clock is looked at after this many cases, so that it costs a run nothing.
    static constexpr std::size_t CasesBetweenLooks = 32;

    // A line on `err`, `columns` wide, when `shown` (standard error is a terminal and the run
    // is not quiet); `total` counts the run's cases, when it can, asked once when the line
    // first shows. The run started at `start`.
    Progress(std::ostream& err, bool shown, std::size_t columns, std::function<std::optional<std::size_t>()> total,
             Clock::time_point start = Clock::now());
    // A run that ends however it ends leaves no line behind.
    ~Progress() { clear(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more case is done.
    void case_done() {
        if (shown_ && ++done_ % CasesBetweenLooks == 0) look(Clock::now());
    }
    // Draws the line, when one is due at `now`.
    void look(Clock::time_point now);
    // Erases the line, before a message or the results take its place, and at the end.
    void clear();

private:
    std::string line(Clock::time_point now);

    std::ostream& err_;
    bool shown_;
    std::size_t columns_;
    std::function<std::optional<std::size_t>()> count_;
    std::optional<std::size_t> total_;
    bool counted_ = false;
    Clock::time_point start_, drawn_{};
    std::size_t done_ = 0;
    std::size_t on_screen_ = 0;  // the width of the line drawn, 0 when none is
};

}  // namespace tavlor
