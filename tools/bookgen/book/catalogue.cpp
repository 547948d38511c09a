/*
 * Lays the library out on one sheet, eight objects to a row, each shrunk to fit its cell with its
 * id beneath, and saves it as a PNG. Colours, detail and variant come from the kind and its index,
 * so the same library gives the same sheet.
 */
#include "tools/bookgen/book/catalogue.hpp"

#include <algorithm>

#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/book/prop.hpp"

namespace bookgen {

bool WriteCatalogue(const PropLibrary& library, const std::string& path) {
    const auto& kinds = library.Kinds();
    const int columns = 8, cellW = 170, cellH = 190;
    // Rounds up, so a part-filled last row still counts: 17 kinds give (17 + 7) / 8 = 3 rows.
    const int rows = static_cast<int>((kinds.size() + columns - 1) / columns);
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, std::max(1, rows) * cellH);
    cairo_t* cr = cairo_create(s);
    paint::VGradient(cr, 0, 0, columns * cellW, rows * cellH, Color::Rgb(236, 226, 204),
                     Color::Rgb(206, 190, 162));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const PropKind& k = kinds[i];
        const double cx = static_cast<double>(i % columns) * cellW + cellW / 2.0;
        const double top = static_cast<double>(i / columns) * cellH;
        Prop p;
        p.kind = &k;
        p.scale = std::min(1.0, std::min(150.0 / k.w, 140.0 / k.h));
        p.x = cx;
        // A bottom-anchored object is placed by its foot and a centred one by its middle; lifting
        // the latter by half its drawn height rests both on one line.
        p.y = k.anchor == Anchor::Bottom ? top + 150 : top + 150 - k.h * p.scale / 2;
        p.primaryName = k.primaries.empty() ? std::string_view("red") : k.primaries.front();
        p.secondaryName = k.secondaries.empty() ? std::string_view("gold") : k.secondaries.front();
        p.detail = static_cast<unsigned>(i * 7 + 3);
        p.variant = static_cast<int>(i % static_cast<std::size_t>(std::max(1, k.variants)));
        DrawProp(cr, p);
        paint::Text(cr, k.id, cx, top + 176, 15, Color::Rgb(40, 30, 30));
    }
    cairo_destroy(cr);
    const bool ok = WritePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace bookgen
