// bookgen: writes the game's book (levels, chapter previews, comics) from scene files.
//   bookgen --scenes <folder> --out <asset root> [--font <ttf>] [--jobs N] [--hud-cover <json>]
//           [--force]
//   bookgen --catalogue <png> --scenes <folder> [--font <ttf>]  (a sheet of the object library)
//   bookgen --sheet <chapter> <png> --out <asset root>  (a chapter's levels on one sheet)
//   bookgen --comic-sheet <clip.json> <png>        (a comic's frames on one sheet)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/bookgen/art/font.hpp"
#include "tools/bookgen/book/catalogue.hpp"
#include "tools/bookgen/book/contact_sheet.hpp"
#include "tools/bookgen/book/generator.hpp"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: bookgen --scenes <folder> --out <asset root> [--font <ttf>] [--jobs N] "
                 "[--hud-cover <json>] [--force]\n       bookgen --catalogue <png> --scenes "
                 "<folder> [--font <ttf>]\n"
                 "       bookgen --sheet <chapter> <png> --out <asset root>\n"
                 "       bookgen --comic-sheet <clip.json> <png>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bookgen::GenerateOptions o;
    o.font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string catalogue, sheet, comicClip;
    int sheetChapter = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--scenes") && hasValue) {
            o.scenes = argv[++i];
        } else if (!std::strcmp(argv[i], "--out") && hasValue) {
            o.out = argv[++i];
        } else if (!std::strcmp(argv[i], "--font") && hasValue) {
            o.font = argv[++i];
        } else if (!std::strcmp(argv[i], "--jobs") && hasValue) {
            o.jobs = std::atoi(argv[++i]);
            if (o.jobs < 1) return Usage();
        } else if (!std::strcmp(argv[i], "--hud-cover") && hasValue) {
            o.hudCover = argv[++i];
        } else if (!std::strcmp(argv[i], "--force")) {
            o.force = true;
        } else if (!std::strcmp(argv[i], "--comic-sheet") && i + 2 < argc) {
            comicClip = argv[++i];
            sheet = argv[++i];
        } else if (!std::strcmp(argv[i], "--sheet") && i + 2 < argc) {
            sheetChapter = std::atoi(argv[++i]);
            sheet = argv[++i];
        } else if (!std::strcmp(argv[i], "--catalogue") && hasValue) {
            catalogue = argv[++i];
        } else {
            return Usage();
        }
    }
    if (!catalogue.empty()) {
        if (o.scenes.empty()) return Usage();
        const auto library = bookgen::PropLibrary::Load(o.scenes + "/props");
        const bool ok =
            library && bookgen::Font::Load(o.font) && bookgen::WriteCatalogue(*library, catalogue);
        bookgen::Font::Shutdown();
        return ok ? 0 : 1;
    }
    if (!sheet.empty()) {
        if (o.out.empty() && comicClip.empty()) return Usage();
        const bool ok = bookgen::Font::Load(o.font) &&
                        (comicClip.empty() ? bookgen::WriteContactSheet(o.out, sheetChapter, sheet)
                                           : bookgen::WriteComicSheet(comicClip, sheet));
        bookgen::Font::Shutdown();
        return ok ? 0 : 1;
    }
    if (o.scenes.empty() || o.out.empty()) return Usage();
    return bookgen::Generate(o) ? 0 : 1;
}
