// The private temporary folder in which a command makes what it sends to a print queue: made
// under TMPDIR, and removed with everything in it however the command ends, signals included.
#pragma once
#include <string>

namespace tavlor {

// A folder tavlor-print-XXXXXX of the temporary folder, readable by its owner alone. It is
// removed when the PrintFolder ends (an error, an exception such as running out of memory)
// and, should SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1 or SIGUSR2 end the
// process first, by the signal, which then ends it as it would have. A signal the process
// ignores stays ignored. Should two live at once, the signals reach the first.
class PrintFolder {
public:
    PrintFolder() = default;
    PrintFolder(const PrintFolder&) = delete;
    PrintFolder& operator=(const PrintFolder&) = delete;
    ~PrintFolder();

    // Makes the folder; an empty text, or why there is none ("no temporary folder for the
    // report's PDF: /nonexistent: No such file or directory").
    std::string make();
    // A file's path in the folder.
    std::string path(const std::string& name) const { return path_ + "/" + name; }
    // The temporary folder the folder is in, as messages name it: TMPDIR, or /tmp.
    const std::string& parent() const { return parent_; }
    bool made() const { return !path_.empty(); }

private:
    std::string parent_, path_;
    int descriptor_ = -1;
};

}  // namespace tavlor
