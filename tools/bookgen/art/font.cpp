/*
 * Keeps one cairo font face for the whole process, on a FreeType library started by the first
 * Load. Load, Face and Shutdown share one State and hold its mutex throughout. Face lends its
 * pointer without adding a reference, so a later Load or Shutdown gives up the reference behind
 * it.
 */
#include "tools/bookgen/art/font.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "engine/core/log.hpp"

namespace bookgen {
namespace {

struct State {
    std::mutex mutex;
    FT_Library library = nullptr;
    cairo_font_face_t* face = nullptr;
};

State& Get() {
    static State s;
    return s;
}

cairo_user_data_key_t kFaceKey;

void DoneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

bool Font::Load(const std::string& path) {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.library && FT_Init_FreeType(&s.library) != 0) {
        qw::Log::Error("bookgen: FreeType could not start");
        s.library = nullptr;
        return false;
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(s.library, path.c_str(), 0, &ft) != 0) {
        qw::Log::Error("bookgen: " + path + ": not a readable font file");
        return false;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // From here cairo decides when the FreeType face dies: DoneFace runs once the last reference
    // to the cairo face is gone. If attaching fails, ft still belongs to this function, hence the
    // explicit FT_Done_Face.
    if (cairo_font_face_set_user_data(face, &kFaceKey, ft, DoneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        qw::Log::Error("bookgen: " + path + ": cairo could not use the font");
        return false;
    }
    // The old face is released only after the new one is ready, so a failed Load leaves the
    // previous font in use.
    if (s.face) cairo_font_face_destroy(s.face);
    s.face = face;
    return true;
}

cairo_font_face_t* Font::Face() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.face)
        s.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                            CAIRO_FONT_WEIGHT_BOLD);
    return s.face;
}

void Font::Shutdown() {
    State& s = Get();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.face) cairo_font_face_destroy(s.face);
    s.face = nullptr;
    // Cairo's caches may still refer to the face. Clearing them first lets DoneFace run while the
    // FreeType library it needs still exists.
    cairo_debug_reset_static_data();
    if (s.library) FT_Done_FreeType(s.library);
    s.library = nullptr;
}

}  // namespace bookgen
