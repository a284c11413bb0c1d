// tavlor-calc's entry: the arguments to the command, its status to the shell.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc/command.h"
#include "console/settings.h"

namespace {

// The width of the terminal a stream is, 0 when it is none or does not say.
std::size_t terminal_columns(int descriptor) {
    winsize size{};
    return ::ioctl(descriptor, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tavlor::read_settings_file(tavlor::settings_file_path());
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const tavlor::CommandOutputs outputs{::isatty(STDOUT_FILENO) == 1, terminal_columns(STDOUT_FILENO),
                                         ::isatty(STDERR_FILENO) == 1, terminal_columns(STDERR_FILENO)};
    int status = tavlor::run_tavlor_calc(arguments, std::cout, std::cerr, outputs);
    // A file on standard output may report its last failure only when it is closed.
    std::cout.flush();
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && status == 0) {
        std::cerr << "tavlor-calc: the output could not be written: " << std::strerror(errno) << "\n";
        status = 1;
    }
    return status;
}
