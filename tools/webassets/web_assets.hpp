#pragma once
// The whole run: the asset roots listed, pictures and sounds converted for the web, the files
// grouped into packages and written (see packages.hpp).
#include <cstddef>
#include <string>
#include <vector>

#include "tools/webassets/packages.hpp"

namespace qw::webassets {

struct Options {
    std::vector<std::string> roots;      // searched in order, as the game does
    std::string out;                     // the folder for the packs and packages.json
    std::vector<Split> splits;           // packages after the first
    std::vector<std::string> keep;       // prefixes that stay in the first package
    std::vector<std::string> jpegUnder;  // opaque PNGs below these prefixes become JPEGs
    int jpegQuality = 88;
    float oggQuality = 0.3f;
};

struct Report {
    std::size_t files = 0;
    std::size_t bytesIn = 0;  // the files as the desktop build has them
    std::size_t bytesOut = 0;
    std::size_t pictures = 0;      // PNGs made JPEGs
    std::size_t sounds = 0;        // WAVs made Ogg Vorbis
    std::size_t jpegsRecoded = 0;  // JPEGs made smaller without loss
    std::vector<std::string> notes;
    std::vector<std::pair<std::string, std::size_t>> packageBytes;
};

// False with the reason (naming the file) when a file cannot be read or a pack written.
bool BuildWebAssets(const Options& options, Report& report, std::string& error);

}  // namespace qw::webassets
