// Comic clips: any text gives a clip that ends within the longest time allowed, or nothing.
// Frame images are looked for in a folder made once, which holds 1/a.png and 1/b.png.
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/video/video_clip.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

std::string MakeFolder() {
    char pattern[] = "/tmp/qw-clip-fuzz-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (!folder) std::abort();
    const std::string root = folder;
    std::system(("mkdir -p " + root + "/1").c_str());
    for (const char* name : {"/1/a.png", "/1/b.png"}) {
        std::FILE* f = std::fopen((root + name).c_str(), "wb");
        if (!f) std::abort();
        std::fputs("not decoded while parsing", f);
        std::fclose(f);
    }
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    static const std::string file = MakeFolder() + "/1.clip.json";
    const auto clip = qw::VideoClip::Parse(file, qw::fuzz::Text(data, size), "comic/1");
    if (!clip) return 0;
    if (!(clip->duration() > 0 && clip->duration() <= qw::VideoClip::kMaxSeconds)) std::abort();
    const int last = clip->FrameAt(1e9);
    if (last != static_cast<int>(clip->frames().size()) - 1) std::abort();
    return 0;
}
