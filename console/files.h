// Data files beside the program: looked for in the current directory first, then in the
// folder the suite's data files were installed to.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tavlor {

std::vector<std::string> default_data_folders();
inline std::vector<std::string> DataFolders = default_data_folders();

// The path of a data file, or an empty text when it is in none of the folders.
std::string find_data_file(std::string_view name);
// The whole file; a missing file raises 53, one that cannot be read raises 75.
std::string read_data_file(std::string_view name);

}  // namespace tavlor
