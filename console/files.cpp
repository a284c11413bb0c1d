// Data file look-up and reading.
#include "console/files.h"

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "console/errors.h"

namespace tavlor {

std::vector<std::string> default_data_folders() {
#ifdef TAVLOR_DATA_DIR
    return {".", TAVLOR_DATA_DIR};
#else
    return {"."};
#endif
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
    std::string path = find_data_file(name);
    if (path.empty()) throw RunTimeError{FileNotFound};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RunTimeError{PathFileAccessError};
    std::string text;
    char chunk[4096];
    while (text.size() < limit) {
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - text.size())));
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) throw RunTimeError{PathFileAccessError};
    return text;
}

}  // namespace tavlor
