#pragma once
// The page's asset packages: each a plain concatenation of files (<name>.pack), and one index,
// packages.json, that the page reads first:
//   {"packages": [{"name": "core", "file": "core.pack", "bytes": N, "hash": "<16 hex>",
//                  "files": [["ui/panel.png", offset, size], ...]}, ...]}
// The first package is what the game needs to start; the page loads the others in order while
// the game runs. hash (FNV-1a, 64 bits, of the pack) changes whenever the pack does, so a
// browser never keeps an old one.
#include <string>
#include <vector>

namespace qw::webassets {

struct PackedFile {
    std::string path;  // relative asset path
    std::string bytes;
};

struct Package {
    std::string name;
    std::vector<PackedFile> files;
};

struct Split {
    std::string name;    // the package's name
    std::string prefix;  // the files whose path starts with it ("book/chapter2/")
};

// The first package, "core", holds every file no split claims and every file below a `keep`
// prefix; then one package per split, in the order given (a file goes to the first split that
// claims it). Files keep their order.
std::vector<Package> GroupIntoPackages(std::vector<PackedFile> files,
                                       const std::vector<Split>& splits,
                                       const std::vector<std::string>& keep = {});

std::string Fnv1a64Hex(const std::string& bytes);

// Writes the packs and packages.json into folder (made if missing); false with the reason.
bool WritePackages(const std::vector<Package>& packages, const std::string& folder,
                   std::string& error);

}  // namespace qw::webassets
