// The floor of the start-up benchmarks: a bare ncurses program that draws the 80x25 cells of a
// file, each its character and PC colours as the suite's screen holds them, and waits for a
// key. It uses no C++ library, so that it loads what a plain curses program loads.
// Usage: ncurses_floor CELLS (2000 cells of a 4-byte little-endian Unicode character and a
// PC attribute byte).
#include <clocale>
#include <cstdint>
#include <cstdio>

#include <curses.h>

namespace {

constexpr int Rows = 25, Columns = 80;
constexpr int PcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Cell {
    wchar_t ch;
    std::uint8_t attr;
};
Cell Cells[Rows * Columns];

bool read_cells(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char record[5];
    int count = 0;
    while (count < Rows * Columns && std::fread(record, 1, sizeof record, file) == sizeof record) {
        Cells[count].ch = static_cast<wchar_t>(record[0] | record[1] << 8 | record[2] << 16 | record[3] << 24);
        Cells[count++].attr = record[4];
    }
    std::fclose(file);
    return count == Rows * Columns;
}

// A colour pair for each PC foreground and background, bright foregrounds as colours 8 to 15.
short pair_of(std::uint8_t attr, bool many) {
    const int foreground = attr & 15, ansi = PcToAnsi[foreground & 7] + (many && foreground >= 8 ? 8 : 0);
    const int pair = 1 + ansi * 8 + PcToAnsi[(attr >> 4) & 7];
    return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !read_cells(argv[1])) {
        std::fputs("usage: ncurses_floor CELLS\n", stderr);
        return 2;
    }
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    curs_set(0);
    start_color();
    const bool many = COLORS >= 16;
    for (int foreground = 0; foreground < 16; ++foreground)
        for (int background = 0; background < 8; ++background)
            if (const short pair = pair_of(static_cast<std::uint8_t>(background << 4 | foreground), many))
                init_pair(pair, static_cast<short>(PcToAnsi[foreground & 7] + (many && foreground >= 8 ? 8 : 0)),
                          static_cast<short>(PcToAnsi[background]));
    for (int i = 0; i < Rows * Columns; ++i) {
        const std::uint8_t attr = Cells[i].attr;
        attr_t attrs = A_NORMAL;
        if (attr & 0x80) attrs |= A_BLINK;
        if (!many && (attr & 8)) attrs |= A_BOLD;
        wchar_t text[2] = {Cells[i].ch, L'\0'};
        cchar_t c;
        setcchar(&c, text, attrs, pair_of(attr, many), nullptr);
        mvadd_wch(i / Columns, i % Columns, &c);
    }
    refresh();
    getch();
    endwin();
    return 0;
}
