// tavlor-calc, the suite's calculations from the command line: the subcommands, their options,
// the cases of a run and where their results go.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace tavlor {

// What the command's two streams are: whether each is a terminal, and how wide (0 when not
// known). Text results fit the width of a terminal they are shown on; a cases run shows its
// progress on a terminal's standard error; a report is never written to a terminal.
struct CommandOutputs {
    bool out_terminal = false;
    std::size_t out_columns = 0;
    bool err_terminal = false;
    std::size_t err_columns = 0;
};

// Runs tavlor-calc with these arguments (without the program name) and gives its exit
// status: 0 done, 1 a case the calculation cannot handle or a file that cannot be written,
// 2 bad usage. Results go to out, or to the file --output names; messages to err. The
// suite's process-wide state is as it was when it returns.
int run_tavlor_calc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const CommandOutputs& outputs = {});

}  // namespace tavlor
