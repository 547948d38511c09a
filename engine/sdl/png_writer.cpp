/*
 * Saves a texture as a PNG file. WritePng checks the pixel buffer, wraps it in an SDL surface, has
 * SDL_image encode it into a MemoryStream through SDL's stream callbacks, and passes the finished
 * bytes to WriteFile. The target file is not opened until encoding has succeeded, so a failed
 * encode leaves an existing file as it was. Each failure is logged with the file name and returns
 * false.
 */
#include "engine/render/png_writer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.hpp"

namespace qw {
namespace {

// An SDL stream that writes into a string, so that the PNG is made in memory and written to
// its file with every error seen (SDL_image does not report a failed flush or close).
struct MemoryStream {
    // Both outlive the SDL_RWops: it holds a pointer to this object, and the bytes are read after
    // the stream has been closed.
    std::string bytes;
    std::size_t position = 0;

    static MemoryStream& Of(SDL_RWops* rw) {
        return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
    }

    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
    // Moving past the end is allowed and does not change the size; a later Write fills the gap. A
    // target before the start fails with -1 and leaves the position alone.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryStream& s = Of(rw);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                                    : static_cast<Sint64>(s.bytes.size());
        if (base + offset < 0) return -1;
        s.position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(s.position);
    }
    static std::size_t Read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
    static std::size_t Write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
        MemoryStream& s = Of(rw);
        const std::size_t n = size * count;
        // Grows the string only when the write passes its end, so writing after a seek back
        // overwrites. With 10 bytes held and position 8, writing 4 resizes to 12 and replaces
        // bytes 8 and 9.
        if (s.bytes.size() < s.position + n) s.bytes.resize(s.position + n);
        std::memcpy(s.bytes.data() + s.position, data, n);
        s.position += n;
        return count;
    }
    // Frees the SDL_RWops alone; the stream's bytes stay with the caller.
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

// "" when every byte reached the file, else the reason.
std::string WriteFile(const std::string& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    std::string error;
    // fwrite may only fill the C library's buffer, so a full disk can first show at the flush.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0)
        error = std::strerror(errno);
    // Closes the file even after a failed write, and keeps the first error as the more telling
    // one.
    if (std::fclose(out) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace

bool WritePng(const Texture& image, const std::string& file) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // The surface trusts width, height and pitch, so a buffer of another length would be read out
    // of bounds. A 2 x 3 image must hold 24 bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        Log::Error("could not save PNG '" + file + "': the image has no pixels");
        return false;
    }
    // The surface only borrows the pixels; IMG_SavePNG_RW does not change them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("could not save PNG '" + file + "': " + SDL_GetError());
        return false;
    }
    MemoryStream stream;
    SDL_RWops* rw = SDL_AllocRW();
    bool encoded = false;
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = MemoryStream::Size;
        rw->seek = MemoryStream::Seek;
        rw->read = MemoryStream::Read;
        rw->write = MemoryStream::Write;
        rw->close = MemoryStream::Close;
        rw->hidden.unknown.data1 = &stream;
        // The last argument makes SDL_image close the stream, which calls Close; rw must not be
        // used afterwards.
        encoded = IMG_SavePNG_RW(surface, rw, 1) == 0;
    }
    SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Error("could not save PNG '" + file + "': " + IMG_GetError());
        return false;
    }
    if (const std::string error = WriteFile(file, stream.bytes); !error.empty()) {
        Log::Error("could not save PNG '" + file + "': " + error);
        return false;
    }
    return true;
}

}  // namespace qw
