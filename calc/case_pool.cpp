// The threads of a run of cases, and the order their cases are handed back in.
#include "calc/case_pool.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace tavlor {

std::size_t usable_cores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return static_cast<std::size_t>(std::max(CPU_COUNT(&cores), 1));
}

namespace {

// The cases a waiting worker is woken for.
constexpr std::size_t CasesToWake = 4;

std::size_t window_of(std::size_t threads, std::size_t window) {
    return (std::max(window, threads) + threads - 1) / threads * threads;
}

}  // namespace

CasePool::CasePool(std::size_t threads, std::size_t window, Work work)
    : work_(std::move(work)), done_(window_of(std::max<std::size_t>(threads, 1), window)), raised_(done_.size()),
      workers_(std::max<std::size_t>(threads, 1)) {
    for (std::size_t k = 0; k < workers_.size(); ++k) workers_[k].next = k;
}

CasePool::~CasePool() {
    {
        const std::lock_guard held(mutex_);
        stopping_ = true;
    }
    for (std::size_t k = 0; k < started_; ++k) {
        workers_[k].wake.notify_one();
        workers_[k].thread.join();
    }
}

// Works case `number` and notes that it is done, and what it raised; the worker's next case
// is the one a turn of the threads on.
void CasePool::work_on(std::size_t number, std::size_t worker) {
    const std::size_t slot = number % window();
    std::exception_ptr raised;
    try {
        work_(slot, worker);
    } catch (...) {
        raised = std::current_exception();
    }
    const std::lock_guard held(mutex_);
    workers_[worker].next = number + workers_.size();
    done_[slot] = true;
    raised_[slot] = std::move(raised);
    while (ready_ < given_ && done_[ready_ % window()]) ++ready_;
    if (caller_waiting_ && ready_ - released_ >= wanted_) worked_.notify_one();
}

// The worker's cases are every threads-th from its own number.
void CasePool::run_worker(std::size_t worker) {
    Worker& me = workers_[worker];
    for (;;) {
        std::size_t number = 0;
        {
            std::unique_lock held(mutex_);
            me.waiting = true;
            me.wake.wait(held, [&] { return stopping_ || me.next < given_; });
            me.waiting = false;
            if (stopping_) return;
            number = me.next;
        }
        work_on(number, worker);
    }
}

// Wakes the worker when it waits and has at least `cases` of its own given; the lock is let go.
void CasePool::wake_if(Worker& worker, std::size_t cases, std::unique_lock<std::mutex>& held) {
    const bool wake = worker.waiting && worker.next < given_ && (given_ - 1 - worker.next) / workers_.size() + 1 >= cases;
    held.unlock();
    if (wake) worker.wake.notify_one();
}

// A worker's thread starts with its first case. A thread the system cannot give leaves the
// worker's cases to the caller's own thread. A waiting worker is woken once it has a few cases
// to work, or when the caller waits for it: each waking costs the caller's thread, which writes
// every case, about as much as writing one.
void CasePool::give() {
    const std::size_t number = given_;
    const std::size_t worker = number % workers_.size();
    std::unique_lock held(mutex_);
    done_[next_slot()] = false;
    ++given_;
    if (workers_.size() > 1 && worker == started_ && number < workers_.size()) {
        try {
            workers_[worker].thread = std::thread([this, worker] { run_worker(worker); });
            ++started_;
        } catch (const std::system_error&) {
        }
    }
    if (worker < started_) return wake_if(workers_[worker], std::min(CasesToWake, window() / workers_.size()), held);
    held.unlock();
    work_on(number, worker);
}

// Once it has to wait, the caller waits for a turn of the threads (or every case in flight),
// so that it and the workers wake each other once for several cases, not for each.
std::size_t CasePool::oldest() {
    const std::size_t slot = released_ % window();
    std::unique_lock held(mutex_);
    if (ready_ == released_) {
        for (std::size_t k = 0; k < started_; ++k) {
            wake_if(workers_[k], 1, held);
            held.lock();
        }
        wanted_ = std::min(workers_.size(), given_ - released_);
        caller_waiting_ = true;
        worked_.wait(held, [&] { return ready_ - released_ >= wanted_; });
        caller_waiting_ = false;
    }
    if (raised_[slot]) std::rethrow_exception(std::exchange(raised_[slot], nullptr));
    return slot;
}

void CasePool::release() {
    const std::lock_guard held(mutex_);
    ++released_;
}

}  // namespace tavlor
