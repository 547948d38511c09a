/*
 * Renders a comic as numbered JPEG images plus a JSON clip saying how many frames each is held.
 * WriteComic builds the comic's level and uses its picture A behind every panel. A panel's art is
 * painted once at picture size; for each image CameraAt then picks a view of it and DrawArt shows
 * that view inside the panel. Title and caption are drawn afterwards straight onto the frame, so
 * they stand still while the art moves. The clip is written last, and only when every image was
 * saved.
 */
#include "tools/bookgen/book/comic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tools/bookgen/art/figure.hpp"
#include "tools/bookgen/art/paint.hpp"
#include "tools/bookgen/art/text_wrap.hpp"
#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/book/level_builder.hpp"

namespace bookgen {
namespace {

namespace fs = std::filesystem;
using namespace paint;

constexpr double kMargin = 26;
// The panel ends at 742 and the caption box starts at 768, which keeps the gap between them equal
// to the outer margin of 26.
const Box kPanel{kMargin, kMargin, kComicWidth - kMargin, 742};
const Box kCaption{kMargin, 768, kComicWidth - kMargin, kComicHeight - kMargin};
const Color kPaper = Color::Rgb(250, 240, 214);
const Color kInk = Color::Rgb(30, 22, 28);
const Color kBoard = Color::Rgb(30, 26, 36);

// Owns one surface and destroys it at the end of its scope, so a panel's art is released after
// each pass of the loop. Copying is barred because two owners would destroy the same surface
// twice.
struct SurfaceRef {
    explicit SurfaceRef(cairo_surface_t* surface) : s(surface) {}
    ~SurfaceRef() { cairo_surface_destroy(s); }
    SurfaceRef(const SurfaceRef&) = delete;
    SurfaceRef& operator=(const SurfaceRef&) = delete;
    cairo_surface_t* s;
};

cairo_surface_t* NewPicture() {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
}

// The wide picture behind a panel: the level's room with the cast standing in it.
cairo_surface_t* RoomArt(const Level& level, const ComicPanel& panel) {
    cairo_surface_t* s = NewPicture();
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, level.pictureA.get(), 0, 0);
    cairo_paint(cr);
    const int n = static_cast<int>(panel.cast.size());
    for (int i = 0; i < n; ++i) {
        // Spreads the cast evenly with equal gaps at the edges: one figure stands in the middle,
        // three at a quarter, half and three quarters of the width.
        const double x = kPictureWidth * (i + 1.0) / (n + 1.0);
        DrawFigure(cr, panel.cast[static_cast<std::size_t>(i)], x, 748, 440, i > 0 && i == n - 1);
    }
    cairo_destroy(cr);
    return s;
}

// The room blurred and darkened, one object large in a pool of light.
cairo_surface_t* CloseupArt(const Level& level, const ComicPanel& panel) {
    cairo_surface_t* s = NewPicture();
    cairo_t* cr = cairo_create(s);
    // The blur comes from shrinking the room tenfold, which loses the detail, and stretching it
    // back with smooth interpolation.
    cairo_surface_t* small =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth / 10, kPictureHeight / 10);
    {
        cairo_t* sc = cairo_create(small);
        cairo_scale(sc, 0.1, 0.1);
        cairo_set_source_surface(sc, level.pictureA.get(), 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source; setting
        // a new source would bring back the default.
        cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
        cairo_paint(sc);
        cairo_destroy(sc);
    }
    cairo_save(cr);
    cairo_scale(cr, 10, 10);
    cairo_set_source_surface(cr, small, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
    // The dark layer goes on before the glow; the other way round it would dim the light as well.
    cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
    Fill(cr, Color::Rgb(20, 14, 30, 0.45));
    Glow(cr, kPictureWidth / 2.0, kPictureHeight / 2.0, 420, Color::Rgb(255, 236, 190), 0.55);
    const PropKind* k = panel.prop;
    // Makes the longer side 400 pixels. An object 200 by 100 gets scale 2, and if it is
    // bottom-anchored its foot lies 100 below the centre, which centres the drawing.
    const double scale = 400.0 / std::max(k->w, k->h);
    Prop p;
    p.kind = k;
    p.scale = scale;
    p.x = kPictureWidth / 2.0;
    p.y = k->anchor == Anchor::Bottom ? kPictureHeight / 2.0 + k->h * scale / 2
                                      : kPictureHeight / 2.0;
    p.primaryName = panel.propColour.empty() ? k->primaries.front() : panel.propColour;
    p.secondaryName = k->secondaries.empty() ? std::string_view("gold") : k->secondaries.front();
    DrawProp(cr, p);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* TitleArt(const Level& level) {
    cairo_surface_t* s = NewPicture();
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, level.pictureA.get(), 0, 0);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
    Fill(cr, Color::Rgb(16, 12, 26, 0.62));
    cairo_destroy(cr);
    return s;
}

// Where the camera looks at time t (0..1): a scale of the art and the art point at the
// panel's centre.
struct Camera {
    double zoom, cx, cy;
};

Camera CameraAt(Motion m, double t) {
    // Eases the movement so that it starts and stops gently: t = 0.25 gives about 0.16, 0.5 gives
    // 0.5, and both ends stay exact.
    const double e = t * t * (3 - 2 * t);
    const double mid = kPictureWidth / 2.0, cy = kPictureHeight / 2.0;
    switch (m) {
        case Motion::ZoomIn:
            // Closes in by 12 percent while the view sinks 30 art pixels; ZoomOut is the same path
            // run backwards.
            return {1.0 + 0.12 * e, mid, cy + 30 * e};
        case Motion::ZoomOut:
            return {1.12 - 0.12 * e, mid, cy + 30 * (1 - e)};
        case Motion::PanLeft:
            // The view travels 160 art pixels, from 80 right of the middle to 80 left of it. The
            // extra zoom gives it spare art to move over, and DrawArt limits what goes beyond.
            return {1.06, mid + 80 - 160 * e, cy};
        case Motion::PanRight:
            return {1.06, mid - 80 + 160 * e, cy};
        case Motion::Still:
            break;
    }
    return {1.04, mid, cy};
}

void DrawArt(cairo_t* cr, cairo_surface_t* art, const Camera& cam) {
    // Taking the larger ratio fills the panel both ways and crops the excess; the smaller one
    // would leave bare strips.
    const double cover = std::max(kPanel.Width() / kPictureWidth, kPanel.Height() / kPictureHeight);
    const double s = cover * cam.zoom;
    const double halfW = kPanel.Width() / 2 / s, halfH = kPanel.Height() / 2 / s;
    // Keeps the view at least half its own width from either edge, so no empty space shows beside
    // the art. At zoom 1 the side that sets the cover has no slack, and the centre is held in the
    // middle there.
    const double cx = std::clamp(cam.cx, halfW, kPictureWidth - halfW);
    const double cy = std::clamp(cam.cy, halfH, kPictureHeight - halfH);
    cairo_save(cr);
    cairo_rectangle(cr, kPanel.x0, kPanel.y0, kPanel.Width(), kPanel.Height());
    cairo_clip(cr);
    // These apply to the art from last to first: the looked-at point moves to the origin, is
    // scaled there, then lands on the panel's centre.
    cairo_translate(cr, kPanel.CentreX(), kPanel.CentreY());
    cairo_scale(cr, s, s);
    cairo_translate(cr, -cx, -cy);
    cairo_set_source_surface(cr, art, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Drawn after the clip is lifted, since the clip would cut away the outer half of the line.
    cairo_rectangle(cr, kPanel.x0, kPanel.y0, kPanel.Width(), kPanel.Height());
    Stroke(cr, kInk, 7);
}

void Caption(cairo_t* cr, const std::string& text, double alpha) {
    // Box and text are gathered in a group so that they fade as one picture.
    cairo_push_group(cr);
    RoundRect(cr, kCaption.x0, kCaption.y0, kCaption.Width(), kCaption.Height(), 6);
    Flat(cr, kPaper, 5);
    double size = 32;
    std::vector<std::string> lines;
    // Shrinks the text in steps of 2 until its lines fit the box. Wrapping is redone each time
    // because smaller letters may need fewer lines. At size 20 the result is taken whatever its
    // height, which ends the loop.
    for (;; size -= 2) {
        lines = WrapText(cr, text, size, kCaption.Width() - 56);
        if (lines.size() * size * 1.3 <= kCaption.Height() - 30 || size <= 20) break;
    }
    const double lineH = size * 1.3;
    // Centres the block of lines, then lowers it by about a third of the letter size, as y is
    // where the letters stand. Two lines at size 32 are 41.6 apart, so the first goes 20.8 - 11.2
    // = 9.6 above the centre.
    double y = kCaption.CentreY() - lineH * (lines.size() - 1) / 2.0 + size * 0.35;
    for (const std::string& l : lines) {
        Text(cr, l, kCaption.CentreX(), y, size, kInk);
        y += lineH;
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void TitleText(cairo_t* cr, const ChapterDesc& chapter, const ComicDesc& comic) {
    Text(cr, "CASE " + std::to_string(chapter.id), kPanel.CentreX(), 250, 34,
         Color::Rgb(236, 190, 90));
    Line(cr, kPanel.CentreX() - 120, 272, kPanel.CentreX() + 120, 272, Color::Rgb(236, 190, 90), 3);
    const auto lines = WrapText(cr, comic.title, 52, kPanel.Width() - 80);
    double y = 350;
    for (const std::string& l : lines) {
        Text(cr, l, kPanel.CentreX() + 3, y + 3, 52, Color::Rgb(0, 0, 0, 0.6));
        Text(cr, l, kPanel.CentreX(), y, 52, Color::Rgb(250, 244, 230));
        y += 66;
    }
    // Placed from where the title ended, so a longer title pushes it down: after one line y is 416
    // and the name goes to 456.
    Text(cr, chapter.name, kPanel.CentreX(), y + 40, 28, Color::Rgb(220, 210, 200));
}

// Panels count from 1 and images from 0, so the first is p1_00.jpg. The padding keeps up to a
// hundred images of a panel in name order.
std::string FrameName(std::size_t panel, int image) {
    std::string name = "p";
    name += std::to_string(panel + 1);
    name += image < 10 ? "_0" : "_";
    name += std::to_string(image);
    name += ".jpg";
    return name;
}

}  // namespace

bool WriteComic(const ChapterDesc& chapter, const ComicDesc& comic, const LevelRules& rules,
                const std::string& stem) {
    // The level number is 1-based and must lie within the chapter's levels, as it is used directly
    // as an index.
    const LevelDesc& levelDesc = chapter.levels[static_cast<std::size_t>(comic.level - 1)];
    std::string why;
    auto level = BuildLevel(chapter, levelDesc, rules, &why);
    if (!level) {
        qw::Log::Error("bookgen: " + chapter.file + ": the comic's level cannot be made: " + why);
        return false;
    }
    std::error_code ec;
    // Clears the earlier images, so a comic that became shorter leaves no stale ones. This comes
    // after the level is built: when that fails, the old images stay.
    fs::remove_all(stem, ec);
    const std::string folder = fs::path(stem).filename().string();
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    // One surface serves all images, which is why each pass first paints the whole board over the
    // last one.
    cairo_surface_t* frame =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kComicWidth, kComicHeight);
    cairo_t* cr = cairo_create(frame);
    bool ok = true;
    for (std::size_t pi = 0; pi < comic.panels.size() && ok; ++pi) {
        const ComicPanel& panel = comic.panels[pi];
        SurfaceRef art(panel.shot == Shot::Title     ? TitleArt(*level)
                       : panel.shot == Shot::Closeup ? CloseupArt(*level, panel)
                                                     : RoomArt(*level, panel));
        const int clipFrames =
            std::max(1, static_cast<int>(std::lround(panel.seconds * kComicFps)));
        // A still panel needs one image, or four with a caption: its opacity goes 1/3, 2/3, 1, and
        // the fourth holds for the rest. A moving panel gets one image per kComicHold frames,
        // rounded up.
        const int images = panel.motion == Motion::Still
                               ? 1 + (panel.caption.empty() ? 0 : 3)
                               : (clipFrames + kComicHold - 1) / kComicHold;
        int remaining = clipFrames;
        for (int i = 0; i < images && ok; ++i) {
            // Runs from 0 to exactly 1 on the last image, so the motion is completed; a single
            // image stays at 0 and avoids dividing by zero.
            const double t = images > 1 ? i / (images - 1.0) : 0;
            cairo_set_source_rgb(cr, kBoard.r, kBoard.g, kBoard.b);
            cairo_paint(cr);
            DrawArt(cr, art.s, CameraAt(panel.motion, panel.motion == Motion::Still ? 0 : t));
            if (panel.shot == Shot::Title) TitleText(cr, chapter, comic);
            if (!panel.caption.empty()) Caption(cr, panel.caption, std::min(1.0, (i + 1) / 3.0));
            const std::string name = FrameName(pi, i);
            ok = WriteJpeg(frame, stem + "/" + name, 88);
            // The last image takes all that remains, so the holds add up to clipFrames. Earlier
            // ones take at most kComicHold and leave a frame for each image to come: with a hold
            // of 2, 5 frames over 3 images become 2, 2, 1.
            const int hold =
                i + 1 == images ? remaining : std::min(remaining - (images - 1 - i), kComicHold);
            remaining -= hold;
            // Image paths start at the comic's own folder, which lies beside the clip file, so
            // they are relative to the clip.
            frames.push_back({{"image", folder + "/" + name}, {"hold", hold}});
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    if (!ok) return false;
    nlohmann::ordered_json clip = {
        {"fps", kComicFps}, {"width", kComicWidth}, {"height", kComicHeight}, {"frames", frames}};
    return WriteTextIfChanged(stem + ".clip.json", clip.dump(2) + "\n");
}

}  // namespace bookgen
