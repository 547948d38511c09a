/*
 * Builds one annotated image from two pictures and the result of a level check. The pictures are
 * copied in first, then marks are painted over them in layers: covered areas, detected changes,
 * hotspots with labels, and the headline last, so later layers hide earlier ones. Boxes arrive in
 * the coordinates of a single picture and are shifted down by the panel's top for the lower one.
 * Outlines, label plates and text all end in FillRect, which cuts them to the image, while Hatch
 * blends pixels itself.
 */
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
    // A box wholly outside the image becomes reversed or empty here, so the loops do not run and
    // at() only sees valid pixels.
    const PixelBox clip = box.Intersect({0, 0, image.width, image.height});
    for (int y = clip.y0; y < clip.y1; ++y)
        for (int x = clip.x0; x < clip.x1; ++x) image.at(x, y) = colour;
}

// An outline of the given thickness drawn inside the box, clipped to the panel.
void StrokeRect(Image& image, const PixelBox& box, int thickness, Rgb colour,
                const PixelBox& panel) {
    // The thickness is cut to half the box's shorter side, but not below one pixel: a 5 x 20 box
    // asked for 4 gets 2. Without this, opposite sides of a small box would reach past each other.
    const int t =
        std::min({thickness, std::max(box.Width() / 2, 1), std::max(box.Height() / 2, 1)});
    const PixelBox sides[] = {{box.x0, box.y0, box.x1, box.y0 + t},
                              {box.x0, box.y1 - t, box.x1, box.y1},
                              {box.x0, box.y0, box.x0 + t, box.y1},
                              {box.x1 - t, box.y0, box.x1, box.y1}};
    for (const auto& s : sides) {
        // Each side is clipped by itself, so an edge beyond the panel disappears instead of being
        // drawn along the border or in the other picture.
        const PixelBox clipped = s.Intersect(panel);
        if (!clipped.Empty()) FillRect(image, clipped, colour);
    }
}

// Drops every byte outside printable ASCII. A multi-byte UTF-8 character disappears whole, and
// line breaks go too, so the result is one line and may be empty.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (c >= 32 && c < 127) out += static_cast<char>(c);
    return out;
}

PixelBox Shift(PixelBox box, int dy) {
    return {box.x0, box.y0 + dy, box.x1, box.y1 + dy};
}

// Diagonal stripes of colour over half the box's pixels, clipped to the panel: the picture
// still shows through between them.
void Hatch(Image& image, const PixelBox& box, Rgb colour, const PixelBox& panel) {
    const PixelBox clip = box.Intersect(panel).Intersect({0, 0, image.width, image.height});
    for (int y = clip.y0; y < clip.y1; ++y)
        for (int x = clip.x0; x < clip.x1; ++x) {
            // Bands are six pixels wide along x + y: sums 0 to 5 are tinted, 6 to 11 are left
            // alone. The pattern depends on image coordinates, not on the box, so stripes of
            // neighbouring boxes line up.
            if (((x + y) / 6) % 2) continue;
            Rgb& p = image.at(x, y);
            // The mean of picture and colour, so where two boxes overlap the stripe is tinted
            // twice and looks stronger.
            p = {static_cast<std::uint8_t>((p.r + colour.r) / 2),
                 static_cast<std::uint8_t>((p.g + colour.g) / 2),
                 static_cast<std::uint8_t>((p.b + colour.b) / 2)};
        }
}

// A label on a dark plate with its bottom-left corner at (x, bottom), moved into the panel
// where it would stick out.
void DrawLabel(Image& image, int x, int bottom, const std::string& text, int scale,
               const PixelBox& panel) {
    const PixelSize size = TextSize(text, scale);
    // The padding is two font pixels on the left, one on the right, and one each above and below.
    PixelBox back{x, bottom - size.height - 2 * scale, x + size.width + 3 * scale, bottom};
    // The first term pulls the plate back from the right edge, the second pushes it in from the
    // left. In a panel 0..100, a plate from 80 to 120 moves by -20.
    const int dx = std::min(0, panel.x1 - back.x1) + std::max(0, panel.x0 - back.x0);
    const int dy = std::min(0, panel.y1 - back.y1) + std::max(0, panel.y0 - back.y0);
    back = {back.x0 + dx, back.y0 + dy, back.x1 + dx, back.y1 + dy};
    FillRect(image, back.Intersect(panel), kLabelBack);
    DrawText(image, back.x0 + 2 * scale, back.y0 + scale, text, scale, kLabelText);
}

}  // namespace

namespace {

// The font's strokes for a line of printable ASCII, as boxes in font pixels.
std::vector<PixelBox> Strokes(std::string text) {
    // 270 bytes of vertices per character are plenty (the font's own advice).
    std::vector<char> buffer(text.size() * 300 + 300);
    unsigned char rgba[4] = {255, 255, 255, 255};
    // The font routine wants a writable, zero-terminated string, which is why the text is taken by
    // value. It returns the number of quads written, four vertices each.
    const int quads = stb_easy_font_print(0, 0, text.data(), rgba, buffer.data(),
                                          static_cast<int>(buffer.size()));
    constexpr std::size_t kVertex = 16;  // x, y, z floats and four colour bytes
    std::vector<PixelBox> boxes;
    for (int q = 0; q < quads; ++q) {
        PixelBox box = PixelBox::Nothing();
        for (std::size_t v = 0; v < 4; ++v) {
            float px = 0, py = 0;
            const char* vertex = buffer.data() + (static_cast<std::size_t>(q) * 4 + v) * kVertex;
            // The buffer holds plain bytes, so the floats are copied out instead of being read
            // through a cast pointer.
            std::memcpy(&px, vertex, sizeof(float));
            std::memcpy(&py, vertex + sizeof(float), sizeof(float));
            const int x = static_cast<int>(px), y = static_cast<int>(py);
            // The corners already lie on the stroke's outer edges, so the far edge is taken as it
            // is. PixelBox::Extend would add one pixel too many.
            box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
        }
        boxes.push_back(box);
    }
    return boxes;
}

// The height of a line in font pixels: the lowest stroke of any character.
int LineHeight() {
    // Measured once, on the first call, over all printable characters. Every text then gets the
    // same height, whether or not it has descenders, and plates match each other.
    static const int height = [] {
        std::string all;
        for (char c = 32; c < 127; ++c) all += c;
        int h = 0;
        for (const PixelBox& b : Strokes(all)) h = std::max(h, b.y1);
        return h;
    }();
    return height;
}

}  // namespace

// Filters the text as DrawText does, so the size fits what is really drawn. Text with nothing
// printable measures 0 x 0.
PixelSize TextSize(const std::string& text, int scale) {
    std::string s = Printable(text);
    if (s.empty()) return {0, 0};
    return {stb_easy_font_width(s.data()) * scale, LineHeight() * scale};
}

void DrawText(Image& image, int x, int y, const std::string& text, int scale, Rgb colour) {
    const std::string s = Printable(text);
    if (s.empty()) return;
    // Each stroke is scaled from the text's origin: at x = 10 and scale 3, font columns 1 to 2
    // fill pixels 13 to 15.
    for (const PixelBox& b : Strokes(s))
        FillRect(image, {x + b.x0 * scale, y + b.y0 * scale, x + b.x1 * scale, y + b.y1 * scale},
                 colour);
}

Image DrawPreview(const Image& a, const Image& b, const LevelTemplate* level,
                  const LevelCheck& check, const std::string& title) {
    // The black ground stays visible to the right of the narrower picture.
    Image out(std::max(a.width, b.width), a.height + b.height, {0, 0, 0});
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) out.at(x, y) = a.at(x, y);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) out.at(x, a.height + y) = b.at(x, y);

    // Marks which hotspots and regions are named by an issue. An issue can name two points and one
    // region; negative or out-of-range indexes are skipped, so issues without a point or region
    // mark nothing.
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
    // Labels stay readable on the phone-sized pictures and small on small ones.
    const int scale = std::max(1, out.width / 520);
    // The covered boxes differ between the pictures, so each panel takes its own list. Changes and
    // hotspots below are drawn from one list on both.
    for (int side = 0; side < 2; ++side) {
        const PixelBox& panel = panels[side];
        const int m = check.coverMargin;
        for (const PixelBox& covered : side == 0 ? check.cover.a : check.cover.b) {
            Hatch(out, Shift(covered, panel.y0), kPreviewCover, panel);
            StrokeRect(out, Shift(covered, panel.y0), 2, kPreviewCover, panel);
            // The thin outer frame shows the margin around the cover: with a margin of 8, a box
            // 20..60 gets a frame 12..68.
            const PixelBox near{covered.x0 - m, covered.y0 - m, covered.x1 + m, covered.y1 + m};
            StrokeRect(out, Shift(near, panel.y0), 1, kPreviewCover, panel);
        }
    }
    for (const PixelBox& panel : panels) {
        const int dy = panel.y0;
        for (std::size_t i = 0; i < check.regions.size(); ++i) {
            const PixelBox box = check.regions[i].region.box;
            // Two pixels wider on each side, so a normal outline lies just outside the change and
            // leaves it visible. The thicker problem outline reaches one pixel into it.
            const PixelBox frame{box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2};
            StrokeRect(out, Shift(frame, dy), regionFails[i] ? 3 : 2,
                       regionFails[i] ? kPreviewProblem : kPreviewChange, panel);
        }
        for (std::size_t k = 0; k < check.hotspots.size(); ++k) {
            const PixelBox box = Shift(check.hotspots[k].box, dy);
            StrokeRect(out, box, pointFails[k] ? 4 : 2,
                       pointFails[k] ? kPreviewProblem : kPreviewHotspot, panel);
            std::string label = std::to_string(k + 1);
            // Hotspot k is matched with point k of the level. Without a level, or with no
            // printable English name, the label is the number alone.
            if (level != nullptr && k < level->points.size()) {
                const std::string en = Printable(level->points[k].enName);
                if (!en.empty()) label += " " + en;
            }
            DrawLabel(out, box.x0, box.y0, label, scale, panel);
        }
    }
    const std::size_t n = check.issues.size();
    const std::string headline =
        title + (n == 0 ? ": fair"
                        : ": UNFAIR, " + std::to_string(n) + (n == 1 ? " problem" : " problems"));
    // With its bottom at 0 the plate would lie above the image; DrawLabel moves it down into the
    // top-left corner.
    DrawLabel(out, 0, 0, headline, scale, panels[0]);
    return out;
}

}  // namespace qw::levelcheck
