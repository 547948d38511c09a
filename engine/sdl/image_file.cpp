/*
 * Turns a PNG or JPEG file into a Texture. DecodeImageFile reads the whole file into memory,
 * checks its header, lets SDL_image decode the bytes, converts the result to RGBA and copies it
 * row by row into the texture. A failure at one of these steps returns nullptr and, when the
 * caller passed an error string, fills it with the reason.
 */
#include "engine/render/image_file.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/image_header.hpp"

namespace qw {
namespace {

// Far more than a compressed picture of the biggest size takes.
constexpr std::size_t kMaxFileBytes = 128u << 20;

bool ReadWhole(const std::string& file, std::string& bytes, std::string& error) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
        // Checked after each block of 64 KB, so an oversized file is given up at most one block
        // past the limit instead of being read to its end.
        if (bytes.size() > kMaxFileBytes) {
            std::fclose(in);
            error = "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
            return false;
        }
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart. The reason is
    // taken before fclose, which may change errno.
    const bool failed = std::ferror(in) != 0;
    if (failed) error = std::strerror(errno);
    std::fclose(in);
    return !failed;
}

}  // namespace

std::shared_ptr<Texture> DecodeImageFile(const std::string& file, std::string* error) {
    // The decoders start once, before any thread uses them (decodes also run on workers).
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::string bytes;
    std::string problem;
    // The size comes from the header first: a small file may claim a huge picture.
    if (!ReadWhole(file, bytes, problem) || !CheckImageHeader(bytes, problem)) {
        if (error) *error = problem;
        return nullptr;
    }
    // The stream reads from bytes without copying them, so bytes must live until the load is done.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto tex = Texture::Create(rgba->w, rgba->h, file);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Surface rows may be padded to a pitch wider than width * 4, hence one copy per row.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->Pixel(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    tex->Touch();
    return tex;
}

}  // namespace qw
