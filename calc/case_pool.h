// tavlor-calc's pool of threads for a run of cases: each case is worked on one of the pool's
// threads into a slot of its own and handed back in the order it was given, with a bounded
// window of cases in flight, so that the output comes in the order of the cases file and the
// memory of a run does not grow with its cases.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavlor {

// The cores this process may run on (its CPU affinity), at least 1.
std::size_t usable_cores();

class CasePool {
public:
    // What a case is worked by: its slot, and the worker doing it (from 0), whose own
    // scratch records it may use.
    using Work = std::function<void(std::size_t slot, std::size_t worker)>;

    // Works each case given with `work` on up to `threads` threads, each started with its
    // first case; with one, on the caller's own thread as the case is given, and no thread is
    // started. At most `window` cases are in flight (given and not yet released): the window
    // is made a multiple of the threads, so that each slot is always worked by the same
    // thread, whose memory it keeps.
    CasePool(std::size_t threads, std::size_t window, Work work);
    // The cases still in flight are dropped: those begun are finished first.
    ~CasePool();
    CasePool(const CasePool&) = delete;
    CasePool& operator=(const CasePool&) = delete;

    std::size_t window() const { return done_.size(); }
    bool full() const { return given_ - released_ == window(); }
    bool empty() const { return given_ == released_; }
    // The slot the next case is given in; free while the pool is not full.
    std::size_t next_slot() const { return given_ % window(); }
    // The case in next_slot() is to be worked.
    void give();
    // Waits until the oldest case in flight is worked and gives its slot; raises what its
    // work raised.
    std::size_t oldest();
    // The oldest case is taken: its slot is free for another.
    void release();

private:
    struct Worker {
        std::condition_variable wake;
        bool waiting = false;
        std::size_t next = 0;  // the case it works next, or waits for
        std::thread thread;
    };
    void run_worker(std::size_t worker);
    void work_on(std::size_t number, std::size_t worker);
    void wake_if(Worker& worker, std::size_t cases, std::unique_lock<std::mutex>& held);

    const Work work_;
    // Case n is worker n % threads' own. The counts of cases given, worked in order and
    // released, and each slot's state, are the caller's and the workers' between them: guarded
    // by mutex_.
    std::mutex mutex_;
    std::condition_variable worked_;
    bool caller_waiting_ = false;
    std::size_t wanted_ = 1;  // the cases the caller waits to find worked, from the oldest on
    // Every case before ready_ is worked.
    std::size_t given_ = 0, ready_ = 0, released_ = 0;
    bool stopping_ = false;
    std::vector<char> done_;
    std::vector<std::exception_ptr> raised_;
    std::vector<Worker> workers_;
    std::size_t started_ = 0;  // the workers whose thread runs
};

}  // namespace tavlor
