// Data file look-up and reading.
#include "console/files.h"

#include <filesystem>
#include <system_error>

#include "console/file_bytes.h"
#include "console/platform.h"
#include "rules/errors.h"

namespace tavlor {

namespace {

// The kernel names a program that was replaced while it ran "PATH (deleted)"; its folder is
// still the one it was started from.
std::string_view without_deleted_mark(std::string_view path) {
    constexpr std::string_view Mark = " (deleted)";
    if (path.ends_with(Mark)) path.remove_suffix(Mark.size());
    return path;
}

bool within(std::string_view path, std::string_view folder) {
    return !folder.empty() && path.starts_with(folder) &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

std::string suite_folder_for(std::string_view program_path, std::string_view build_folder, std::string_view in_build,
                             std::string_view installed) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(without_deleted_mark(program_path)).parent_path();
    if (within(folder.native(), build_folder)) return (fs::path(build_folder) / in_build).string();
    return (folder / installed).lexically_normal().string();
}

std::string data_folder_for(std::string_view program_path, std::string_view build_folder,
                            std::string_view installed_data) {
    return suite_folder_for(program_path, build_folder, "data", installed_data);
}

std::string running_program() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.native();
}

// The data folder follows the program, found through the real path the kernel gives for it:
// an installed tree works at any prefix, and a build folder's programs (the suite, its tests
// and benchmarks) read that build's data only while they are where they were built, so a
// copy of a build folder, or an installed program, never reads a build folder's files. Only
// the build folder's name is compared; nothing in it is looked at unless the program is in it.
std::vector<std::string> default_data_folders() {
    const std::string program = running_program();
    if (program.empty()) return {"."};
    return {".", data_folder_for(program, TAVLOR_BUILD_FOLDER, TAVLOR_INSTALLED_DATA)};
}

std::string find_data_file(std::string_view name) {
    namespace fs = std::filesystem;
    for (const auto& folder : DataFolders) {
        fs::path path = fs::path(folder) / std::string(name);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

std::string read_data_file(std::string_view name, std::size_t limit) {
    platform_flush();  // a slow disk or network folder is waited for with the screen shown
    std::string path = find_data_file(name);
    if (path.empty()) throw RunTimeError{FileNotFound};
    std::string text;
    if (read_file_start(path, limit, text) != 0) throw RunTimeError{PathFileAccessError};
    return text;
}

}  // namespace tavlor
