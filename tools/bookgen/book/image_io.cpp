#include "tools/bookgen/book/image_io.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace bookgen {
namespace {

namespace fs = std::filesystem;

bool PrepareFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) {
        qw::Log::Error("bookgen: cannot create the folder of " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool Publish(const std::string& temp, const std::string& path) {
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        qw::Log::Error("bookgen: cannot write " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool WriteBytes(const std::string& path, const void* data, std::size_t size) {
    if (!PrepareFolder(path)) return false;
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            qw::Log::Error("bookgen: cannot write " + temp);
            return false;
        }
    }
    return Publish(temp, path);
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(cairo_surface_t* image, const std::string& path) {
    if (!PrepareFolder(path)) return false;
    const std::string temp = path + ".tmp";
    if (cairo_surface_write_to_png(image, temp.c_str()) != CAIRO_STATUS_SUCCESS) {
        qw::Log::Error("bookgen: cannot write " + path);
        return false;
    }
    return Publish(temp, path);
}

bool WriteJpeg(cairo_surface_t* image, const std::string& path, int quality) {
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            unsigned char* o = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            o[0] = static_cast<unsigned char>(px >> 16);
            o[1] = static_cast<unsigned char>(px >> 8);
            o[2] = static_cast<unsigned char>(px);
        }
    }
    std::vector<unsigned char> bytes;
    if (!stbi_write_jpg_to_func(AppendBytes, &bytes, w, h, 3, rgb.data(), quality)) {
        qw::Log::Error("bookgen: cannot encode " + path);
        return false;
    }
    return WriteBytes(path, bytes.data(), bytes.size());
}

bool WriteTextIfChanged(const std::string& path, const std::string& text) {
    if (ReadText(path) == text && fs::exists(path)) return true;
    return WriteBytes(path, text.data(), text.size());
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace bookgen
