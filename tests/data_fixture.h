// A temporary data folder for scenario tests: the files beside the program, made small.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <vector>

#include "console/files.h"

namespace scenario {

// Points tavlor::DataFolders at a fresh, empty folder for as long as the object lives, then puts
// the former list back and deletes the folder. Objects that overlap must end in reverse order of
// creation, or a list naming a deleted folder comes back.
class DataFolder {
public:
    DataFolder() {
        // The process id keeps test processes running side by side apart, the counter the folders
        // within one: process 812 gets tavlor-data-812-0, then tavlor-data-812-1.
        path_ = std::filesystem::temp_directory_path() /
                ("tavlor-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
        saved_ = tavlor::DataFolders;
        tavlor::DataFolders = {path_.string()};
    }
    ~DataFolder() {
        tavlor::DataFolders = saved_;
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the test process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // at once.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // A text file of these lines with CR LF line ends.
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        write(name, text);
    }
    void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }
    const std::filesystem::path& path() const { return path_; }

    // The title image, the disclaimer and the six help texts.
    void write_standard_files() const {
        // A braced list keeps the zero bytes, at which a string literal would end. The last two
        // bytes, low one first, are 0x0FA0 = 4000, the size of the 2000 two-byte cells that
        // follow.
        std::string image = {'\xFD', '\x00', '\xB8', '\x00', '\x00', '\xA0', '\x0F'};
        for (int i = 0; i < 2000; ++i) image += std::string{i < 80 ? 'T' : ' ', '\x1E'};
        write("TVDEMO.BSV", image);
        write_lines("DISCL.ASC", {"DISCLAIMER", "First line of the disclaimer", "Second line"});
        for (char letter = 'A'; letter <= 'F'; ++letter)
            write_lines(std::string("HELP") + letter + ".TXT",
                        {std::string("HELP FOR PROGRAM ") + letter, std::string("Body of help ") + letter});
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
    std::vector<std::string> saved_;
};

}  // namespace scenario
