// Reading CSV records one by one.
#include "console/csv_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavlor {
namespace {

constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// With option "cases", the name is --cases: "a.csv" for a path and --cases: standard input for
// "-".
CsvReader::CsvReader(const std::string& path, std::string_view option)
    : name_("--" + std::string(option) + ": " + (path == "-" ? "standard input" : "\"" + path + "\"")) {
    descriptor_ = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) throw UsageError{name_ + " cannot be read: " + std::strerror(errno)};
    owned_ = descriptor_ != STDIN_FILENO;
    struct stat status {};
    // Opening a folder for reading succeeds, so it is refused here rather than at the first read.
    if (::fstat(descriptor_, &status) == 0 && S_ISDIR(status.st_mode))
        throw UsageError{name_ + " cannot be read: " + std::strerror(EISDIR)};
    // Standard input may already stand past its start; a pipe has no position, and the -1 lseek
    // gives for it becomes 0.
    start_ = std::max<off_t>(0, ::lseek(descriptor_, 0, SEEK_CUR));
}

CsvReader::~CsvReader() {
    if (owned_) ::close(descriptor_);
}

// pread leaves the file's position alone, so next() still reads from where it was.
std::optional<std::size_t> CsvReader::count_records() const {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string block(BlockSize, '\0');
    std::size_t records = 0;
    bool quoted = false, blank = true;  // within quotes; the record so far of blanks alone
    for (off_t at = start_;;) {
        const ssize_t got = ::pread(descriptor_, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        at += got;
        for (const char c : std::string_view(block.data(), static_cast<std::size_t>(got))) {
            // A doubled quote flips the state twice and so leaves it as it was; a line end within
            // quotes ends no record.
            if (c == '"') quoted = !quoted;
            if (!quoted && c == '\n') {
                records += !blank;
                blank = true;
            } else if (c != ' ' && c != '\r') {
                blank = false;
            }
        }
    }
    // A last record without a line end is counted here.
    return records + !blank;
}

// The next block of the file; false at its end.
bool CsvReader::fill() {
    // A text held whole has no descriptor: once it is used up, that is the end.
    if (descriptor_ < 0) return false;
    block_.resize(BlockSize);
    for (;;) {
        const ssize_t got = ::read(descriptor_, block_.data(), block_.size());
        if (got >= 0) {
            block_.resize(static_cast<std::size_t>(got));
            // text_ looks into block_, so a block may be replaced only when text_ is empty, as
            // peek() makes sure.
            text_ = block_;
            return got > 0;
        }
        if (errno != EINTR) throw CalcFailure{name_ + " cannot be read: " + std::strerror(errno)};
    }
}

int CsvReader::peek() {
    if (text_.empty() && !fill()) return -1;
    // Unsigned, so that byte 255 is not taken for the -1 that tells the end.
    return static_cast<unsigned char>(text_.front());
}

int CsvReader::take() {
    const int c = peek();
    if (c >= 0) {
        // Separators and quotes count too: byte 65,536 of a record still passes and the next one
        // raises. The limit also stops a quoted field that would otherwise grow to the end of an
        // endless stream.
        text_.remove_prefix(1);
        if (++record_bytes_ > LongestCaseRecord)
            throw UsageError{where() + "has a record longer than " + std::to_string(LongestCaseRecord) +
                             " bytes on line " + std::to_string(line_) + "; it is not a cases file"};
    }
    return c;
}

std::string CsvReader::where() const { return (name_.empty() ? subject_ : name_) + " "; }

bool CsvReader::next(std::vector<std::string>& record) {
    record.clear();
    if (!started_) {
        started_ = true;
        for (char mark : ByteOrderMark) {
            // Peeked and removed directly, so the mark does not count towards the record's length.
            if (peek() != static_cast<unsigned char>(mark)) break;
            text_.remove_prefix(1);
        }
    }
    record_bytes_ = 0;
    record_line_ = line_;
    // A line end closes its record, so "a\n" gives one record and not an empty second one.
    if (peek() < 0) return false;
    std::string field;
    for (;;) {
        int c = take();
        // A quote opens a quoted field only as its first character; in a"b it is kept as text.
        if (c == '"' && field.empty()) {
            // line_ moves on with line ends inside the quotes, so the opening line is kept for the
            // message.
            const std::size_t opened = line_;
            for (;;) {
                c = take();
                if (c < 0)
                    throw UsageError{subject_ + " has a quote opened on line " + std::to_string(opened) +
                                     " and never closed"};
                if (c == '"') {
                    // A second quote stands for one quote in the text, and any other character
                    // means the field has closed: "a""b" gives a"b.
                    if (peek() != '"') break;
                    field += static_cast<char>(take());
                } else {
                    if (c == '\n') ++line_;
                    field += static_cast<char>(c);
                }
            }
            c = peek();
            if (c >= 0 && c != ',' && c != '\r' && c != '\n')
                throw UsageError{subject_ + " has text after a closing quote on line " + std::to_string(line_)};
            if (c == ',') take();
            record.push_back(std::move(field));
            field.clear();
            // Another field must follow, even an empty one: at the end of the text after "a", the
            // next pass adds an empty second field.
            if (c == ',') continue;
            if (c < 0) return true;
            c = take();
            if (c == '\r' && peek() == '\n') take();
            ++line_;
            return true;
        }
        if (c < 0) {
            record.push_back(std::move(field));
            return true;
        }
        if (c == ',') {
            record.push_back(std::move(field));
            // A moved-from string has no certain content, so it is cleared before the next field.
            field.clear();
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line end; left unread, the LF would give an empty record and a line too
            // many.
            if (c == '\r' && peek() == '\n') take();
            ++line_;
            record.push_back(std::move(field));
            return true;
        } else {
            field += static_cast<char>(c);
        }
    }
}

}  // namespace tavlor
