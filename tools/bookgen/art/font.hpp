#pragma once
// The one font of the generated art, loaded through FreeType and handed to cairo.
#include <cairo.h>

#include <string>

namespace bookgen {

class Font {
  public:
    // Loads the font file; false (with an error naming the file) when it cannot be read.
    // Call before any text is drawn; drawing text without a loaded font uses cairo's default.
    static bool Load(const std::string& path);
    // The loaded face (or a default toy face when none is loaded); owned by Font.
    static cairo_font_face_t* Face();
    // Releases the face, FreeType and cairo's caches (at the end of the program).
    static void Shutdown();
};

}  // namespace bookgen
