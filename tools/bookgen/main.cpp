// bookgen: writes the game's book (levels, chapter previews, comics) from scene files.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/bookgen/art/font.hpp"
#include "tools/bookgen/book/catalogue.hpp"

int main(int argc, char** argv) {
    std::string catalogue, font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--catalogue") && i + 1 < argc) catalogue = argv[++i];
        if (!std::strcmp(argv[i], "--font") && i + 1 < argc) font = argv[++i];
    }
    int rc = 0;
    if (!bookgen::Font::Load(font)) rc = 1;
    if (rc == 0 && !catalogue.empty() && !bookgen::WriteCatalogue(catalogue)) rc = 1;
    bookgen::Font::Shutdown();
    return rc;
}
