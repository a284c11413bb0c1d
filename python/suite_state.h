// The suite's process-wide state a calculation goes through (the running trap and the error
// number) for one Python thread at a time: the module works with it with the interpreter's
// lock released, under a lock of its own.
#pragma once
#include <mutex>

#include <pybind11/pybind11.h>

namespace tavlor {

inline std::mutex SuiteStateLock;

// work() with the interpreter's lock released and the suite's records to itself. The records'
// lock is only ever waited for without the interpreter's, so neither waits on the other.
template <class Work>
auto with_suite_state(Work&& work) {
    pybind11::gil_scoped_release released;
    const std::lock_guard<std::mutex> held(SuiteStateLock);
    return work();
}

}  // namespace tavlor
