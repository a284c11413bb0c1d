// tavlor-calc's entry: the arguments to the command, its status to the shell.
#include <iostream>
#include <string>
#include <vector>

#include "calc/command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tavlor::run_tavlor_calc(arguments, std::cout, std::cerr);
}
