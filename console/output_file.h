// One write-and-rename helper for every file the suite's commands write: a regular file is
// replaced whole or not at all, a device or FIFO is written in place, a link is written through.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

// A file being written. A regular file (or a name not yet taken) is written to a temporary
// beside it that nobody else can name: unnamed while it is written where the file system
// allows, otherwise under an unpredictable name created exclusively and never through a
// link. Only commit() puts it in place, with the owner, group and mode of the file it
// replaces where the process may give them; a failure, or destruction before commit(),
// removes the temporary and leaves the file as it was. A named temporary is removed too when
// a signal that ends the process (SIGINT, SIGTERM, SIGHUP, an abort, ...) or exit() ends it
// before then. A device, FIFO or other file that is not a regular one is written directly,
// and a link is followed to its target, the link staying.
//
// A file that has other names (hard links), or that lies in a folder the process may not put
// a new file in, is kept and written in place as the shell's > writes it, so that every name
// sees the new bytes: the whole output is made in a temporary first (beside it, or in TMPDIR),
// and the file is emptied and written from it only at commit().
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
    // could not be, the earlier file then kept. A write that failed before fails this too. A
    // file written in place that fails while it is written from the temporary is told with
    // how much of the output it holds.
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
    std::string open_in_place();
    int open_temporary(const std::string& folder);
    void name_temporary(const std::string& folder);
    int commit_replaced(std::string& reason);
    int write_in_place(int target, std::string& reason);
    void remove_temporary();

    int descriptor_ = -1;
    std::string path_;       // as the caller named it, for messages
    std::string target_;     // the file written in the end: the path, or the target of its link
    std::string folder_;     // the target's folder
    std::string temporary_;  // the temporary's name; empty while it has none
    int slot_ = -1;          // the temporary's entry among those a signal removes
    bool direct_ = false;
    bool unnamed_ = false;   // written to an unnamed file, named only at commit()
    bool in_place_ = false;  // the target is kept and written from the temporary at commit()
    int target_descriptor_ = -1;  // the target opened for writing, when it is written in place
    int mode_ = -1;          // the permissions of the file replaced, kept by the new one
    uid_t owner_ = 0;        // and its owner and group
    gid_t group_ = 0;
    int error_ = 0;          // errno of the first failed write
};

// Whether writing the file `output` would replace the regular file `input`: both names reach
// one file, through links or hard links. False when either is not there.
bool replaces_file(const std::string& output, const std::string& input);

}  // namespace tavlor
