// The terminal back end. The screen is mirrored with ncursesw; the keyboard's bytes are read
// and decoded here, so that every terminal's sequences, slow links and stray bytes are under
// this module's control. Signals restore the terminal with async-signal-safe calls only.
#include "console/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <curses.h>

#include "console/audio.h"
#include "console/file_bytes.h"
#include "console/key_decoder.h"
#include "console/screen.h"
#include "console/spool.h"
#include "rules/cp437.h"

namespace tavlor {
namespace {

// How long the rest of an escape sequence may take to arrive, over a slow link too; an Esc
// with nothing after it for this long is the Esc key.
constexpr int SequenceWaitMilliseconds = 100;

SCREEN* Terminal = nullptr;
bool ManyColours = false;  // the terminal has the 16 colours of the PC palette
bool FullRedraw = true;    // the next show draws every cell
bool TooSmall = false;
std::array<Cell, ScreenRows * ScreenColumns> Shown{};
std::string Input;         // keyboard bytes read but not yet decoded

// For the signal handlers: what they write and set, prepared while the terminal is opened.
termios ShellMode{}, ProgramMode{};
char LeaveBytes[256], EnterBytes[256];
std::size_t LeaveLength = 0, EnterLength = 0;
int WakePipe[2] = {-1, -1};  // a resize or a return from suspension wakes the key wait
volatile std::sig_atomic_t Resized = 0, Resumed = 0, Open = 0;

constexpr int PcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_capability(char* buffer, std::size_t& length, const char* name) {
    const char* value = tigetstr(name);
    if (!value || value == reinterpret_cast<const char*>(-1)) return;
    std::size_t n = std::strlen(value);
    if (length + n < 256) std::memcpy(buffer + length, value, n), length += n;
}

void write_all(const char* bytes, std::size_t length) {
    std::size_t written = 0;
    write_whole(STDOUT_FILENO, bytes, length, written);
}

// The normal screen and mode back, by async-signal-safe means. CAN first ends any control
// sequence the screen update was in the middle of. On Ctrl-Z the shell may already have taken
// the terminal back: SIGTTOU is held off, or setting the mode would stop the program a second
// time and take a second fg to bring it back.
void leave_full_screen() {
    if (!Open) return;
    write_all(LeaveBytes, LeaveLength);
    sigset_t hold, saved;
    sigemptyset(&hold);
    sigaddset(&hold, SIGTTOU);
    sigprocmask(SIG_BLOCK, &hold, &saved);
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &ShellMode);
    sigprocmask(SIG_SETMASK, &saved, nullptr);
}

void enter_full_screen() {
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &ProgramMode);
    write_all(EnterBytes, EnterLength);
}

void wake() {
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(WakePipe[1], &byte, 1);
}

void on_fatal_signal(int signal_number) {
    int saved = errno;
    leave_full_screen();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    errno = saved;
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

// Ctrl-Z: the terminal is given back, the program stops, and on fg it takes the full screen
// again and has the screen drawn anew.
void on_suspend(int) {
    int saved = errno;
    leave_full_screen();
    install(SIGTSTP, SIG_DFL, 0);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);
    install(SIGTSTP, on_suspend, SA_RESTART);
    if (Open) enter_full_screen();
    Resumed = 1;
    wake();
    errno = saved;
}

void on_resize(int) {
    int saved = errno;
    Resized = 1;
    wake();
    errno = saved;
}

void install_signal_handlers() {
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        install(s, on_fatal_signal, SA_RESETHAND | SA_NODEFER);
    install(SIGTSTP, on_suspend, SA_RESTART);
    install(SIGWINCH, on_resize, SA_RESTART);
}

// The terminal is gone (its window closed without a hang-up reaching the program): the run
// ends as a hang-up ends it.
[[noreturn]] void hang_up() {
    leave_full_screen();
    std::signal(SIGHUP, SIG_DFL);
    std::raise(SIGHUP);
    std::_Exit(129);
}

// Code page 437 characters are wide characters to curses, which draws them only in a UTF-8
// locale. A machine with no locale set runs in the C locale; its terminal is taken to speak
// UTF-8, as terminals do today, and the characters are sent as UTF-8.
void choose_locale() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    bool plain_ascii = std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ASCII") == 0;
    if (plain_ascii) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool can_address_cursor() {
    const char* cup = tigetstr("cup");
    return cup && cup != reinterpret_cast<const char*>(-1);
}

short pair_for(const TerminalColour& colour) {
    int pair = 1 + colour.foreground * 8 + (colour.background & 7);
    return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

void init_colours() {
    start_color();
    ManyColours = COLORS >= 16;
    for (int attr = 0; attr < 128; ++attr) {
        TerminalColour colour = terminal_colour(static_cast<std::uint8_t>(attr), ManyColours);
        if (short pair = pair_for(colour)) init_pair(pair, static_cast<short>(colour.foreground),
                                                     static_cast<short>(colour.background));
    }
}

void draw_cell(int index, const Cell& cell) {
    TerminalColour colour = terminal_colour(cell.attr, ManyColours);
    attr_t attrs = A_NORMAL;
    if (colour.blink) attrs |= A_BLINK;
    if (colour.bold) attrs |= A_BOLD;
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
    cchar_t c;
    setcchar(&c, text, attrs, pair_for(colour), nullptr);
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
    mvaddstr(1, 0, "Please make this window larger, or press Esc to end the run.");
    refresh();
}

// Takes what the signal handlers noted: a new window size, a return from suspension.
void take_events() {
    char drain[64];
    while (::read(WakePipe[0], drain, sizeof drain) > 0) {
    }
    if (Resized) {
        Resized = 0;
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
            resize_term(size.ws_row, size.ws_col);
        FullRedraw = true;
    }
    if (Resumed) {
        Resumed = 0;
        FullRedraw = true;
    }
}

void show() {
    if (!Terminal) return;
    take_events();
    if (!large_enough()) {
        TooSmall = true;
        show_size_message();
        return;
    }
    if (TooSmall || FullRedraw) {
        clearok(curscr, TRUE);
        erase();
        TooSmall = false;
        FullRedraw = true;
    }
    bool changed = FullRedraw;
    for (std::size_t i = 0; i < Shown.size(); ++i)
        if (FullRedraw || Shown[i] != Screen.cells[i]) {
            draw_cell(static_cast<int>(i), Screen.cells[i]);
            Shown[i] = Screen.cells[i];
            changed = true;
        }
    FullRedraw = false;
    // The screen is shown before every wait, the printer's too, often many times a second
    // while a slow printer takes its bytes: a screen the terminal already shows sends nothing.
    if (!changed) return;
    // A suspension in the middle of an update would leave the shell a half-sent sequence.
    sigset_t block, saved;
    sigemptyset(&block);
    sigaddset(&block, SIGTSTP);
    sigprocmask(SIG_BLOCK, &block, &saved);
    refresh();
    sigprocmask(SIG_SETMASK, &saved, nullptr);
}

void hide_cursor() {
    if (Terminal) curs_set(0);
}

// Reads what the keyboard has sent, waiting up to timeout milliseconds (-1: for ever) for the
// first byte or an event; false when nothing came in time.
bool read_input(int timeout) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
    int ready = ::poll(fds, 2, timeout);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;
    if (fds[1].revents & POLLIN) show();
    if (fds[0].revents & POLLIN) {
        char bytes[256];
        ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n > 0) Input.append(bytes, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EINTR && errno != EAGAIN)) hang_up();
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        hang_up();
    }
    return true;
}

// While the window is too small, only Esc acts.
bool accepted(const DecodedKey& decoded) {
    return decoded.kind == DecodedKey::Key && (!TooSmall || decoded.key == "\x1b");
}

std::string next_key() {
    for (;;) {
        while (!Input.empty()) {
            DecodedKey decoded = decode_key(Input, true);
            if (decoded.kind == DecodedKey::Incomplete) break;
            Input.erase(0, decoded.length);
            if (accepted(decoded)) return decoded.key;
        }
        show();
        if (!Input.empty() && !read_input(SequenceWaitMilliseconds)) {
            DecodedKey decoded = decode_key(Input, false);
            Input.erase(0, decoded.length);
            if (accepted(decoded)) return decoded.key;
        } else if (Input.empty()) {
            read_input(-1);
        }
    }
}

// The pause keeps the screen up to date through resizes; keys typed meanwhile wait.
void wait(int milliseconds) {
    show();
    using namespace std::chrono;
    auto until = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = steady_clock::now(); now < until; now = steady_clock::now()) {
        pollfd events{WakePipe[0], POLLIN, 0};
        auto left = duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
        if (::poll(&events, 1, static_cast<int>(left)) > 0) show();
    }
}

void bell() {
    if (Terminal) beep();
}

constexpr PlatformBackEnd BackEnd = {hide_cursor, next_key, wait, bell, audio_play, audio_silence,
                                     spool_print, spool_finish, spool_abandon, show, usual_device_times};

}  // namespace

TerminalColour terminal_colour(std::uint8_t attr, bool sixteen_colours) {
    int foreground = attr & 15;
    bool bright = foreground >= 8;
    int ansi = PcToAnsi[foreground & 7];
    return {sixteen_colours && bright ? ansi + 8 : ansi, PcToAnsi[(attr >> 4) & 7], bright && !sixteen_colours,
            (attr & 0x80) != 0};
}

const PlatformBackEnd& terminal_back_end() { return BackEnd; }

bool terminal_open(std::string& reason) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        reason = "this program needs a terminal: run it in a terminal window of at least 80x25";
        return false;
    }
    const char* term = std::getenv("TERM");
    std::string term_name = term ? term : "";
    choose_locale();
    ::tcgetattr(STDIN_FILENO, &ShellMode);
    if (::pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        reason = std::string("cannot wait for the keyboard: ") + std::strerror(errno);
        return false;
    }
    // Installed before curses starts, so that curses leaves resizes and suspension to this module.
    install_signal_handlers();
    Terminal = newterm(nullptr, stdout, stdin);
    if (!Terminal) {
        reason = "cannot use this terminal (TERM=" + term_name + "): set TERM to your terminal's type";
        return false;
    }
    set_term(Terminal);
    if (!can_address_cursor()) {
        endwin();
        delscreen(Terminal);
        Terminal = nullptr;
        reason = "this terminal (TERM=" + term_name + ") cannot move the cursor: run the program in a "
                 "terminal window such as xterm, with TERM set to its type";
        return false;
    }
    cbreak();
    noecho();
    nonl();
    typeahead(-1);  // draw whole screens even while keys are waiting
    curs_set(0);
    init_colours();
    // Ctrl-S and Ctrl-Q are keys here, not flow control that freezes the screen.
    termios mode{};
    ::tcgetattr(STDIN_FILENO, &mode);
    mode.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &mode);
    def_prog_mode();
    ProgramMode = mode;
    LeaveLength = EnterLength = 0;
    LeaveBytes[LeaveLength++] = '\x18';
    append_capability(LeaveBytes, LeaveLength, "sgr0");
    append_capability(LeaveBytes, LeaveLength, "cnorm");
    append_capability(LeaveBytes, LeaveLength, "rmcup");
    append_capability(EnterBytes, EnterLength, "smcup");
    append_capability(EnterBytes, EnterLength, "civis");
    FullRedraw = true;
    Open = 1;
    return true;
}

void terminal_close() {
    audio_close();  // no tone thread outlives the terminal
    if (!Terminal) return;
    Open = 0;
    curs_set(1);
    endwin();
    Terminal = nullptr;
}

}  // namespace tavlor
