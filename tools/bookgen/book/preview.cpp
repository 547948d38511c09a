/*
 * Builds the chapter's first level, scales its first picture to cover a card of fixed size,
 * darkens the lower part and writes the result as a PNG. A level that cannot be built is logged
 * and nothing is written.
 */
#include "tools/bookgen/book/preview.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/book/level_builder.hpp"

namespace bookgen {

bool WritePreview(const ChapterDesc& chapter, const LevelRules& rules, const std::string& path) {
    std::string why;
    // front() needs a chapter with at least one level.
    auto level = BuildLevel(chapter, chapter.levels.front(), rules, &why);
    if (!level) {
        qw::Log::Error("bookgen: " + chapter.file + ": the preview's level cannot be made: " + why);
        return false;
    }
    cairo_surface_t* card =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPreviewWidth, kPreviewHeight);
    cairo_t* cr = cairo_create(card);
    // The larger ratio fills the card both ways; the translation below centres the picture, so
    // what sticks out is cropped evenly.
    const double scale = std::max(static_cast<double>(kPreviewWidth) / kPictureWidth,
                                  static_cast<double>(kPreviewHeight) / kPictureHeight);
    cairo_translate(cr, (kPreviewWidth - kPictureWidth * scale) / 2,
                    (kPreviewHeight - kPictureHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, level->pictureA.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Returns to card pixels, so the gradient starts at y = 240 of 400 whatever the picture's
    // scale.
    cairo_identity_matrix(cr);
    paint::VGradient(cr, 0, kPreviewHeight * 0.6, kPreviewWidth, kPreviewHeight * 0.4,
                     Color::Rgb(20, 14, 24, 0), Color::Rgb(20, 14, 24, 0.35));
    cairo_destroy(cr);
    const bool ok = WritePng(card, path);
    cairo_surface_destroy(card);
    return ok;
}

}  // namespace bookgen
