/*
 * Decodes an image through SDL_image, converts it to four bytes a pixel in R, G, B, A order and
 * copies it into a new Texture. Both SDL surfaces are freed here on every path.
 */
#include "engine/assets/image_file.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/log.hpp"

namespace qw {

std::shared_ptr<Texture> LoadImageFile(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("could not decode image '" + file + "': " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("could not convert image '" + file + "' to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto tex = Texture::Create(rgba->w, rgba->h, file);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row because SDL may pad its rows: pitch can exceed width * 4, while the
    // texture's rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    SDL_FreeSurface(rgba);
    tex->Touch();
    return tex;
}

}  // namespace qw
