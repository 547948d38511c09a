#include "tools/bookgen/book/contact_sheet.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/settings/setting.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace bookgen {
namespace {

// A decoded JPEG or PNG as an opaque cairo image; nullptr when it cannot be read.
cairo_surface_t* LoadImage(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!px) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + (y * w + x) * 3;
            const std::uint32_t v =
                0xff000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
            std::memcpy(data + y * stride + x * 4, &v, 4);
        }
    cairo_surface_mark_dirty(s);
    stbi_image_free(px);
    return s;
}

constexpr double kThumb = 0.25;
constexpr int kThumbW = 260, kThumbH = 195, kGap = 10, kLabel = 22;

void Thumb(cairo_t* cr, const std::string& png, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kThumb, kThumb);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

}  // namespace

bool WriteContactSheet(const std::string& root, int chapterId, const std::string& path) {
    const std::string dir = root + "/book/chapter" + std::to_string(chapterId);
    std::vector<nlohmann::json> levels;
    for (int id = 1;; ++id) {
        std::ifstream in(dir + "/level" + std::to_string(id) + ".json");
        if (!in) break;
        try {
            levels.push_back(nlohmann::json::parse(in));
        } catch (const nlohmann::json::exception& e) {
            qw::Log::Error("bookgen: " + dir + "/level" + std::to_string(id) +
                           ".json: " + e.what());
            return false;
        }
    }
    if (levels.empty()) {
        qw::Log::Error("bookgen: no levels in " + dir);
        return false;
    }
    // What the game's controls cover of the pictures, when the assets hold the layout's file.
    CoverRects cover;
    const std::string coverFile = root + "/layout/hud_cover.json";
    if (std::ifstream(coverFile)) {
        std::string why;
        if (auto loaded = LoadHudCover(coverFile, &why))
            cover = *loaded;
        else
            qw::Log::Error("bookgen: " + why);
    }
    const int cellW = 2 * kThumbW + kGap, cellH = kThumbH + kLabel;
    const int columns = 2, rows = static_cast<int>((levels.size() + 1) / 2);
    const int width = columns * cellW + (columns + 1) * kGap * 2;
    const int height = rows * (cellH + kGap) + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.18);
    cairo_paint(cr);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double x = kGap * 2 + static_cast<double>(i % columns) * (cellW + kGap * 2);
        const double y = kGap + static_cast<double>(i / columns) * (cellH + kGap);
        const std::string stem = dir + "/level" + std::to_string(i + 1);
        Thumb(cr, stem + "/a.png", x, y + kLabel);
        Thumb(cr, stem + "/b.png", x + kThumbW + kGap, y + kLabel);
        for (int side = 0; side < 2; ++side)
            for (const Box& c : side == 0 ? cover.a : cover.b) {
                cairo_rectangle(cr, x + side * (kThumbW + kGap) + c.x0 * kThumb,
                                y + kLabel + c.y0 * kThumb, c.Width() * kThumb,
                                c.Height() * kThumb);
                paint::Fill(cr, Color::Rgb(230, 50, 230, 0.55));
            }
        int count = 0;
        for (const auto& child : levels[i].value("children", nlohmann::json::array())) {
            if (child.value("name", "") != "points") continue;
            for (const auto& point : child.value("children", nlohmann::json::array())) {
                const auto pos = point.value("position", nlohmann::json::array());
                if (pos.size() < 2) continue;
                const double px = kPictureWidth / 2.0 + pos[0].get<double>() * 100;
                const double py = kPictureHeight / 2.0 - pos[1].get<double>() * 100;
                cairo_rectangle(cr, x + kThumbW + kGap + (px - 75) * kThumb,
                                y + kLabel + (py - 75) * kThumb, 150 * kThumb, 150 * kThumb);
                paint::Stroke(cr, Color::Rgb(255, 60, 60), 1.5);
                ++count;
            }
        }
        paint::Text(
            cr, "level " + std::to_string(i + 1) + "  (" + std::to_string(count) + " differences)",
            x, y + 16, 13, Color::Rgb(240, 236, 226), paint::Align::Left);
    }
    cairo_destroy(cr);
    const bool ok = WritePng(sheet, path);
    cairo_surface_destroy(sheet);
    return ok;
}

bool WriteComicSheet(const std::string& clipPath, const std::string& path) {
    nlohmann::json clip;
    try {
        std::ifstream in(clipPath);
        clip = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        qw::Log::Error("bookgen: " + clipPath + ": " + e.what());
        return false;
    }
    const auto folder = std::filesystem::path(clipPath).parent_path();
    const auto frames = clip.value("frames", nlohmann::json::array());
    const int columns = 8, tw = 180, th = 240;
    const int rows = static_cast<int>((frames.size() + columns - 1) / columns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * (tw + 6) + 6,
                                                        rows * (th + 24) + 6);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.18);
    cairo_paint(cr);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double x = 6 + static_cast<double>(i % columns) * (tw + 6);
        const double y = 6 + static_cast<double>(i / columns) * (th + 24);
        cairo_surface_t* img = LoadImage((folder / frames[i].value("image", "")).string());
        if (img) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, static_cast<double>(tw) / cairo_image_surface_get_width(img),
                        static_cast<double>(th) / cairo_image_surface_get_height(img));
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(img);
        }
        std::string hold = "x";
        hold += std::to_string(frames[i].value("hold", 1));
        paint::Text(cr, hold, x + 4, y + th + 16, 12, Color::Rgb(230, 226, 220),
                    paint::Align::Left);
    }
    cairo_destroy(cr);
    const bool ok = WritePng(sheet, path);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace bookgen
