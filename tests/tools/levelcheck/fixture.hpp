#pragma once
// Small generated picture pairs and level templates for the levelcheck tests: a 200x150
// scene with a few shapes, three differences and 30x30 hotspots.
#include <string>
#include <vector>

#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/image.hpp"

namespace qw::levelcheck::test {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 150;
inline constexpr Rgb kPaper{232, 222, 200};

void FillRect(Image& image, double x0, double y0, double x1, double y1, Rgb colour);
// Anti-aliased disc (4x4 samples per pixel); the centre may fall between pixels.
void FillCircle(Image& image, double cx, double cy, double r, Rgb colour);
// Adds deterministic compression-like noise: a small offset per 8x8 block and per pixel,
// at most maxLevels in each channel.
void AddNoise(Image& image, unsigned seed, int maxLevels = 3);

struct FixturePoint {
    std::string name;
    std::string enName;
    double px = 0, py = 0;  // hotspot centre in picture pixels
};

// The content-unit position of a picture pixel: x = (px - W/2) / 100, y = (H/2 - py) / 100.
double ContentX(double px, int width = kWidth);
double ContentY(double py, int height = kHeight);

struct Fixture {
    Image a, b;
    std::vector<FixturePoint> points;
    CheckSettings settings;

    std::string TemplateJson(const std::string& spriteA = "book/chapter1/level1/a",
                             const std::string& spriteB = "book/chapter1/level1/b") const;
    LevelCheck Check() const;
};

// The shared scene: a table, a window, a picture frame.
Image Scene(double shift = 0);
// Three differences: a cup removed at (50, 40), a box recoloured at (150, 45), a ball added at
// (100, 110); hotspots 30x30, no book picture size. Picture B is drawn shiftB pixels to the
// right and down (anti-aliased), as a redrawn picture would be.
Fixture FairFixture(double shiftB = 0);

// Writes text to a file, creating its folders.
void WriteFile(const std::string& file, const std::string& text);

}  // namespace qw::levelcheck::test
