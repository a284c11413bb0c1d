// The sound device: tones played into an ALSA file device and measured from its samples, F2's
// silence cutting a long tone, and a run without a device (or without the sound module) that
// stays silent and leaves nothing.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/audio.h"
#include "console/modules.h"
#include "console/speaker.h"

using namespace tavlor;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const char* const Click = "T255o5a64e32";          // the field editor's, as a field is entered
const char* const ConsistencyTune = "T122o1a64e32";  // KELMOSA1's, for a consistency out of range

// A note as measured from the samples.
struct Heard {
    double frequency;  // 0 for a rest
    double seconds;
};

struct Wave {
    unsigned rate = 0;
    std::vector<std::int16_t> samples;  // the first channel
};

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// A 16-bit PCM WAV file, read chunk by chunk; the data chunk is taken to the end of the file.
Wave read_wave(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Wave wave;
    unsigned channels = 1;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::uint32_t size = little_endian(bytes, at + 4, 4);
        if (id == "fmt ") {
            channels = little_endian(bytes, at + 10, 2);
            wave.rate = little_endian(bytes, at + 12, 4);
            EXPECT_EQ(little_endian(bytes, at + 22, 2), 16u);
        } else if (id == "data") {
            for (std::size_t s = at + 8; s + 2 * channels <= bytes.size(); s += 2 * channels)
                wave.samples.push_back(static_cast<std::int16_t>(little_endian(bytes, s, 2)));
            break;
        }
        at += 8 + size;
    }
    return wave;
}

struct Run {
    int sign;
    double length;
};

std::vector<Run> runs_of(const std::vector<std::int16_t>& samples) {
    std::vector<Run> runs;
    for (std::int16_t s : samples) {
        int sign = (s > 0) - (s < 0);
        if (runs.empty() || runs.back().sign != sign) runs.push_back({sign, 0});
        ++runs.back().length;
    }
    return runs;
}

// Two half-waves of one tone: they differ by the rounding to whole samples.
bool similar(double a, double b) { return std::abs(a - b) <= std::max(1.5, 0.05 * b); }

// A stretch of the samples: a rest, a tone's run of equal half-waves, or a half-wave between
// two tones that is neither one's.
struct Piece {
    enum Kind { Rest, Tone, Boundary } kind;
    double length = 0;     // samples
    double half_sum = 0;   // the equal half-waves of a tone
    int halves = 0;
    double half() const { return half_sum / halves; }
};

std::vector<Piece> pieces_of(const std::vector<Run>& runs) {
    auto regular = [&](std::size_t k) {
        auto matches = [&](std::size_t j) { return runs[j].sign != 0 && similar(runs[k].length, runs[j].length); };
        return runs[k].sign != 0 && ((k > 0 && matches(k - 1)) || (k + 1 < runs.size() && matches(k + 1)));
    };
    std::vector<Piece> pieces;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const double length = runs[k].length;
        if (runs[k].sign == 0) {
            pieces.push_back({Piece::Rest, length});
        } else if (!regular(k)) {
            pieces.push_back({Piece::Boundary, length});
        } else {
            if (pieces.empty() || pieces.back().kind != Piece::Tone || !similar(length, pieces.back().half()))
                pieces.push_back({Piece::Tone});
            pieces.back().length += length;
            pieces.back().half_sum += length;
            ++pieces.back().halves;
        }
    }
    return pieces;
}

// The notes the samples sound. Every note starts on a rising edge, so a half-wave between two
// tones is the end of the first one, cut short, and when it is high it runs on into the second
// one's first half-wave: that much of it is given to the second one.
std::vector<Heard> heard_notes(const Wave& wave) {
    std::vector<Piece> pieces = pieces_of(runs_of(wave.samples));
    auto tone = [&](std::size_t i) { return i < pieces.size() && pieces[i].kind == Piece::Tone ? &pieces[i] : nullptr; };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != Piece::Boundary) continue;
        Piece* before = i > 0 ? tone(i - 1) : nullptr;
        Piece* after = tone(i + 1);
        double rest_of_before = pieces[i].length;
        if (after && (!before || pieces[i].length > after->half())) {
            double first_half = std::min(after->half(), pieces[i].length);
            after->length += first_half;
            rest_of_before -= first_half;
        }
        if (before) before->length += rest_of_before;
    }
    std::vector<Heard> heard;
    for (const Piece& p : pieces) {
        if (p.kind == Piece::Rest) heard.push_back({0, p.length / wave.rate});
        if (p.kind == Piece::Tone) heard.push_back({wave.rate / (2 * p.half()), p.length / wave.rate});
    }
    return heard;
}

// The heard notes from `first` on are these: each frequency within 1 %, each length within 5 ms.
void expect_notes(const std::vector<Heard>& heard, std::size_t first, const std::vector<Tone>& notes) {
    ASSERT_LE(first + notes.size(), heard.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(first + i));
        EXPECT_NEAR(heard[first + i].frequency, notes[i].frequency, 0.01 * notes[i].frequency);
        EXPECT_NEAR(heard[first + i].seconds, notes[i].seconds, 0.005);
    }
}

std::size_t thread_count() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), {}));
}

// Everything written to stderr, by this process and the libraries in it, while it lives.
class StderrCapture {
public:
    explicit StderrCapture(const fs::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = dup(2);
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string text() {
        restore();
        std::ifstream in(file_);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    fs::path file_;
    int saved_ = -1;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tavlor-audio-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        unsetenv("TAVLOR_SOUND");
#ifdef TAVLOR_TEST_MODULE_FOLDER
        ModuleFolder = TAVLOR_TEST_MODULE_FOLDER;  // the sound module built with the sanitizer
#endif
    }
    void TearDown() override {
        audio_close();
        ModuleFolder = modules;
        restore("ALSA_CONFIG_PATH", saved_configuration);
        restore("TAVLOR_SOUND", saved_sound);
        fs::remove_all(folder);
    }
    static std::optional<std::string> saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // ALSA reads this file in place of its own top configuration, which is what would bring in
    // the machine's and the user's settings. A new name each time makes it read again.
    void use_configuration(const std::string& text) {
        fs::path file = folder / ("asound-" + std::to_string(++files) + ".conf");
        std::ofstream(file) << text;
        setenv("ALSA_CONFIG_PATH", file.c_str(), 1);
    }
    // A device that writes what it is sent to a WAV file and takes it as fast as it comes.
    fs::path use_file_device() {
        fs::path wave = folder / ("played-" + std::to_string(++files) + ".wav");
        use_configuration("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" + wave.string() +
                          "\"\n  format \"wav\"\n}\n");
        return wave;
    }

    const std::optional<std::string> saved_configuration = saved("ALSA_CONFIG_PATH");
    const std::optional<std::string> saved_sound = saved("TAVLOR_SOUND");
    const std::string modules = ModuleFolder;
    fs::path folder;
    int files = 0;
};

TEST_F(AudioTest, PlaysEachNoteAtItsFrequencyAndLengthOneStringAfterTheOther) {
    const fs::path wave = use_file_device();
    std::vector<Tone> expected;
    std::chrono::duration<double> length{0};
    for (const char* music : {Click, ConsistencyTune, "T240o3c16p16e16"}) {
        std::vector<Tone> notes = parse_tones(music);
        audio_play(notes);  // while the one before still plays
        for (const Tone& note : notes) length += std::chrono::duration<double>(note.seconds);
        expected.insert(expected.end(), notes.begin(), notes.end());
    }
    // The player keeps to the clock on a device that does not, so the last samples are written
    // only when the strings have had their time.
    std::this_thread::sleep_for(length + 500ms);
    audio_close();

    std::vector<Heard> heard = heard_notes(read_wave(wave));
    ASSERT_EQ(heard.size(), expected.size());
    expect_notes(heard, 0, expected);
    EXPECT_EQ(heard[5].frequency, 0) << "the rest is silence";
}

TEST_F(AudioTest, SilenceCutsALongToneAtOnceAndTonesPlayAgainAfterIt) {
    const fs::path wave = use_file_device();
    const std::vector<Tone> click = parse_tones(Click);
    audio_play(click);  // opens the device, so that the long tone starts as it is queued
    std::this_thread::sleep_for(200ms);

    const auto queued = Clock::now();
    audio_play(parse_tones("T60L1o3a"));  // four seconds of the A of 440 Hz
    std::this_thread::sleep_for(300ms);
    const auto called = Clock::now();
    audio_silence();
    audio_play(click);
    std::this_thread::sleep_for(200ms);
    audio_close();

    std::vector<Heard> heard = heard_notes(read_wave(wave));
    ASSERT_EQ(heard.size(), 5u);
    expect_notes(heard, 0, click);
    expect_notes(heard, 3, click);
    EXPECT_NEAR(heard[2].frequency, 440.0, 4.4);
    // The tone cannot have started before it was queued, so what it lasted beyond the time up
    // to the call was written after the call.
    const double until_call = std::chrono::duration<double>(called - queued).count();
    EXPECT_LE(heard[2].seconds, until_call + 0.020);
    EXPECT_GE(heard[2].seconds, until_call - 0.100) << "it played on in real time until the call";
}

// Devices that cannot be had, the sound module (and with it ALSA) not there, and the switch
// that keeps the device closed.
struct NoDevice {
    const char* name;
    const char* configuration;  // none: a device that would work
    const char* sound;
    bool module_missing = false;
};
const NoDevice NoDeviceCases[] = {
    {"no default device", "", nullptr},
    {"a card that is not there", "pcm.!default { type hw card 99 }\n", nullptr},
    {"a configuration that does not parse", "pcm.!default {\n", nullptr},
    {"no sound module", nullptr, nullptr, true},
    {"TAVLOR_SOUND=off", nullptr, "off"},
};

TEST_F(AudioTest, WithoutADeviceTonesAreSilentUnsaidAndLeaveNoThread) {
    const std::vector<Tone> click = parse_tones(Click);
    const std::size_t threads = thread_count();
    const std::string usual_modules = ModuleFolder;
    for (const NoDevice& c : NoDeviceCases) {
        SCOPED_TRACE(c.name);
        fs::path first = c.configuration ? fs::path() : use_file_device();
        if (c.configuration) use_configuration(c.configuration);
        if (c.sound) setenv("TAVLOR_SOUND", c.sound, 1);
        if (c.module_missing) ModuleFolder = (folder / "no-modules").string();
        StderrCapture stderr_text(folder / "stderr");
        audio_play(click);
        EXPECT_EQ(thread_count(), threads);
        const fs::path later = use_file_device();  // the device is not tried again at every tone
        audio_play(click);
        EXPECT_EQ(thread_count(), threads);
        audio_close();
        ModuleFolder = usual_modules;
        EXPECT_EQ(stderr_text.text(), "");
        EXPECT_FALSE(fs::exists(later));
        if (!first.empty()) {
            EXPECT_FALSE(fs::exists(first));
        }
        unsetenv("TAVLOR_SOUND");
    }
    // After a close the device is tried afresh, and the player it starts ends with the next close.
    const fs::path wave = use_file_device();
    audio_play(click);
    EXPECT_EQ(thread_count(), threads + 1);
    audio_close();
    audio_close();
    EXPECT_EQ(thread_count(), threads);
    EXPECT_TRUE(fs::exists(wave));
}

}  // namespace
