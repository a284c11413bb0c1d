// Tone string parser and sound output through the platform: the terminal's sound device, or
// the headless back end's log of tones.
#include "console/speaker.h"

#include <cctype>
#include <cmath>

#include "console/platform.h"
#include "console/screen.h"

namespace tavlor {
namespace {

struct MusicState {
    std::string_view text;
    std::size_t at = 0;
    int tempo = 120;   // quarter notes per minute
    int octave = 4;
    int length = 4;    // default note length as a fraction of a whole note
};

char peek(const MusicState& m) {
    return m.at < m.text.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(m.text[m.at]))) : '\0';
}

// An unsigned number at the current place, or -1 when there is none.
int number(MusicState& m) {
    int value = -1;
    while (m.at < m.text.size() && std::isdigit(static_cast<unsigned char>(m.text[m.at]))) {
        value = (value < 0 ? 0 : value * 10) + (m.text[m.at] - '0');
        if (value > 10000) value = 10000;
        ++m.at;
    }
    return value;
}

double dots(MusicState& m) {
    double factor = 1;
    for (double step = 0.5; peek(m) == '.'; step /= 2, ++m.at) factor += step;
    return factor;
}

double note_seconds(const MusicState& m, int length, double dotted) {
    return 240.0 / m.tempo / length * dotted;
}

// Frequency of note number n (1 = C of octave 0, 84 = B of octave 6).
double note_frequency(int n) { return 261.6256 * std::pow(2.0, (n - 37) / 12.0); }

}  // namespace

std::vector<Tone> parse_tones(std::string_view music) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    MusicState m{music};
    std::vector<Tone> notes;
    while (m.at < music.size()) {
        char c = peek(m);
        ++m.at;
        if (c >= 'A' && c <= 'G') {
            int semitone = Semitones[c - 'A'];
            if (peek(m) == '#' || peek(m) == '+') ++semitone, ++m.at;
            else if (peek(m) == '-') --semitone, ++m.at;
            int length = number(m);
            if (length < 1 || length > 64) length = m.length;
            double dotted = dots(m);
            notes.push_back({note_frequency(m.octave * 12 + semitone + 1), note_seconds(m, length, dotted)});
        } else if (c == 'N') {
            int n = number(m);
            double dotted = dots(m);
            if (n < 0 || n > 84) continue;
            notes.push_back({n == 0 ? 0.0 : note_frequency(n), note_seconds(m, m.length, dotted)});
        } else if (c == 'P') {
            int length = number(m);
            if (length < 1 || length > 64) length = m.length;
            notes.push_back({0.0, note_seconds(m, length, dots(m))});
        } else if (c == 'T') {
            int tempo = number(m);
            if (tempo >= 32 && tempo <= 255) m.tempo = tempo;
        } else if (c == 'O') {
            int octave = number(m);
            if (octave >= 0 && octave <= 6) m.octave = octave;
        } else if (c == 'L') {
            int length = number(m);
            if (length >= 1 && length <= 64) m.length = length;
        } else if (c == '<') {
            if (m.octave > 0) --m.octave;
        } else if (c == '>') {
            if (m.octave < 6) ++m.octave;
        } else if (c == 'M') {
            ++m.at;  // MN, ML, MS, MF, MB: articulation and playing mode, not pitch or length
        }
    }
    return notes;
}

void play_tones(std::string_view music) {
    if (SoundOn) platform_play(parse_tones(music));
}

void sound_beep() { platform_bell(); }

}  // namespace tavlor
