/*
 * Draws small picture pairs in memory and describes their differences as a level template, so the
 * checker can be run on known input. Shapes are painted over one another, and each edge pixel is
 * blended by the share of it that is covered, which lets a picture be shifted by a fraction of a
 * pixel. FairFixture puts the common scene into both pictures, adds the differences and records
 * their centres. Check then writes these as template text, parses it and passes the result to
 * CheckLevel with both pictures. Picture A must be drawn before the template is written, since
 * positions are worked out from its size.
 */
#include "fixture.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace qw::levelcheck::test {
namespace {

// The subtraction is done in int, so a darker colour on top gives a negative step: 170 over 232 at
// coverage 0.5 gives 232 - 31 = 201.
std::uint8_t Blend(std::uint8_t under, std::uint8_t over, double coverage) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * coverage));
}

void Cover(Image& image, int x, int y, Rgb colour, double coverage) {
    // Shapes may run past the picture: pixels outside it are dropped here, so the drawing loops
    // need no bounds of their own.
    if (!image.Contains(x, y) || coverage <= 0) return;
    Rgb& p = image.at(x, y);
    p = {Blend(p.r, colour.r, coverage), Blend(p.g, colour.g, coverage),
         Blend(p.b, colour.b, coverage)};
}

}  // namespace

void FillRect(Image& image, double x0, double y0, double x1, double y1, Rgb colour) {
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // The overlap of pixel x to x + 1 with the rectangle: for a left edge at 70.5, pixel
            // 70 gets 71 - 70.5 = 0.5 and pixel 71 gets 1. Multiplied by the overlap in y, it is
            // the covered area.
            const double cx = std::min(x + 1.0, x1) - std::max<double>(x, x0);
            const double cy = std::min(y + 1.0, y1) - std::max<double>(y, y0);
            Cover(image, x, y, colour, std::clamp(cx, 0.0, 1.0) * std::clamp(cy, 0.0, 1.0));
        }
}

void FillCircle(Image& image, double cx, double cy, double r, Rgb colour) {
    for (int y = static_cast<int>(std::floor(cy - r)) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(std::floor(cx - r)) - 1; x <= static_cast<int>(cx + r) + 1;
             ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction;
                    // 8 of the 16 inside the disc give coverage 0.5.
                    const double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
                    if (dx * dx + dy * dy <= r * r) ++inside;
                }
            Cover(image, x, y, colour, inside / 16.0);
        }
}

void AddNoise(Image& image, unsigned seed, int maxLevels) {
    std::mt19937 rng(seed);
    // The limit is shared between block and pixel noise so that their sum keeps to it: 3 gives 1 +
    // 2, 1 gives 1 + 0, and 0 leaves the picture unchanged. maxLevels must not be negative, or the
    // ranges below would be reversed.
    const int block = std::min(1, maxLevels);
    std::uniform_int_distribution<int> blockOffset(-block, block),
        pixel(-(maxLevels - block), maxLevels - block);
    // The extra column and row hold the partial blocks at the edges: 150 rows make 18 full blocks
    // and a rest of 6, so 19 are needed.
    std::vector<int> offsets(
        static_cast<std::size_t>((image.width / 8 + 1) * (image.height / 8 + 1)));
    for (int& o : offsets) o = blockOffset(rng);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int o =
                offsets[static_cast<std::size_t>((y / 8) * (image.width / 8 + 1) + x / 8)];
            Rgb& p = image.at(x, y);
            // Each channel takes its own draw, and the braces below fix the order red, green,
            // blue. Changing the order of draws changes the picture a seed gives.
            auto shake = [&](std::uint8_t c) {
                return static_cast<std::uint8_t>(std::clamp(c + o + pixel(rng), 0, 255));
            };
            p = {shake(p.r), shake(p.g), shake(p.b)};
        }
}

double ContentX(double px, int width) {
    return (px - width / 2.0) / 100.0;
}
double ContentY(double py, int height) {
    return (height / 2.0 - py) / 100.0;
}

// Nodes keep the order of points, so the index of a point in the parsed level is its index here.
// In the nested braces, a list made up only of pairs that start with a string becomes a JSON
// object, and other lists become arrays.
std::string Fixture::TemplateJson(const std::string& spriteA, const std::string& spriteB) const {
    using nlohmann::ordered_json;
    ordered_json nodes = ordered_json::array();
    for (const auto& p : points)
        nodes.push_back({{"name", p.name},
                         {"position", {ContentX(p.px, a.width), ContentY(p.py, a.height), 0}},
                         {"components",
                          {{{"type", "DifPoint"},
                            {"text", "the " + p.enName + " differs"},
                            {"enName", p.enName},
                            {"spriteClue", nullptr}}}}});
    auto picture = [](const char* name, const std::string& sprite) {
        return ordered_json{{"name", name},
                            {"components", {{{"type", "SpriteRenderer"}, {"sprite", sprite}}}}};
    };
    const ordered_json root = {{"name", "level1"},
                               {"children",
                                {picture("a", spriteA),
                                 picture("b", spriteB),
                                 {{"name", "points"}, {"children", nodes}}}}};
    return root.dump(2);
}

LevelCheck Fixture::Check() const {
    const ParsedTemplate parsed = ParseLevelTemplate(TemplateJson());
    return CheckLevel(parsed, &a, &b, settings);
}

// Shapes are painted back to front: the sun must follow its frame. Only the table's top edge moves
// with s, so the table still reaches the picture's sides and bottom.
Image Scene(double s) {
    Image image(kWidth, kHeight, kPaper);
    FillRect(image, 70 + s, 12 + s, 110 + s, 52 + s, {170, 205, 230});  // window
    FillRect(image, 160 + s, 90 + s, 190 + s, 115 + s, {90, 110, 70});  // picture frame
    FillCircle(image, 175 + s, 102 + s, 6, {220, 200, 120});            // its sun
    FillRect(image, 0, 130 + s, 200, 150, {120, 80, 50});               // table
    return image;
}

// Points keep their unshifted centres whatever shiftB is. Each difference lies on plain paper with
// room to spare in its hotspot: the box spans x 142 to 158 in a hotspot from 135 to 165.
Fixture FairFixture(double shiftB) {
    Fixture f;
    f.a = Scene(0);
    f.b = Scene(shiftB);
    const double s = shiftB;
    FillCircle(f.a, 50, 40, 8, {150, 40, 40});                        // cup, removed in B
    FillRect(f.a, 142, 39, 158, 51, {40, 60, 160});                   // box: dark blue in A ...
    FillRect(f.b, 142 + s, 39 + s, 158 + s, 51 + s, {240, 190, 60});  // ... yellow in B
    FillCircle(f.b, 100 + s, 110 + s, 7, {30, 120, 60});              // ball, added in B
    f.points = {{"杯子", "cup", 50, 40}, {"盒子", "box", 150, 45}, {"球", "ball", 100, 110}};
    f.settings.hotspot = {30, 30};
    return f;
}

// Binary mode keeps line ends as given. The stream is a temporary, so the file is closed and can
// be read back as soon as this returns.
void WriteFile(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace qw::levelcheck::test
