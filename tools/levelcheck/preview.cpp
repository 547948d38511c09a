#include "tools/levelcheck/preview.hpp"

#include <stb_easy_font.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qw::levelcheck {
namespace {

constexpr Rgb kLabelBack{20, 20, 28};
constexpr Rgb kLabelText{255, 255, 255};

void FillRect(Image& image, const PixelBox& box, Rgb colour) {
    const PixelBox clip = box.Intersect({0, 0, image.width, image.height});
    for (int y = clip.y0; y < clip.y1; ++y)
        for (int x = clip.x0; x < clip.x1; ++x) image.at(x, y) = colour;
}

// An outline of the given thickness drawn inside the box, clipped to the panel.
void StrokeRect(Image& image, const PixelBox& box, int thickness, Rgb colour,
                const PixelBox& panel) {
    const int t =
        std::min({thickness, std::max(box.Width() / 2, 1), std::max(box.Height() / 2, 1)});
    const PixelBox sides[] = {{box.x0, box.y0, box.x1, box.y0 + t},
                              {box.x0, box.y1 - t, box.x1, box.y1},
                              {box.x0, box.y0, box.x0 + t, box.y1},
                              {box.x1 - t, box.y0, box.x1, box.y1}};
    for (const auto& s : sides) {
        const PixelBox clipped = s.Intersect(panel);
        if (!clipped.Empty()) FillRect(image, clipped, colour);
    }
}

std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (c >= 32 && c < 127) out += static_cast<char>(c);
    return out;
}

PixelBox Shift(PixelBox box, int dy) {
    return {box.x0, box.y0 + dy, box.x1, box.y1 + dy};
}

void DrawLabel(Image& image, int x, int y, const std::string& text, const PixelBox& panel) {
    const PixelSize size = TextSize(text, 2);
    PixelBox back{x, y, x + size.width + 6, y + size.height + 4};
    // Keep the label inside its picture where it fits.
    const int dx = std::min(0, panel.x1 - back.x1) + std::max(0, panel.x0 - back.x0);
    const int dy = std::min(0, panel.y1 - back.y1) + std::max(0, panel.y0 - back.y0);
    back = {back.x0 + dx, back.y0 + dy, back.x1 + dx, back.y1 + dy};
    FillRect(image, back.Intersect(panel), kLabelBack);
    DrawText(image, back.x0 + 3, back.y0 + 2, text, 2, kLabelText);
}

}  // namespace

PixelSize TextSize(const std::string& text, int scale) {
    std::string s = Printable(text);
    if (s.empty()) return {0, 0};
    return {stb_easy_font_width(s.data()) * scale, 7 * scale};
}

void DrawText(Image& image, int x, int y, const std::string& text, int scale, Rgb colour) {
    std::string s = Printable(text);
    if (s.empty()) return;
    // 270 bytes of vertices per character are plenty (the font's own advice).
    std::vector<char> buffer(s.size() * 300 + 300);
    unsigned char rgba[4] = {255, 255, 255, 255};
    const int quads =
        stb_easy_font_print(0, 0, s.data(), rgba, buffer.data(), static_cast<int>(buffer.size()));
    constexpr std::size_t kVertex = 16;  // x, y, z floats and four colour bytes
    for (int q = 0; q < quads; ++q) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (std::size_t v = 0; v < 4; ++v) {
            float px = 0, py = 0;
            const char* vertex = buffer.data() + (static_cast<std::size_t>(q) * 4 + v) * kVertex;
            std::memcpy(&px, vertex, sizeof(float));
            std::memcpy(&py, vertex + sizeof(float), sizeof(float));
            x0 = std::min(x0, px), y0 = std::min(y0, py);
            x1 = std::max(x1, px), y1 = std::max(y1, py);
        }
        FillRect(image,
                 {x + static_cast<int>(x0) * scale, y + static_cast<int>(y0) * scale,
                  x + static_cast<int>(x1) * scale, y + static_cast<int>(y1) * scale},
                 colour);
    }
}

Image DrawPreview(const Image& a, const Image& b, const LevelTemplate* level,
                  const LevelCheck& check, const std::string& title) {
    Image out(std::max(a.width, b.width), a.height + b.height, {0, 0, 0});
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) out.at(x, y) = a.at(x, y);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) out.at(x, a.height + y) = b.at(x, y);

    std::vector<bool> pointFails(check.hotspots.size(), false);
    std::vector<bool> regionFails(check.regions.size(), false);
    for (const auto& issue : check.issues) {
        for (int p : {issue.point, issue.point2})
            if (p >= 0 && static_cast<std::size_t>(p) < pointFails.size())
                pointFails[static_cast<std::size_t>(p)] = true;
        if (issue.region >= 0 && static_cast<std::size_t>(issue.region) < regionFails.size())
            regionFails[static_cast<std::size_t>(issue.region)] = true;
    }
    const PixelBox panels[] = {{0, 0, a.width, a.height},
                               {0, a.height, b.width, a.height + b.height}};
    for (const PixelBox& panel : panels) {
        const int dy = panel.y0;
        for (std::size_t i = 0; i < check.regions.size(); ++i) {
            const PixelBox box = check.regions[i].region.box;
            const PixelBox frame{box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2};
            StrokeRect(out, Shift(frame, dy), regionFails[i] ? 3 : 2,
                       regionFails[i] ? kPreviewProblem : kPreviewChange, panel);
        }
        for (std::size_t k = 0; k < check.hotspots.size(); ++k) {
            const PixelBox box = Shift(check.hotspots[k].box, dy);
            StrokeRect(out, box, pointFails[k] ? 4 : 2,
                       pointFails[k] ? kPreviewProblem : kPreviewHotspot, panel);
            std::string label = std::to_string(k + 1);
            if (level != nullptr && k < level->points.size()) {
                const std::string en = Printable(level->points[k].enName);
                if (!en.empty()) label += " " + en;
            }
            DrawLabel(out, box.x0 + 4, box.y0 + 4, label, panel);
        }
    }
    const std::size_t n = check.issues.size();
    const std::string headline =
        title + (n == 0 ? ": fair"
                        : ": UNFAIR, " + std::to_string(n) + (n == 1 ? " problem" : " problems"));
    DrawLabel(out, 4, 4, headline, panels[0]);
    return out;
}

}  // namespace qw::levelcheck
