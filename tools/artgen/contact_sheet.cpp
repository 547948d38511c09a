// ui_contact_sheet: lays every UI sprite out on the game's background for a look-over, each
// with its name and size, followed by every sliced sprite stretched by its slice borders.
//   ui_contact_sheet <manifest.json> <slices.json> <png-dir> <out.png>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr const char* kBackground = "bg_wood";  // the tile the game lays under its screens
constexpr int kSheetWidth = 1920;
// A cell is 236 wide, so 1920 / 236 gives 8 to a row, and 30 + 8 * 236 = 1918 still fits. Sprites
// are shrunk to kFit, and kLabel is extra height under each cell for the two lines of text.
constexpr int kCell = 236;
constexpr int kFit = 196;
constexpr int kLabel = 34;

// image is a plain cairo reference. Copying a Sprite copies the pointer without adding a
// reference, so main destroys each surface once, through the vector.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    cairo_surface_t* image = nullptr;
};

// Reports a missing file or a syntax error on stderr and returns false, so the caller just has to
// exit.
bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "ui_contact_sheet: cannot read %s\n", path.c_str());
        return false;
    }
    try {
        out = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_contact_sheet: %s: %s\n", path.c_str(), e.what());
        return false;
    }
    return true;
}

// Centres the text on x with its baseline at y. x_bearing is the gap between the origin and the
// first ink, and taking it off centres what is seen.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, x - ext.width / 2 - ext.x_bearing, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0.12, 0.06, 0.02, 0.9);
    cairo_set_line_width(cr, 3.0);
    // Strokes the dark outline first and keeps the path, so the light fill covers the inner half
    // of the stroke and leaves a rim of 1.5 outside the letters.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.97, 0.9);
    cairo_fill(cr);
}

// Draws `image` into the rectangle (x, y, w, h) as nine patches with borders l, t, r, b.
void DrawSliced(cairo_t* cr, cairo_surface_t* image, int iw, int ih, const int border[4], double x,
                double y, double w, double h) {
    // The cuts in the sprite and in the target. A 100x40 sprite with borders of 10 drawn at 160x60
    // from x = 0 has sx 0, 10, 90, 100 and dx 0, 10, 150, 160. Corners keep their size, while the
    // middle column stretches by 140 / 80 = 1.75.
    const double sx[4] = {0, static_cast<double>(border[0]), static_cast<double>(iw - border[2]),
                          static_cast<double>(iw)};
    const double sy[4] = {0, static_cast<double>(border[1]), static_cast<double>(ih - border[3]),
                          static_cast<double>(ih)};
    const double dx[4] = {x, x + border[0], x + w - border[2], x + w};
    const double dy[4] = {y, y + border[1], y + h - border[3], y + h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            double sw = sx[col + 1] - sx[col], shh = sy[row + 1] - sy[row];
            double dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
            // A border of 0 gives an empty patch, and a target smaller than its borders a negative
            // one. Skipping both also avoids a division by zero in the scale.
            if (sw <= 0 || shh <= 0 || dw <= 0 || dh <= 0) continue;
            cairo_save(cr);
            // The clip is set before the scale, in target units, so a patch cannot paint over its
            // neighbours. cairo_restore lifts it again.
            cairo_rectangle(cr, dx[col], dy[row], dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, dx[col], dy[row]);
            cairo_scale(cr, dw / sw, dh / shh);
            // The scale already applies here, so the offset is in sprite pixels and brings the
            // patch's top left corner to the origin.
            cairo_set_source_surface(cr, image, -sx[col], -sy[row]);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            // Filtering near the sprite's rim would otherwise blend in transparent pixels from
            // outside it. Filter and extend belong to the current source, so they are set after
            // it.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
}

}  // namespace

// Loads all sprites, measures the sheet, paints it and writes it. Returns 2 for wrong usage, 1
// when a file cannot be read or written, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: ui_contact_sheet <manifest.json> <slices.json> <png-dir> <out.png>\n");
        return 2;
    }
    nlohmann::json manifest, slices;
    if (!ReadJson(argv[1], manifest) || !ReadJson(argv[2], slices)) return 1;
    const std::string dir = argv[3];

    std::vector<Sprite> sprites;
    // Holds positions and not pointers, since the vector moves its sprites as it grows.
    std::map<std::string, std::size_t> index;
    for (const auto& entry : manifest.at("sprites")) {
        Sprite s;
        s.name = entry.at("name").get<std::string>();
        std::string path = dir + "/" + s.name + ".png";
        s.image = cairo_image_surface_create_from_png(path.c_str());
        // cairo returns an error surface and not null, so the status has to be asked.
        if (cairo_surface_status(s.image) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "ui_contact_sheet: cannot load %s\n", path.c_str());
            return 1;
        }
        s.width = cairo_image_surface_get_width(s.image);
        s.height = cairo_image_surface_get_height(s.image);
        index[s.name] = sprites.size();
        sprites.push_back(s);
    }

    const int perRow = kSheetWidth / kCell;
    // Rounds up: 17 sprites give (17 + 7) / 8 = 3 rows, and stretchTop is then 40 + 3 * 270 + 60 =
    // 910.
    const int rows = static_cast<int>((sprites.size() + perRow - 1) / perRow);
    const int stretchTop = 40 + rows * (kCell + kLabel) + 60;
    // Stretched slices: each at 1.6 x its width and 1.5 x its height, in rows.
    std::vector<std::pair<std::string, std::vector<int>>> sliced;
    for (auto it = slices.begin(); it != slices.end(); ++it) {
        sliced.emplace_back(it.key(), it.value().get<std::vector<int>>());
    }
    int sheetHeight = stretchTop;
    {
        // A dry run to find the height, which cairo needs before it can create the sheet. Widths,
        // gaps and wrapping follow the drawing loop below, so change both together.
        double x = 30, rowHeight = 0;
        for (const auto& [name, border] : sliced) {
            if (!index.count(name)) continue;
            const Sprite& s = sprites[index[name]];
            // The cap of 1860 lets the widest sprite fit a row by itself: 30 + 1860 = 1890 does
            // not exceed the limit, so it does not wrap again.
            double w = std::min(s.width * 1.6, kSheetWidth - 60.0), h = s.height * 1.5;
            if (x + w > kSheetWidth - 30) {
                sheetHeight += static_cast<int>(rowHeight) + kLabel + 20;
                x = 30;
                rowHeight = 0;
            }
            x += w + 30;
            rowHeight = std::max(rowHeight, h);
        }
        sheetHeight += static_cast<int>(rowHeight) + kLabel + 40;
    }

    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(sheet);
    if (index.count(kBackground)) {
        cairo_set_source_surface(cr, sprites[index[kBackground]].image, 0, 0);
        // Without the repeat the tile would be painted once, in the top left corner.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    } else {
        cairo_set_source_rgb(cr, 0.4, 0.25, 0.15);
    }
    cairo_paint(cr);

    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        // Sprite 9 is in column 1 of row 1: cx = 30 + 236 + 118 = 384 and top = 40 + 270 = 310.
        double cx = 30 + static_cast<double>(i % perRow) * kCell + kCell / 2.0;
        double top = 40 + static_cast<double>(i / perRow) * (kCell + kLabel);
        // Shrinks but does not enlarge: a 400x100 sprite gets 0.49 and is drawn 196x49, placed
        // 73.5 below the top of its cell to centre it.
        double scale = std::min(1.0, std::min(static_cast<double>(kFit) / s.width,
                                              static_cast<double>(kFit) / s.height));
        double w = s.width * scale, h = s.height * scale;
        cairo_save(cr);
        cairo_translate(cr, cx - w / 2, top + (kFit - h) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s.image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        Label(cr, cx, top + kFit + 18, s.name, 15);
        Label(cr, cx, top + kFit + 34, std::to_string(s.width) + "x" + std::to_string(s.height),
              12);
    }

    Label(cr, kSheetWidth / 2.0, stretchTop - 20, "sliced sprites, stretched by their borders", 22);
    double x = 30, y = stretchTop, rowHeight = 0;
    for (const auto& [name, border] : sliced) {
        // DrawSliced reads four borders, so an entry with another count is not drawn, nor is a
        // name without a loaded sprite.
        if (!index.count(name) || border.size() != 4) continue;
        const Sprite& s = sprites[index[name]];
        double w = std::min(s.width * 1.6, kSheetWidth - 60.0), h = s.height * 1.5;
        if (x + w > kSheetWidth - 30) {
            y += rowHeight + kLabel + 20;
            x = 30;
            rowHeight = 0;
        }
        const int b[4] = {border[0], border[1], border[2], border[3]};
        DrawSliced(cr, s.image, s.width, s.height, b, x, y, w, h);
        Label(cr, x + w / 2, y + h + 20, name, 15);
        x += w + 30;
        rowHeight = std::max(rowHeight, h);
    }

    cairo_destroy(cr);
    // The status is kept until after the cleanup, so a failed write releases everything too.
    cairo_status_t status = cairo_surface_write_to_png(sheet, argv[4]);
    cairo_surface_destroy(sheet);
    for (Sprite& s : sprites) cairo_surface_destroy(s.image);
    // Let go of the font caches the labels filled, so a leak checker sees a clean exit.
    cairo_debug_reset_static_data();
    // Comes after cairo's reset, because cairo holds on to fontconfig data until then.
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "ui_contact_sheet: cannot write %s\n", argv[4]);
        return 1;
    }
    std::printf("ui_contact_sheet: %zu sprites -> %s\n", sprites.size(), argv[4]);
    return 0;
}
