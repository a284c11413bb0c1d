// The chart pages' file: each field of each record written as its bytes, in one order for
// writing and reading alike, a text and a list after their length.
#include "console/chart_store.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tavlor {
namespace {

// Every field of each chart record, in the one order they are stored in.
template <class Io, class Record>
void fields(Io& io, Record& r) {
    using R = std::remove_const_t<Record>;
    // Each branch hands its fields to io by reference, so Writer and Reader walk the same list and
    // can't drift apart. A field added to a record but not here is never stored and comes back at
    // its default. Records held in records return here through put or take.
    if constexpr (std::is_same_v<R, ChartPoint>) io(r.x, r.y);
    else if constexpr (std::is_same_v<R, ChartAxis>) io(r.title, r.scale, r.from_zero, r.low, r.high, r.categories);
    else if constexpr (std::is_same_v<R, ChartSeries>) io(r.points, r.shade, r.dots, r.dashed);
    else if constexpr (std::is_same_v<R, ChartLimit>) io(r.y, r.label);
    else if constexpr (std::is_same_v<R, ChartMark>) io(r.x, r.label);
    else if constexpr (std::is_same_v<R, ChartLabel>) io(r.at, r.text, r.shade);
    else if constexpr (std::is_same_v<R, ChartBar>) io(r.x, r.low, r.high, r.text, r.shade);
    else if constexpr (std::is_same_v<R, ChartPanel>)
        io(r.x, r.y, r.series, r.limits, r.marks, r.labels, r.bars, r.marked, r.marked_text, r.note);
    else if constexpr (std::is_same_v<R, ChartPage>) io(r.title, r.panels);
    else static_assert(!sizeof(R), "a chart record without its fields");
}

// Values whose own bytes are their whole content. A text or a list holds pointers, which would
// mean nothing when read back, so each has its own overload.
template <class T>
constexpr bool Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

struct Writer {
    std::ostream& out;
    template <class... Values>
    void operator()(const Values&... values) {
        (put(values), ...);
    }
    void bytes(const void* data, std::size_t size) { out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size)); }
    void length(std::size_t size) {
        // Always eight bytes, the width Reader::length() takes back.
        const std::uint64_t n = size;
        bytes(&n, sizeof n);
    }
    // A mark with x 2 and label "AB" takes 18 bytes: 8 for x, 8 for the length, 2 for the
    // characters.
    void put(const std::string& text) {
        length(text.size());
        bytes(text.data(), text.size());
    }
    // The length counts items, not bytes: two points take 8 + 2 * 16 = 40 bytes.
    template <class T>
    void put(const std::vector<T>& list) {
        length(list.size());
        for (const T& item : list) put(item);
    }
    template <class T>
    void put(const T& value) {
        if constexpr (Plain<T>) bytes(&value, sizeof value);
        else fields(*this, value);
    }
};

// Reads what Writer wrote; a length beyond what the file still holds is no chart's.
struct Reader {
    std::istream& in;
    // A reference to the store's own count, so it keeps falling from chart to chart although
    // next() makes a new Reader each time.
    std::uint64_t& left;  // bytes of the file not yet read
    bool ok = true;
    template <class... Values>
    void operator()(Values&... values) {
        (take(values), ...);
    }
    // Once ok is false nothing more is read, so the caller need only test it after the whole
    // chart.
    void bytes(void* data, std::size_t size) {
        ok = ok && size <= left && in.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
        if (ok) left -= size;
    }
    // Each stored item takes at least one byte, so the bytes left bound a list's count as well as
    // a text's size. With 10 bytes left, a length of 11 clears ok and gives 0, before any memory
    // is taken for it.
    std::size_t length() {
        std::uint64_t n = 0;
        bytes(&n, sizeof n);
        ok = ok && n <= left;
        return ok ? static_cast<std::size_t>(n) : 0;
    }
    void take(std::string& text) {
        text.resize(length());
        bytes(text.data(), text.size());
    }
    // Item by item, so that a length the file cannot hold stops at its end.
    template <class T>
    void take(std::vector<T>& list) {
        const std::size_t items = length();
        list.clear();
        for (std::size_t k = 0; ok && k < items; ++k) take(list.emplace_back());
    }
    template <class T>
    void take(T& value) {
        if constexpr (Plain<T>) bytes(&value, sizeof value);
        else fields(*this, value);
    }
};

// The system's reason is added only when errno is set; callers set it to 0 first, so that an
// earlier call's error is not reported.
std::string reason_of(const std::string& what, const std::string& path) {
    return what + " " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
}

}  // namespace

std::string ChartStore::open(const std::string& path) {
    path_ = path;
    errno = 0;
    out_.open(path, std::ios::binary | std::ios::trunc);
    return out_.is_open() ? std::string() : reason_of("cannot make", path);
}

void ChartStore::add(const ChartPage& chart) {
    if (!out_.is_open()) return;
    Writer{out_}.put(chart);
    ++added_;
}

std::string ChartStore::read_back() {
    errno = 0;
    // Closing writes out what is still buffered, so the test for failure must follow it; a failed
    // write in add() also stays in the stream's state until then.
    if (out_.is_open()) out_.close();
    if (out_.fail()) return failure_ = reason_of("cannot write", path_);
    if (added_ == 0) return {};
    // Opened at its end, so that tellg() gives the size; seekg(0) then goes back to the first
    // chart.
    in_.open(path_, std::ios::binary | std::ios::ate);
    const std::streamoff size = in_.tellg();
    if (!in_.is_open() || size < 0 || !in_.seekg(0)) return failure_ = reason_of("cannot read", path_);
    left_ = static_cast<std::uint64_t>(size);
    return {};
}

const ChartPage* ChartStore::next() {
    // Nothing is read before read_back() has opened the file, after the last chart, or after a
    // failure, which is final.
    if (read_ == added_ || !failure_.empty() || !in_.is_open()) return nullptr;
    Reader reader{in_, left_};
    // The same chart_ is filled each time, so a pointer from the previous call now shows the new
    // chart.
    chart_ = {};
    reader.take(chart_);
    if (!reader.ok) {
        failure_ = "cannot read the charts back from " + path_;
        return nullptr;
    }
    ++read_;
    return &chart_;
}

}  // namespace tavlor
