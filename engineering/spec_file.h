// SPEC1.DAT, the pipe specification file of the steam line sizing program: its reader, and
// the pipe list it gives each run (roughness, nominal size labels and inside diameters). The
// file's bytes come through a reader the caller gives, so that the engineering reads no device.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engineering/pipe_tables.h"

namespace tavlor {

inline constexpr std::string_view SpecFileName = "SPEC1.DAT";
inline constexpr int MaxSpecPairs = 27;
// Far more than a title line, a roughness and 27 pairs need: a larger file holds something
// after its last pair and is refused without being read further.
inline constexpr std::size_t LongestSpecFile = 64 * 1024;

// What a pipe specification file holds, indexed as the size table is: entry 0 keeps an empty
// label and diameter 0, entries 1 to pairs hold the file's pairs in their order.
struct PipeSpecFile {
    float roughness = 0.0f;  // absolute roughness of the pipe wall, ft
    std::int16_t pairs = 0;
    std::array<std::string, MaxSpecPairs + 1> labels{};
    std::array<float, MaxSpecPairs + 1> diameters{};  // inside diameters, in
};

// The labels of program 1's pipe list, a table of its own; the diameters are in the run's sizes.
struct SteamPipeLabelTable {
    std::array<std::string, MaxSpecPairs + 1> labels{};  // entry 0 stays empty
    std::int16_t count = 0;                              // entries 1 to count are in use
};

// Reads the text of a pipe specification file: a title line, dropped; the roughness; then
// label and diameter pairs to the end of the file. Items are separated by commas or line ends
// (CR LF, LF or CR), blanks around them are ignored, a label may be in double quotes, and a
// Ctrl-Z ends the file as on the machines these files come from. Raises 9 for more than 27
// pairs, 62 (input past end) when the file ends where an item is due (an empty line or a lone
// label after the last pair), and 13 for a number item that is not a number or a quoted
// label not closed on its line or followed by more than its separator.
PipeSpecFile parse_pipe_spec(std::string_view text);

// Makes a pipe specification file the run's pipe list: the pipe's Roughness, the inside
// diameters of its sizes' entries 1 to n and the list's labels.
void use_pipe_spec(const PipeSpecFile& file, PipeSpecification& pipe, PipeSizes& sizes, SteamPipeLabelTable& labels);

// Reads at most `limit` bytes of a pipe specification file, fewer when the file is shorter.
using SpecFileRead = std::function<std::string(std::size_t limit)>;

// The text of a pipe specification file, read through `read`: one byte more than
// LongestSpecFile is asked for, so that a file too long to be one raises 62 (input past end)
// without being read further. Whatever `read` raises comes through.
std::string read_spec_file_text(const SpecFileRead& read);

// A pipe specification file read through `read` and parsed: a file that is too long raises 62,
// one that cannot be parsed its error, and whatever `read` raises comes through (53 for a
// SPEC1.DAT that is in none of the data folders).
PipeSpecFile read_pipe_spec_file(const SpecFileRead& read);

// Reads a pipe specification file through `read` into the run's pipe list, as use_pipe_spec
// makes it. A file that cannot be read or used raises its error, as read_pipe_spec_file does,
// and changes nothing.
void load_pipe_spec_file(const SpecFileRead& read, PipeSpecification& pipe, PipeSizes& sizes,
                         SteamPipeLabelTable& labels);

}  // namespace tavlor
