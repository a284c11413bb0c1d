// Cost of sound to the screens: starting the device at the first tone, each later tone, and the
// close at the end of a run; on a device that opens, on none, and on this machine's own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "console/audio.h"
#include "console/speaker.h"

using namespace tavlor;

namespace {

enum Device { NullDevice, NoDevice, MachineDefault };

// A rest, so that the benchmark is not heard on a real device; it takes the path a tone takes.
const std::vector<Tone> Note = parse_tones("T255P64");

// Points ALSA at a configuration of its own for the device kind while it lives.
class DeviceSetting {
public:
    DeviceSetting(benchmark::State& state) {
        const char* saved = std::getenv("ALSA_CONFIG_PATH");
        if (saved) saved_ = saved;
        had_ = saved != nullptr;
        auto device = static_cast<Device>(state.range(0));
        state.SetLabel(device == NullDevice ? "null device" : device == NoDevice ? "no device" : "this machine's default");
        if (device == MachineDefault) return;
        file_ = "/tmp/tavlor-audio-bench-" + std::to_string(getpid()) + ".conf";
        std::ofstream(file_) << (device == NullDevice ? "pcm.!default { type null }\n" : "");
        setenv("ALSA_CONFIG_PATH", file_.c_str(), 1);
    }
    ~DeviceSetting() {
        audio_close();
        if (had_) setenv("ALSA_CONFIG_PATH", saved_.c_str(), 1);
        else unsetenv("ALSA_CONFIG_PATH");
        if (!file_.empty()) std::remove(file_.c_str());
    }

private:
    std::string saved_, file_;
    bool had_ = false;
};

// The first tone of a run: it opens the device (or finds there is none) and starts the player.
void BM_AudioFirstTone(benchmark::State& state) {
    DeviceSetting setting(state);
    for (auto _ : state) {
        audio_play(Note);
        state.PauseTiming();
        audio_close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AudioFirstTone)->DenseRange(NullDevice, MachineDefault);

// Every later tone: the screens pay this for each field they enter.
void BM_AudioNextTone(benchmark::State& state) {
    DeviceSetting setting(state);
    audio_play(Note);
    for (auto _ : state) {
        audio_play(Note);
        state.PauseTiming();
        audio_silence();  // keeps the queue from growing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AudioNextTone)->DenseRange(NullDevice, MachineDefault);

// The end of a run: the player stopped and joined, the device closed.
void BM_AudioClose(benchmark::State& state) {
    DeviceSetting setting(state);
    for (auto _ : state) {
        state.PauseTiming();
        audio_play(Note);
        state.ResumeTiming();
        audio_close();
    }
}
BENCHMARK(BM_AudioClose)->DenseRange(NullDevice, MachineDefault);

}  // namespace
