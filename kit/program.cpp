// The texts a program's identity gives.
#include "kit/program.h"

namespace tavlor {
namespace {

// A name of eight letters, spaced: the menu pads the shorter ones to it.
constexpr std::size_t MenuNameWidth = 15;

}  // namespace

std::string spaced_name(const ProgramIdentity& program) {
    std::string spaced;
    for (char letter : program.name) {
        if (!spaced.empty()) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

std::string title_text(const ProgramIdentity& program) {
    return spaced_name(program) + std::string(program.title_gap) + "Version " + std::string(program.version);
}

std::string menu_line(const ProgramIdentity& program) {
    std::string name = spaced_name(program);
    if (name.size() < MenuNameWidth) name.resize(MenuNameWidth, ' ');
    return std::string(1, program.menu_key) + " - " + name + " - " + program.help_letter;
}

}  // namespace tavlor
