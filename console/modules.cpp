// Module loading: dlopen at first use, each module kept open until the process ends.
#include "console/modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "console/files.h"

namespace tavlor {
namespace {

// The print queue's module is loaded on the thread that sends the job, so the tables are
// shared between threads.
std::mutex Lock;
std::map<std::string, const void*> Loaded;  // by the module's path; guarded by Lock

std::string loader_error() {
    const char* text = ::dlerror();
    return text ? text : "unknown reason";
}

}  // namespace

std::string default_module_folder() {
    const std::string program = running_program();
    return program.empty() ? std::string() : suite_folder_for(program, TAVLOR_BUILD_FOLDER, "modules", TAVLOR_INSTALLED_MODULES);
}

const void* load_module(std::string_view name, std::string& reason) {
    std::lock_guard guard(Lock);
    const std::string folder = ModuleFolder.empty() ? default_module_folder() : ModuleFolder;
    // A bare name would be looked for along the library path: only the module folder will do.
    if (folder.empty()) {
        reason = "the program cannot tell where it is, so it cannot find its module " + std::string(name) + ".so";
        return nullptr;
    }
    const std::string path = (std::filesystem::path(folder) / (std::string(name) + ".so")).string();
    if (const auto found = Loaded.find(path); found != Loaded.end()) return found->second;
    // Every name bound now: a library that lacks one fails here, not at a later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        reason = loader_error();
        return nullptr;
    }
    const void* table = ::dlsym(handle, "tavlor_module");
    if (!table) {
        reason = path + " is not a module of this suite: " + loader_error();
        ::dlclose(handle);
        return nullptr;
    }
    Loaded.emplace(path, table);
    return table;
}

}  // namespace tavlor
