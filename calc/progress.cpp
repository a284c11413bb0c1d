// Drawing and erasing the progress line of a run of cases.
#include "calc/progress.h"

#include <cmath>
#include <cstdio>

namespace tavlor {
namespace {

// From 10 up the rate is a whole number with commas, below that it has one decimal: 12.6 gives
// "13", 3.14 gives "3.1".
std::string rate_text(double per_second) {
    if (per_second >= 10) return grouped(static_cast<std::size_t>(std::lround(per_second)));
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", per_second);
    return text;
}

// Rounds up first, so a part of a second still counts as one: 59.2 becomes 60 and reads "1 min 0
// s". From an hour up the seconds are dropped: 3725 reads "1 h 2 min".
std::string time_text(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole < 60) return std::to_string(whole) + " s";
    if (whole < 3600) return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
    return std::to_string(whole / 3600) + " h " + std::to_string(whole % 3600 / 60) + " min";
}

}  // namespace

std::string grouped(std::size_t count) {
    std::string digits = std::to_string(count), text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes where the digits left divide by three: in 2995, at k = 1, three are left.
        if (k > 0 && (digits.size() - k) % 3 == 0) text += ',';
        text += digits[k];
    }
    return text;
}

Progress::Progress(std::ostream& err, bool shown, std::size_t columns,
                   std::function<std::optional<std::size_t>()> total, Clock::time_point start)
    : err_(err), shown_(shown), columns_(columns), count_(std::move(total)), start_(start) {}

std::string Progress::line(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = done_ / seconds;
    std::string text = grouped(done_);
    // A total the count fell short of is no total.
    if (total_ && *total_ >= done_) text += " of " + grouped(*total_);
    text += " cases, " + rate_text(rate) + " a second";
    // The total check also keeps the unsigned subtraction from wrapping, and a zero rate is never
    // divided by.
    if (total_ && *total_ >= done_ && rate > 0) text += ", " + time_text((*total_ - done_) / rate) + " left";
    return text;
}

void Progress::look(Clock::time_point now) {
    if (!shown_ || now - start_ < Wait || (counted_ && now - drawn_ < Between)) return;
    if (!counted_) {
        // Set whether or not a total comes back, so the count is asked for only once.
        counted_ = true;
        if (count_) total_ = count_();
    }
    std::string text = line(now);
    // A line as wide as the terminal would wrap, and \r would then go back to its second row.
    if (columns_ > 1 && text.size() > columns_ - 1) text.resize(columns_ - 1);
    const std::size_t width = text.size();
    // Blanks cover the tail of a longer line before; the second write then leaves the cursor right
    // after the text.
    if (width < on_screen_) text.append(on_screen_ - width, ' ');
    err_ << '\r' << text;
    if (width < on_screen_) err_ << '\r' << text.substr(0, width);
    err_.flush();
    on_screen_ = width;
    drawn_ = now;
}

void Progress::clear() {
    // With nothing drawn nothing is written, so clearing twice is harmless.
    if (on_screen_ == 0) return;
    err_ << '\r' << std::string(on_screen_, ' ') << '\r';
    err_.flush();
    on_screen_ = 0;
}

}  // namespace tavlor
