// A file's bytes, each loop written once: every byte of a buffer written through a descriptor,
// and at most so many bytes read from the start of a file.
#pragma once
#include <cstddef>
#include <string>

namespace tavlor {

// Writes all `size` bytes, again after an interrupted write, or stops at the first failure;
// 0, or the system's error (EIO for a write that takes nothing). `written` grows by the bytes
// that went. Async-signal-safe: the terminal's way out writes through it from a signal handler.
int write_whole(int descriptor, const char* bytes, std::size_t size, std::size_t& written);

// At most `limit` bytes from the start of the file at `path` into `text`, fewer when it is
// shorter, so that a file is read no further than its reader can use however large it is; 0,
// or the system's error when it cannot be opened or read.
int read_file_start(const std::string& path, std::size_t limit, std::string& text);

}  // namespace tavlor
