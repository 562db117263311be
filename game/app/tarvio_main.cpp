/*
 * Runs the game on the arguments after the program name, returning its status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "game/app/TarvioProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return NUX::TARVIO::RunTarvio(args, std::cout, std::cerr);
}
