// The ncursesw terminal back end. Nothing else in the program includes curses: the rest of
// the system draws into the cell buffer, and this module mirrors it and reads the keyboard.
#include "console/terminal.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <unistd.h>

#include <array>

#include <curses.h>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/screen.h"

namespace tavlor {
namespace {

SCREEN* Terminal = nullptr;
bool ManyColours = false;     // the terminal has the 16 colours of the PC palette
bool FullRedraw = true;       // the next show draws every cell
bool TooSmall = false;
std::array<Cell, ScreenRows * ScreenColumns> Shown{};

// PC colour order is black, blue, green, cyan, red, magenta, brown, white; curses follows the
// ANSI order, in which 1 is red and 4 is blue.
constexpr int PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short pair_for(int foreground, int background) {
    int fg = ManyColours ? foreground : foreground & 7;
    int pair = 1 + fg * 8 + background;
    return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

void init_colours() {
    start_color();
    ManyColours = COLORS >= 16;
    for (int fg = 0; fg < (ManyColours ? 16 : 8); ++fg)
        for (int bg = 0; bg < 8; ++bg) {
            short pair = pair_for(fg, bg);
            if (pair == 0) continue;
            short curses_fg = static_cast<short>(PcToCurses[fg & 7] + (fg >= 8 ? 8 : 0));
            init_pair(pair, curses_fg, static_cast<short>(PcToCurses[bg]));
        }
}

void draw_cell(int index, const Cell& cell) {
    int foreground = cell.attr & 15;
    int background = (cell.attr >> 4) & 7;
    attr_t attrs = A_NORMAL;
    if (cell.attr & 0x80) attrs |= A_BLINK;
    if (foreground >= 8 && !ManyColours) attrs |= A_BOLD;
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
    cchar_t c;
    setcchar(&c, text, attrs, pair_for(foreground, background), nullptr);
    mvadd_wch(index / ScreenColumns, index % ScreenColumns, &c);
}

bool large_enough() {
    int rows, columns;
    getmaxyx(stdscr, rows, columns);
    return rows >= ScreenRows && columns >= ScreenColumns;
}

void show_size_message() {
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, "TAVLOR needs a terminal of at least 80 columns and 25 rows.");
    mvaddstr(1, 0, "Please make this window larger.");
    refresh();
}

void restore_and_reraise(int signal_number) {
    terminal_close();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void install_signal_handlers() {
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, restore_and_reraise);
}

std::string key_from_code(wint_t code) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) return extended_key(58 + static_cast<int>(code - KEY_F0));
    if (code >= KEY_F(13) && code <= KEY_F(22)) return extended_key(84 + static_cast<int>(code - KEY_F(13)));
    switch (code) {
        case KEY_F(11): return extended_key(133);
        case KEY_F(12): return extended_key(134);
        case KEY_DC: return extended_key(83);
        case KEY_IC: return extended_key(82);
        case KEY_HOME: return extended_key(71);
        case KEY_END: return extended_key(79);
        case KEY_PPAGE: return extended_key(73);
        case KEY_NPAGE: return extended_key(81);
        case KEY_UP: return extended_key(72);
        case KEY_DOWN: return extended_key(80);
        case KEY_LEFT: return extended_key(75);
        case KEY_RIGHT: return extended_key(77);
        case KEY_BTAB: return extended_key(15);
        case KEY_BACKSPACE: return "\b";
        case KEY_ENTER: return "\r";
        default: return {};
    }
}

std::string key_from_char(wint_t ch) {
    if (ch == L'\n' || ch == L'\r') return "\r";
    if (ch == 127 || ch == 8) return "\b";
    if (ch < 32) return std::string(1, static_cast<char>(ch));
    int cp = unicode_to_cp437(static_cast<char32_t>(ch));
    return cp < 0 ? std::string{} : std::string(1, static_cast<char>(cp));
}

}  // namespace

bool terminal_open(std::string& reason) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        reason = "this program needs a terminal: run it in a terminal window of at least 80x25";
        return false;
    }
    std::setlocale(LC_ALL, "");
    Terminal = newterm(nullptr, stdout, stdin);
    if (!Terminal) {
        const char* term = std::getenv("TERM");
        reason = std::string("cannot use this terminal (TERM=") + (term ? term : "") + "): set TERM to your terminal's type";
        return false;
    }
    set_term(Terminal);
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);  // Esc acts at once
    curs_set(0);
    init_colours();
    install_signal_handlers();
    FullRedraw = true;
    return true;
}

void terminal_close() {
    if (!Terminal) return;
    curs_set(1);
    endwin();
    Terminal = nullptr;
}

void terminal_show() {
    if (!Terminal) return;
    if (!large_enough()) {
        TooSmall = true;
        show_size_message();
        return;
    }
    if (TooSmall || FullRedraw) {
        erase();
        TooSmall = false;
        FullRedraw = true;
    }
    for (int i = 0; i < ScreenRows * ScreenColumns; ++i)
        if (FullRedraw || Shown[static_cast<std::size_t>(i)] != Screen.cells[static_cast<std::size_t>(i)]) {
            draw_cell(i, Screen.cells[static_cast<std::size_t>(i)]);
            Shown[static_cast<std::size_t>(i)] = Screen.cells[static_cast<std::size_t>(i)];
        }
    FullRedraw = false;
    refresh();
}

std::string terminal_next_key() {
    for (;;) {
        terminal_show();
        wint_t ch;
        int kind = get_wch(&ch);
        if (kind == ERR) continue;
        if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
            FullRedraw = true;
            continue;
        }
        if (TooSmall) continue;
        std::string key = kind == KEY_CODE_YES ? key_from_code(ch) : key_from_char(ch);
        if (!key.empty()) return key;
    }
}

void terminal_wait(int milliseconds) {
    terminal_show();
    napms(milliseconds);
}

void terminal_bell() {
    if (Terminal) beep();
}

}  // namespace tavlor
