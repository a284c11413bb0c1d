// Handing tavlor-calc's buffered bytes on to their output.
#include "calc/output_sink.h"

#include <cerrno>
#include <cstring>

namespace tavlor {

bool OutputSink::flush() {
    if (failed()) return false;
    if (before_flush_ && !buffer_.empty()) before_flush_();
    if (copy_) copy_->write(buffer_);
    if (file_) {
        if (!file_->write(buffer_)) failure_ = file_->failure();
    } else if (stream_) {
        errno = 0;
        stream_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        stream_->flush();
        // The stream keeps no reason of its own; the system's is the one its write left.
        if (!*stream_) failure_ = errno != 0 ? std::strerror(errno) : "the stream refused the bytes";
    }
    buffer_.clear();
    return !failed();
}

}  // namespace tavlor
