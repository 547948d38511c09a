#pragma once
// One picture's content: a setting's backdrop in a layout, and the objects placed in it.
#include <cairo.h>

#include <vector>

#include "tools/bookgen/book/prop.hpp"
#include "tools/bookgen/settings/setting.hpp"

namespace bookgen {

struct Scene {
    const Setting* setting = nullptr;
    Layout layout;
    std::vector<Prop> props;
};

// Paints the whole picture: backdrop, objects in draw order, front.
void PaintScene(cairo_t* cr, const Scene& scene);
// A new opaque picture of the scene (kPictureWidth x kPictureHeight); the caller destroys it.
cairo_surface_t* RenderScene(const Scene& scene);
// The objects in the order they are drawn.
std::vector<const Prop*> DrawOrder(const Scene& scene);

}  // namespace bookgen
