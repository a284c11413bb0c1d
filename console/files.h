// Data files beside the program: looked for in the current directory first, then in the
// folder the suite's data files were installed to.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlor {

// A folder of the suite's own for the program at program_path: build_folder's in_build for a
// program of that build folder (build_folder is the build's real path, empty when there is
// none), otherwise installed relative to the program's folder (as bin/../share/tavlor is for
// bin/tavlor).
std::string suite_folder_for(std::string_view program_path, std::string_view build_folder, std::string_view in_build,
                             std::string_view installed);
// The data folder of the program at program_path: build_folder's "data", or installed_data.
std::string data_folder_for(std::string_view program_path, std::string_view build_folder,
                            std::string_view installed_data);
// The real path of the running program, as the kernel gives it; empty when it cannot tell.
std::string running_program();
// "." and the data folder of the running program.
std::vector<std::string> default_data_folders();
inline std::vector<std::string> DataFolders = default_data_folders();

// The path of a data file, or an empty text when it is in none of the folders.
std::string find_data_file(std::string_view name);
// The file's first bytes, at most `limit` of them: a data file is read no further than its
// reader can use, however large it is. A missing file raises 53, one that cannot be read 75.
std::string read_data_file(std::string_view name, std::size_t limit);

}  // namespace tavlor
