#include "engine/render/png_writer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/log.hpp"

namespace qw {

bool WritePng(const Texture& image, const std::string& file) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        Log::Error("could not save PNG '" + file + "': the image has no pixels");
        return false;
    }
    // The surface only borrows the pixels; IMG_SavePNG does not change them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("could not save PNG '" + file + "': " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("could not save PNG '" + file + "': " + IMG_GetError());
    return ok;
}

}  // namespace qw
