// levelcheck: proves levels fair. See docs/levelcheck.md.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelcheck/cli.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return qw::levelcheck::RunLevelcheck(args, std::cout, std::cerr);
}
