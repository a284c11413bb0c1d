// Where tavlor-calc's bytes go: one buffer that the writers append to, handed on to standard
// output or to the --output file whenever it fills, so that no run holds its output whole.
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/output_file.h"

namespace tavlor {

class OutputSink {
public:
    // Bytes for the stream, or for the file (opened by the caller), or only for the copy
    // (keep_copy): a report that goes to a queue alone.
    explicit OutputSink(std::ostream& stream) : stream_(&stream) { buffer_.reserve(Reserve); }
    explicit OutputSink(OutputFile& file) : file_(&file) { buffer_.reserve(Reserve); }
    OutputSink() { buffer_.reserve(Reserve); }
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    // The buffer the writers append to; full() tells when to hand it on.
    std::string& buffer() { return buffer_; }
    void put(std::string_view bytes) { buffer_.append(bytes); }
    void put(char byte) { buffer_.push_back(byte); }
    bool full() const { return buffer_.size() >= Capacity; }
    // Hands the buffer on when it is full; false once a write has failed.
    bool flush_if_full() { return full() ? flush() : !failed(); }
    // Hands every byte on; false when the output cannot take them, the reason in failure().
    bool flush();
    bool failed() const { return !failure_.empty(); }
    // The system's reason of the write that failed.
    const std::string& failure() const { return failure_; }
    // Every byte handed on from now is also written to `copy` (the report a print queue
    // gets), which keeps the reason should a write of it fail; the output goes on regardless.
    void keep_copy(OutputFile& copy) { copy_ = &copy; }
    // Called before the bytes are handed on: the progress line makes way on a terminal that
    // shows them too.
    void before_each_flush(std::function<void()> call) { before_flush_ = std::move(call); }

private:
    static constexpr std::size_t Capacity = 1 << 16;
    // A full buffer plus the longest line a writer adds before it looks again: appends then
    // never move the buffer.
    static constexpr std::size_t Reserve = 2 * Capacity;
    std::ostream* stream_ = nullptr;
    OutputFile* file_ = nullptr;
    OutputFile* copy_ = nullptr;
    std::function<void()> before_flush_;
    std::string buffer_;
    std::string failure_;
};

}  // namespace tavlor
