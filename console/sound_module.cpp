// The sound module: ALSA output and the player thread that turns queued notes into square
// waves and feeds them to the device at the pace they are heard.
#include "console/sound_module.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace tavlor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned WantedRate = 48000;
// Sound servers take samples in blocks of about 20 ms; a buffer of several blocks keeps them
// playing smoothly. Silence does not wait for it: it throws the buffer away.
constexpr unsigned BufferMicroseconds = 80000;
constexpr unsigned PeriodMicroseconds = 10000;
constexpr double ChunkSeconds = 0.005;  // the player looks for silence between chunks
constexpr auto Lead = std::chrono::milliseconds(5);  // how far ahead of the clock an unpaced device is fed
constexpr auto RetryWait = std::chrono::milliseconds(2);
constexpr std::int16_t Amplitude = 8000;

// The open device and where the player stands in it. The player thread owns it while it
// runs; the caller touches it only before the thread starts and after it has been joined.
struct Output {
    snd_pcm_t* pcm = nullptr;
    unsigned rate = 0;
    unsigned channels = 1;
    snd_pcm_uframes_t buffer_frames = 0;
    snd_pcm_uframes_t chunk_frames = 0;
    std::vector<std::int16_t> samples;  // one chunk, interleaved
    // A device that holds samples until they are heard paces the player. One that swallows
    // them at once (a null or file device) would let a long tone be written in an instant,
    // so the player holds itself to the wall clock: frame n is due at origin + n / rate.
    bool paces = false;
    Clock::time_point origin;
    std::uint64_t frames = 0;  // frames written since origin
    double carry = 0;          // the fraction of a frame the notes so far have run over
};

// The note being written.
struct Playing {
    Tone note{0, 0};
    std::uint64_t length = 0;  // frames
    std::uint64_t done = 0;
};

enum class DeviceState { Closed, Open, Absent };

struct AudioState {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Tone> queue;  // guarded by lock
    unsigned cuts = 0;       // guarded; each silence counts one
    bool stopping = false;   // guarded
    bool failed = false;     // guarded; the device broke while playing
    DeviceState device = DeviceState::Closed;  // the caller's thread only
    Output out;
    std::thread player;
};

AudioState Audio;

// ALSA writes its complaints to stderr, which would scribble over the full screen.
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

// 16-bit samples at about 48 kHz; the channel count is whatever the device takes nearest to
// one, each channel getting the same wave.
bool configure(Output& out) {
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    unsigned buffer_us = BufferMicroseconds, period_us = PeriodMicroseconds;
    out.rate = WantedRate;
    if (snd_pcm_hw_params_any(out.pcm, hw) < 0 ||
        snd_pcm_hw_params_set_access(out.pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
        snd_pcm_hw_params_set_format(out.pcm, hw, SND_PCM_FORMAT_S16) < 0 ||
        snd_pcm_hw_params_set_channels_near(out.pcm, hw, &out.channels) < 0 ||
        snd_pcm_hw_params_set_rate_near(out.pcm, hw, &out.rate, nullptr) < 0)
        return false;
    snd_pcm_hw_params_set_buffer_time_near(out.pcm, hw, &buffer_us, nullptr);
    snd_pcm_hw_params_set_period_time_near(out.pcm, hw, &period_us, nullptr);
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_hw_params(out.pcm, hw) < 0 || snd_pcm_get_params(out.pcm, &out.buffer_frames, &period) < 0)
        return false;
    auto chunk = static_cast<snd_pcm_uframes_t>(out.rate * ChunkSeconds);
    out.chunk_frames = std::max<snd_pcm_uframes_t>(1, std::min(period, chunk));
    out.samples.resize(out.chunk_frames * out.channels);
    // Start playing with the first chunk, not once the buffer is full: a click is shorter.
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    return snd_pcm_sw_params_current(out.pcm, sw) >= 0 &&
           snd_pcm_sw_params_set_start_threshold(out.pcm, sw, out.chunk_frames) >= 0 &&
           snd_pcm_sw_params(out.pcm, sw) >= 0;
}

// Non-blocking from the start: a busy or absent device fails at once instead of waiting, and
// later the player never blocks inside ALSA, so silence and close reach it at once.
bool open_output(Output& out) {
    if (snd_pcm_open(&out.pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        out.pcm = nullptr;
        return false;
    }
    if (configure(out)) return true;
    snd_pcm_close(out.pcm);
    out = Output{};
    return false;
}

Clock::time_point frame_time(const Output& out, std::uint64_t frame) {
    std::chrono::duration<double> since(static_cast<double>(frame) / out.rate);
    return out.origin + std::chrono::duration_cast<Clock::duration>(since);
}

// Note lengths are rounded to whole frames, each one making up for the rounding of the last,
// so that a tone string keeps its total length.
std::uint64_t note_frames(Output& out, double seconds) {
    if (!(seconds > 0)) return 0;
    double exact = std::min(seconds, 3600.0) * out.rate + out.carry;
    double frames = std::max(0.0, std::round(exact));
    out.carry = exact - frames;
    return static_cast<std::uint64_t>(frames);
}

Playing start_note(Output& out, const Tone& note) {
    // After a pause the wall clock has run past the last frame: the new note starts now.
    if (!out.paces && frame_time(out, out.frames) < Clock::now()) {
        out.origin = Clock::now();
        out.frames = 0;
    }
    return {note, note_frames(out, note.seconds), 0};
}

// The next samples of the note: a square wave that starts high on its first frame, or silence.
void synthesize(Output& out, const Playing& p, snd_pcm_uframes_t count) {
    const double cycles_per_frame = p.note.frequency / out.rate;
    for (snd_pcm_uframes_t i = 0; i < count; ++i) {
        std::int16_t value = 0;
        if (p.note.frequency > 0) {
            double phase = static_cast<double>(p.done + i) * cycles_per_frame;
            value = phase - std::floor(phase) < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
        }
        std::fill_n(out.samples.begin() + static_cast<std::ptrdiff_t>(i * out.channels), out.channels, value);
    }
}

// A full device, an underrun (the queue ran dry) or a suspend; false when the device cannot
// go on.
bool recover(Output& out, snd_pcm_sframes_t error) {
    if (error == -EAGAIN) return true;
    if (error == -ESTRPIPE && snd_pcm_resume(out.pcm) == 0) return true;
    return (error == -EPIPE || error == -ESTRPIPE) && snd_pcm_prepare(out.pcm) == 0;
}

bool holds_samples(const Output& out) {
    snd_pcm_sframes_t room = snd_pcm_avail(out.pcm);
    return room >= 0 && static_cast<snd_pcm_uframes_t>(room) < out.buffer_frames;
}

// Writes the note's next chunk when the device has room for it and, for an unpaced device,
// when the wall clock has come near it. Returns when to try again; nothing when the device
// has failed.
std::optional<Clock::time_point> feed(Output& out, Playing& p) {
    const auto now = Clock::now();
    const auto retry = std::optional(now + RetryWait);
    snd_pcm_sframes_t room = snd_pcm_avail(out.pcm);
    if (room < 0) return recover(out, room) ? retry : std::nullopt;
    if (static_cast<snd_pcm_uframes_t>(room) < out.chunk_frames) return retry;
    if (auto due = frame_time(out, out.frames) - Lead; !out.paces && due > now) return due;
    auto count = static_cast<snd_pcm_uframes_t>(std::min<std::uint64_t>(out.chunk_frames, p.length - p.done));
    synthesize(out, p, count);
    snd_pcm_sframes_t written = snd_pcm_writei(out.pcm, out.samples.data(), count);
    if (written <= 0) return written == 0 || recover(out, written) ? retry : std::nullopt;
    p.done += static_cast<std::uint64_t>(written);
    out.frames += static_cast<std::uint64_t>(written);
    out.paces = out.paces || holds_samples(out);
    return now;
}

// Stops the sound at once, throwing away what the device still holds.
void cut(Output& out) {
    snd_pcm_drop(out.pcm);
    snd_pcm_prepare(out.pcm);
    out.origin = Clock::now();
    out.frames = 0;
}

void run_player() {
    Output& out = Audio.out;
    Playing playing;
    std::unique_lock lock(Audio.lock);
    unsigned cuts = Audio.cuts;
    auto interrupted = [&] { return Audio.stopping || Audio.cuts != cuts; };
    while (!Audio.stopping) {
        if (Audio.cuts != cuts) {
            cuts = Audio.cuts;
            playing = Playing{};
            lock.unlock();
            cut(out);
            lock.lock();
        } else if (playing.done < playing.length) {
            lock.unlock();
            auto next = feed(out, playing);
            lock.lock();
            if (!next) {
                Audio.failed = true;
                Audio.queue.clear();
                return;
            }
            Audio.wake.wait_until(lock, *next, interrupted);
        } else if (!Audio.queue.empty()) {
            playing = start_note(out, Audio.queue.front());
            Audio.queue.pop_front();
        } else {
            Audio.wake.wait(lock, [&] { return interrupted() || !Audio.queue.empty(); });
        }
    }
}

// The player blocks every signal, so that the terminal's (resize, suspend, interrupt) reach
// the screens' thread.
bool start_player() {
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    bool started = true;
    try {
        Audio.player = std::thread(run_player);
    } catch (const std::system_error&) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
}

bool open_player() {
    snd_lib_error_set_handler(ignore_alsa_message);
    if (!open_output(Audio.out)) return false;
    if (start_player()) return true;
    snd_pcm_close(Audio.out.pcm);
    Audio.out = Output{};
    return false;
}

void close_device();

// A run that ends without a close still joins the player rather than abort in std::thread's
// destructor.
struct CloseAtExit {
    ~CloseAtExit() { close_device(); }
} CloseAtExitGuard;

void play(const std::vector<Tone>& notes) {
    if (notes.empty()) return;
    if (Audio.device == DeviceState::Closed) Audio.device = open_player() ? DeviceState::Open : DeviceState::Absent;
    if (Audio.device != DeviceState::Open) return;
    {
        std::lock_guard guard(Audio.lock);
        if (Audio.failed) return;
        Audio.queue.insert(Audio.queue.end(), notes.begin(), notes.end());
    }
    Audio.wake.notify_one();
}

void silence() {
    {
        std::lock_guard guard(Audio.lock);
        Audio.queue.clear();
        ++Audio.cuts;
    }
    Audio.wake.notify_one();
}

void close_device() {
    if (Audio.player.joinable()) {
        {
            std::lock_guard guard(Audio.lock);
            Audio.stopping = true;
            Audio.queue.clear();
        }
        Audio.wake.notify_one();
        Audio.player.join();
    }
    if (Audio.out.pcm) {
        snd_pcm_drop(Audio.out.pcm);  // silent at once; a file device keeps what it was given
        snd_pcm_close(Audio.out.pcm);
    }
    if (Audio.device != DeviceState::Closed) snd_config_update_free_global();
    Audio.out = Output{};
    Audio.stopping = Audio.failed = false;
    Audio.device = DeviceState::Closed;
}

}  // namespace
}  // namespace tavlor

// The table the suite's module loader looks up (console/modules.h).
extern "C" [[gnu::visibility("default")]] const tavlor::SoundModule tavlor_module{tavlor::play, tavlor::silence,
                                                                                tavlor::close_device};
