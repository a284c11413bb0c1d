// Running tavlor-calc in the test process: its output, messages and status for a list of
// arguments.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "calc/command.h"

namespace scenario {

struct CalcRun {
    int status;
    std::string out, err;
};

inline CalcRun run_calc(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = tavlor::run_tavlor_calc(arguments, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace scenario
