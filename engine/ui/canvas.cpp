/*
 * Fits a fixed-size reference rectangle into the window by moving and scaling the canvas object.
 * Each size or inset change stores clamped values and then runs Layout, which recomputes
 * everything from them. The static functions create canvases and reach the topmost ones of a
 * world.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {
namespace {

void CollectCanvases(GameObject& obj, std::vector<Canvas*>& out) {
    if (!obj.activeInHierarchy()) return;
    if (auto* c = obj.GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        // Stopping here leaves nested canvases out, so they are not sized a second time inside
        // their parent.
        return;
    }
    for (std::size_t i = 0; i < obj.childCount(); ++i) CollectCanvases(*obj.child(i), out);
}

}  // namespace

Canvas* Canvas::Create(World& world, std::string name) {
    GameObject* obj = world.CreateObject(std::move(name), nullptr, false);
    // Added before the Canvas, whose OnCreate runs Layout and needs a RectTransform.
    obj->AddComponent<RectTransform>();
    Canvas* canvas = obj->AddComponent<Canvas>();
    obj->SetActive(true);
    return canvas;
}

std::vector<Canvas*> Canvas::FindAll(const World& world) {
    std::vector<Canvas*> out;
    for (std::size_t i = 0; i < world.rootCount(); ++i) CollectCanvases(*world.root(i), out);
    return out;
}

void Canvas::SetScreenSizeAll(const World& world, int width, int height) {
    for (Canvas* c : FindAll(world)) c->SetScreenSize(width, height);
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

void Canvas::OnCreate() {
    Layout();
}

void Canvas::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
    Layout();
}

void Canvas::SetBottomInset(float pixels) {
    bottomInset_ = std::clamp(pixels, 0.f, static_cast<float>(screenHeight_));
    Layout();
}

void Canvas::Layout() {
    RectTransform& rt = rectTransform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(kReferenceResolution);
    const float w = static_cast<float>(screenWidth_);
    // Clamped again because the window may have shrunk: an inset of 300 in a height of 200 becomes
    // 200, and h is 0.
    bottomInset_ = std::clamp(bottomInset_, 0.f, static_cast<float>(screenHeight_));
    const float h = static_cast<float>(screenHeight_) - bottomInset_;
    // A 1080 x 2400 window with an inset of 240 has h = 2160, so the scale is min(1, 1.125) = 1
    // and the centre is (540, 1320).
    scaleFactor_ = std::min(w / kReferenceResolution.x, h / kReferenceResolution.y);
    transform().SetLocalPosition({w / 2, bottomInset_ + h / 2, 0});
    transform().SetLocalRotation(0);
    transform().SetLocalScale({scaleFactor_, scaleFactor_, 1});
}

}  // namespace qw
