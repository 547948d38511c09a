/*
 * Paints a setting's back, then the props from far to near, then the setting's front, either into
 * a given context or onto a new picture.
 */
#include "tools/bookgen/book/scene.hpp"

#include <algorithm>

namespace bookgen {

// The pointers lead into scene.props and hold only while that vector is unchanged.
std::vector<const Prop*> DrawOrder(const Scene& scene) {
    std::vector<const Prop*> order;
    for (const Prop& p : scene.props) order.push_back(&p);
    // Stable, so props with equal layer and y keep their order in the scene and overlap the same
    // way each time.
    std::stable_sort(order.begin(), order.end(), [](const Prop* a, const Prop* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->y < b->y;
    });
    return order;
}

void PaintScene(cairo_t* cr, const Scene& scene) {
    scene.setting->PaintBack(cr, scene.layout);
    for (const Prop* p : DrawOrder(scene)) DrawProp(cr, *p);
    scene.setting->PaintFront(cr, scene.layout);
}

cairo_surface_t* RenderScene(const Scene& scene) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(s);
    // Opaque black goes down first, so spots the setting leaves bare are not transparent.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    PaintScene(cr, scene);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

}  // namespace bookgen
