// The suite's loadable modules: the code that draws PDFs with cairo, sends jobs to CUPS and
// plays sound through ALSA is built as shared objects of its own and loaded at its first use,
// so that a run that needs none of them (a CSV, the menu) loads none of those libraries.
#pragma once
#include <string>
#include <string_view>

namespace tavlor {

// The folder the running program's modules are in: its build's "modules" for a program of a
// build folder, lib/tavlor beside the bin/ folder of an installed one (as the data folder is
// found). Empty when the program cannot tell where it is.
std::string default_module_folder();
// The folder modules are loaded from; empty, as at start, for the default one, which is found
// only when a module is first needed. The tests point it elsewhere.
inline std::string ModuleFolder;

// The entry table of the module `name` (NAME.so in ModuleFolder, which defines it as
// extern "C" tavlor_module), loaded with every library it
// needs at the first call for that file and kept for the run. Nothing when it cannot be
// loaded, and `reason` then gives the loader's own words: the module or a library it needs
// missing, or a name that a library lacks. A failure is tried again at the next call.
const void* load_module(std::string_view name, std::string& reason);

template <class Table>
const Table* module_table(std::string_view name, std::string& reason) {
    return static_cast<const Table*>(load_module(name, reason));
}

}  // namespace tavlor
