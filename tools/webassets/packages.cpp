/*
 * Sorts files into packages by path prefix, then writes each package as one pack and lists them
 * all in a JSON index. GroupIntoPackages fixes the order of packages and files; WritePackages
 * keeps that order, so an offset is simply the number of bytes laid down before the file. The
 * index is written last, and a pack that fails to write ends the run before the index is touched.
 */
#include "tools/webassets/packages.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qw::webassets {

std::vector<Package> GroupIntoPackages(std::vector<PackedFile> files,
                                       const std::vector<Split>& splits,
                                       const std::vector<std::string>& keep) {
    std::vector<Package> out(splits.size() + 1);
    out[0].name = "core";
    for (std::size_t i = 0; i < splits.size(); ++i) out[i + 1].name = splits[i].name;
    for (PackedFile& f : files) {
        std::size_t target = 0;
        bool kept = false;
        // rfind with position 0 is a starts-with test. A keep match skips the split search, so
        // keep wins over any split.
        for (const std::string& k : keep) kept = kept || f.path.rfind(k, 0) == 0;
        for (std::size_t i = 0; !kept && i < splits.size(); ++i) {
            if (f.path.rfind(splits[i].prefix, 0) == 0) {
                target = i + 1;
                break;
            }
        }
        out[target].files.push_back(std::move(f));
    }
    return out;
}

std::string Fnv1a64Hex(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed,
        // and the hash would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminating null; the zero padding keeps the width fixed.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool WritePackages(const std::vector<Package>& packages, const std::string& folder,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make '" + folder + "': " + ec.message();
        return false;
    }
    nlohmann::json index;
    index["packages"] = nlohmann::json::array();
    for (const Package& p : packages) {
        std::string pack;
        nlohmann::json files = nlohmann::json::array();
        for (const PackedFile& f : p.files) {
            // The offset is taken before the append: files of 10 and 5 bytes get offsets 0 and 10.
            files.push_back({f.path, pack.size(), f.bytes.size()});
            pack += f.bytes;
        }
        const std::string file = p.name + ".pack";
        std::ofstream out(folder + "/" + file, std::ios::binary | std::ios::trunc);
        out.write(pack.data(), static_cast<std::streamsize>(pack.size()));
        // Flushing here brings out a failure of the buffered write while it can still be reported.
        if (!out.flush()) {
            error = "cannot write '" + folder + "/" + file + "'";
            return false;
        }
        index["packages"].push_back({{"name", p.name},
                                     {"file", file},
                                     {"bytes", pack.size()},
                                     {"hash", Fnv1a64Hex(pack)},
                                     {"files", files}});
    }
    std::ofstream out(folder + "/packages.json", std::ios::binary | std::ios::trunc);
    out << index.dump() << "\n";
    if (!out.flush()) {
        error = "cannot write '" + folder + "/packages.json'";
        return false;
    }
    return true;
}

}  // namespace qw::webassets
