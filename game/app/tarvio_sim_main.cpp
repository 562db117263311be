/*
 * Runs the simulator on its arguments, telling it whether standard error is a terminal.
 */
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "game/app/SimProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return NUX::TARVIO::RunSim(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
