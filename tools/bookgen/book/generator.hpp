#pragma once
// Makes the whole book into an asset folder: every level, the chapter previews, the comics
// and the book's outline, and removes the outputs of levels, comics and chapters the book no
// longer has. Work is spread over worker threads; an output whose content hash (generator
// version, font, object library, the game's cover file, scene description, seed) is unchanged
// is skipped.
#include <string>
#include <vector>

namespace bookgen {

struct GenerateOptions {
    std::string scenes;  // folder holding book.json and the chapter files
    std::string out;     // the asset root; the book goes to <out>/book
    std::string font;    // the font file of all text
    // What the game's controls cover of the pictures (tools/hudcover's file); empty: nothing.
    std::string hudCover;
    int jobs = 2;
    bool force = false;  // make everything again
};

struct GenerateReport {
    std::vector<std::string> made;     // "chapter1/level3", "chapter2/comic/1", "chapter1/preview"
    std::vector<std::string> skipped;  // unchanged
    std::vector<std::string> failed;
    std::vector<std::string> removed;  // outputs of what the book no longer has
};

// True when everything was made or skipped; every fault goes to the error log.
bool Generate(const GenerateOptions& options, GenerateReport* report = nullptr);

// The generator's own version: changes whenever its sources do.
std::string GeneratorVersion();

}  // namespace bookgen
