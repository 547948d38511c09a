/*
 * Decodes picture files with stb_image into opaque RGB rows and writes such rows out as PNG.
 */
#include "tools/levelcheck/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

namespace qw::levelcheck {

std::optional<Image> LoadImage(const std::string& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds; a picture without alpha gets 255, so the loop
    // can step four bytes a pixel.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        error = "cannot read picture '" + file + "': " + (reason ? reason : "unknown error");
        return std::nullopt;
    }
    Image image(w, h);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned char* p = data + i * 4;
        const int alpha = p[3];
        auto over_white = [alpha](int c) {
            // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 45440 / 255 = 178,
            // where plain division would give 177.
            return static_cast<std::uint8_t>((c * alpha + 255 * (255 - alpha) + 127) / 255);
        };
        image.pixels[i] = {over_white(p[0]), over_white(p[1]), over_white(p[2])};
    }
    stbi_image_free(data);
    return image;
}

bool SavePng(const std::string& file, const Image& image) {
    if (image.empty()) return false;
    static_assert(sizeof(Rgb) == 3, "Rgb must be three packed bytes");
    // The last argument is the bytes per row; rows follow each other without padding.
    return stbi_write_png(file.c_str(), image.width, image.height, 3, image.pixels.data(),
                          image.width * 3) != 0;
}

}  // namespace qw::levelcheck
