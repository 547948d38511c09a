// playstats: the designer's report on analytics records (see cli.hpp).
#include <iostream>

#include "tools/playstats/cli.hpp"

int main(int argc, char** argv) {
    return qw::playstats::RunPlaystats(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
