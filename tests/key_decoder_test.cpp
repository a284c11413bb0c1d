// Terminal input decoding: what each terminal sends for a key, what is read whole and
// dropped, and what waits for more bytes. Keys are given as the key reader's raw texts.
#include <gtest/gtest.h>

#include <string>

#include "console/key_decoder.h"
#include "console/keys.h"

using namespace tavlor;

namespace {

const std::string Ignored = "(ignored)";
const std::string Incomplete = "(incomplete)";

std::string ext(int scan) { return extended_key(scan); }

// What the bytes decode to, and how many they took: a key text or one of the two marks.
std::pair<std::string, std::size_t> decoded(const std::string& bytes, bool more_may_follow = true) {
    DecodedKey d = decode_key(bytes, more_may_follow);
    if (d.kind == DecodedKey::Incomplete) return {Incomplete, 0};
    return {d.kind == DecodedKey::Ignored ? Ignored : d.key, d.length};
}

struct Case {
    const char* what;
    std::string bytes;
    std::string key;
    std::size_t length;
};

}  // namespace

TEST(KeyDecoder, KeysOfEveryTerminal) {
    const Case cases[] = {
        {"letter", "a", "a", 1},
        {"Enter", "\r", "\r", 1},
        {"Enter as line feed", "\n", "\r", 1},
        {"DEL byte is Backspace", "\x7f", "\b", 1},
        {"Ctrl-H is Backspace", "\b", "\b", 1},
        {"Tab", "\t", "\t", 1},
        {"Ctrl-S is a key, not flow control", "\x13", "\x13", 1},
        {"xterm F1", "\x1bOP", ext(59), 3},
        {"xterm F2", "\x1bOQ", ext(60), 3},
        {"F4", "\x1bOS", ext(62), 3},
        {"PuTTY and rxvt F1", "\x1b[11~", ext(59), 5},
        {"PuTTY F2", "\x1b[12~", ext(60), 5},
        {"F5", "\x1b[15~", ext(63), 5},
        {"F6", "\x1b[17~", ext(64), 5},
        {"F10", "\x1b[21~", ext(68), 5},
        {"F11", "\x1b[23~", ext(133), 5},
        {"F12", "\x1b[24~", ext(134), 5},
        {"Linux console F1", "\x1b[[A", ext(59), 4},
        {"Linux console F5", "\x1b[[E", ext(63), 4},
        {"Shift-F1", "\x1b[1;2P", ext(84), 6},
        {"Ctrl-F2", "\x1b[12;5~", ext(95), 7},
        {"Del", "\x1b[3~", ext(83), 4},
        {"Insert", "\x1b[2~", ext(82), 4},
        {"Page Up", "\x1b[5~", ext(73), 4},
        {"Page Down", "\x1b[6~", ext(81), 4},
        {"rxvt Home", "\x1b[7~", ext(71), 4},
        {"rxvt End", "\x1b[8~", ext(79), 4},
        {"vt220 Home", "\x1b[1~", ext(71), 4},
        {"xterm Home", "\x1b[H", ext(71), 3},
        {"xterm End", "\x1b[F", ext(79), 3},
        {"application Home", "\x1bOH", ext(71), 3},
        {"Up", "\x1b[A", ext(72), 3},
        {"Down in application mode", "\x1bOB", ext(80), 3},
        {"Left", "\x1b[D", ext(75), 3},
        {"Right", "\x1b[C", ext(77), 3},
        {"Shift-Tab", "\x1b[Z", ext(15), 3},
        {"keypad Enter", "\x1bOM", "\r", 3},
        {"keypad 0", "\x1bOp", "0", 3},
        {"keypad 7", "\x1bOw", "7", 3},
        {"keypad 9", "\x1bOy", "9", 3},
        {"keypad point", "\x1bOn", ".", 3},
        {"keypad minus", "\x1bOm", "-", 3},
        {"keypad plus", "\x1bOk", "+", 3},
        {"keypad times", "\x1bOj", "*", 3},
        {"keypad divide", "\x1bOo", "/", 3},
        {"degree sign in UTF-8", "\xc2\xb0", "\xf8", 2},
        {"e acute in UTF-8", "\xc3\xa9", "\x82", 2},
        {"box corner in UTF-8", "\xe2\x95\x94", "\xc9", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded(c.bytes), std::make_pair(c.key, c.length)) << c.what;
}

TEST(KeyDecoder, SequencesThatMeanNothingHereAreReadWholeAndDropped) {
    const Case cases[] = {
        {"Alt-x", "\x1bx", Ignored, 2},
        {"Alt-Enter", "\x1b\r", Ignored, 2},
        {"Alt with a UTF-8 letter", "\x1b\xc3\xa9", Ignored, 3},
        {"Alt-Up as Esc Esc [ A", "\x1b\x1b[A", Ignored, 4},
        {"focus in", "\x1b[I", Ignored, 3},
        {"focus out", "\x1b[O", Ignored, 3},
        {"bracketed paste start", "\x1b[200~", Ignored, 6},
        {"bracketed paste end", "\x1b[201~", Ignored, 6},
        {"Ctrl-Up", "\x1b[1;5A", Ignored, 6},
        {"Ctrl-Del", "\x1b[3;5~", Ignored, 6},
        {"a cursor position report", "\x1b[?1;2c", Ignored, 7},
        {"an old mouse report", "\x1b[M !!", Ignored, 6},
        {"an SGR mouse report", "\x1b[<0;10;5M", Ignored, 10},
        {"kitty key report", "\x1b[97;5u", Ignored, 7},
        {"unknown tilde key", "\x1b[99~", Ignored, 5},
        {"a sequence broken by a control byte", "\x1b[1\r", Ignored, 3},
        {"a stray continuation byte", "\x80x", Ignored, 1},
        {"byte ff", "\xff" "a", Ignored, 1},
        {"a UTF-8 lead byte without its follower", "\xc3" "a", Ignored, 1},
        {"Latin-1 e acute", "\xe9" "a", Ignored, 1},
        {"an overlong slash", "\xc0\xaf", Ignored, 1},
        {"a surrogate", "\xed\xa0\x80", Ignored, 3},
        {"a character code page 437 lacks", "\xe2\x82\xac", Ignored, 3},
        {"a NUL byte", std::string(1, '\0'), Ignored, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded(c.bytes), std::make_pair(c.key, c.length)) << c.what;
}

// A lone Esc, or a sequence that has not all arrived, waits; when nothing more comes, the Esc
// is the Esc key and a sequence cut short is dropped.
TEST(KeyDecoder, BytesThatMayContinueWaitForMore) {
    const Case cases[] = {
        {"Esc", "\x1b", "\x1b", 1},
        {"Esc Esc", "\x1b\x1b", "\x1b", 1},
        {"F1 split after Esc O", "\x1bO", Ignored, 2},
        {"PuTTY F1 split", "\x1b[1", Ignored, 3},
        {"Linux F1 split", "\x1b[[", Ignored, 3},
        {"mouse report split", "\x1b[M !", Ignored, 5},
        {"UTF-8 split", "\xe2\x95", Ignored, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decoded(c.bytes, true).first, Incomplete) << c.what;
        EXPECT_EQ(decoded(c.bytes, false), std::make_pair(c.key, c.length)) << c.what << ", nothing more";
    }
    // Esc followed by a key typed at once is Esc pressed twice, not a chord.
    EXPECT_EQ(decoded("\x1b\x1b" "a"), std::make_pair(std::string("\x1b"), std::size_t{1}));
    // The first key of several is taken alone.
    EXPECT_EQ(decoded("\x1bOQ\x1bOP"), std::make_pair(ext(60), std::size_t{3}));
    // A sequence that never ends is not waited for past a sane length.
    EXPECT_EQ(decoded("\x1b[" + std::string(100, '1')).first, Ignored);
}
