// One write-and-rename helper for every file the suite's commands write: a regular file is
// replaced whole or not at all, a device or FIFO is written in place, a link is written through.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

// A file being written. A regular file (or a name not yet taken) is written to a temporary
// beside it that nobody else can name: unnamed while it is written where the file system
// allows, otherwise under an unpredictable name created exclusively and never through a
// link. Only commit() puts it in place; a failure, or destruction before commit(), removes
// the temporary and leaves the file as it was. A device, FIFO or other file that is not a
// regular one is written directly, and a link is followed to its target, the link staying.
//
// The bytes go straight to the file as they are written: nothing is held in memory beyond
// the caller's buffer.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Opens path for writing; an empty text, or why it cannot be written (the system's
    // reason). An empty path is refused.
    std::string open(const std::string& path);
    // Writes every byte; false when a write failed, the reason in failure().
    bool write(const void* data, std::size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    // Puts the written file in place (its bytes on the disk first); an empty text, or why it
    // could not be, the earlier file then kept. A write that failed before fails this too.
    std::string commit();
    // Drops what was written: the temporary is removed, a regular file stays as it was.
    void abandon();

    // The descriptor written to, for writers that put their own bytes (cairo's stream).
    int descriptor() const { return descriptor_; }
    // The reason of the first write that failed; empty when none has.
    std::string failure() const;
    // Whether the file is written in place (a device, a FIFO): there is no earlier file to keep.
    bool direct() const { return direct_; }

private:
    int open_temporary();
    std::string name_temporary();

    int descriptor_ = -1;
    std::string path_;       // as the caller named it, for messages
    std::string target_;     // the file written in the end: the path, or the target of its link
    std::string folder_;     // the target's folder, where the temporary is
    std::string temporary_;  // the temporary's name; empty while it has none
    bool direct_ = false;
    bool unnamed_ = false;  // written to an unnamed file, named only at commit()
    int mode_ = -1;         // the permissions of the file replaced, kept by the new one
    int error_ = 0;         // errno of the first failed write
};

}  // namespace tavlor
