// CSV records (RFC 4180) read as they go, one at a time, from a text held whole or from a file
// of any length, each bounded as no real record comes near, so that neither the memory nor the
// time of a reading grows with anything but its records: tavlor-calc's cases files and the
// inputs files kept beside reports.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlor {

// Bad usage: the command ends with status 2 and this message. Declared with the reader, the
// lowest module that raises it; tavlor-calc's inputs (calc/inputs.h) raise it too.
struct UsageError {
    std::string message;
};

// A case the calculation gives no result for (a velocity band no size can meet), or a file
// that fails while it is read: status 1 with the message.
struct CalcFailure {
    std::string message;
};

// The longest record a cases file may hold: a case names each option once, in a few dozen
// characters; a file with a longer one is not a cases file (a device, a binary).
inline constexpr std::size_t LongestCaseRecord = 64 * 1024;

// The records of a CSV text: fields split at commas, records at CR LF or LF; a quoted field
// may hold commas, line ends and doubled quotes. A UTF-8 byte-order mark before the first
// record is skipped, as spreadsheets write it.
class CsvReader {
public:
    // How messages name the text, unless its reader is told otherwise.
    static constexpr std::string_view CasesFile = "the cases file";

    // The records of a text held whole, which messages call `subject` ("it").
    explicit CsvReader(std::string_view text, std::string_view subject = CasesFile)
        : text_(text), subject_(subject) {}
    // The records of a file as it is read, named in messages as option "PATH" (--cases); "-"
    // is standard input. Raises UsageError when it cannot be opened or is a folder.
    CsvReader(const std::string& path, std::string_view option);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; false at the end. Raises UsageError for a quote left open, text
    // between a closing quote and the next separator, or a record longer than
    // LongestCaseRecord, and CalcFailure for a file that fails while it is read.
    bool next(std::vector<std::string>& record);
    // The line of the file the record read last begins on, from 1.
    std::size_t line() const { return record_line_; }
    // The records of a regular file that are not of blanks alone, the header among them,
    // counted from where the reading began without moving it; nothing for a stream of another
    // kind (a pipe, a terminal), which can be read only once.
    std::optional<std::size_t> count_records() const;

private:
    int peek();
    int take();
    bool fill();
    std::string where() const;

    std::string_view text_;  // the text not yet read: all of it, or the file's current block
    std::string block_;
    int descriptor_ = -1;
    bool owned_ = false;  // opened here, and closed at the end; standard input is not
    off_t start_ = 0;     // where the reading began
    std::string name_;    // the file as messages show it
    std::string subject_{CasesFile};  // the text as messages name it
    std::size_t line_ = 1, record_line_ = 1, record_bytes_ = 0;
    bool started_ = false;
};

}  // namespace tavlor
