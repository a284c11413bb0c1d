// The key reader: every wait for a key goes through read_key, which also acts on the global
// keys F2 (sound), Esc (closing screen, end of run) and F1 (back to the main menu).
#pragma once
#include <cstdint>
#include <string>

namespace tavlor {

inline std::string RawKeyText;   // the key as delivered: one character, or 0 + scan code
inline std::string LastKeyText;  // the same with letters folded to upper case
inline std::uint16_t LastKey = 0;  // first character's code + 256 x second character's code
inline bool F1Enabled = false;   // while false, the next key read does not act as F1

// Key codes the screens compare LastKey against.
constexpr std::uint16_t KeyBackspace = 8;
constexpr std::uint16_t KeyEnter = 13;
constexpr std::uint16_t KeyEsc = 27;
constexpr std::uint16_t KeyF1 = 59 * 256;
constexpr std::uint16_t KeyF2 = 60 * 256;
constexpr std::uint16_t KeyDel = 83 * 256;

// The key text of an extended key (code 0 followed by the scan code).
std::string extended_key(int scan_code);

// Thrown by read_key for an accepted F1; the main menu catches it and starts afresh.
struct ReturnToMenu {};
// Thrown after the closing screen (or the out-of-memory exit); main() ends the run.
struct EndOfRun {};

void read_key();
// Sets the three key forms from a key as delivered.
void set_key_texts(const std::string& raw);
// Colour 7 on 0, the closing message and credit, one second's pause; leaves the screen so.
void show_closing_screen();

}  // namespace tavlor
