#pragma once
// A world with one canvas, and helpers to place UI boxes and feed a frame of input.
#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw::test {

struct UiScene {
    World world;
    Input input;
    EventSystem events{world, input};
    Canvas* canvas = nullptr;
    int width, height;

    explicit UiScene(int w = 1080, int h = 1920) : width(w), height(h) {
        canvas = Canvas::Create(world);
        canvas->SetScreenSize(w, h);
        world.SetService<Input>(&input);
        world.SetService<EventSystem>(&events);
    }

    GameObject& root() { return canvas->gameObject(); }

    // A UI object whose rectangle is r, measured from the parent rectangle's lower-left corner.
    GameObject* Box(GameObject& parent, std::string name, Rect r) {
        GameObject* obj = CreateUiObject(parent, std::move(name));
        auto* rt = obj->GetComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.w, r.h});
        rt->SetAnchoredPosition({r.x, r.y});
        return obj;
    }
    GameObject* Box(std::string name, Rect r) { return Box(root(), std::move(name), r); }
    // A box with a solid image (a raycast target).
    Image* ImageBox(GameObject& parent, std::string name, Rect r) {
        return Box(parent, std::move(name), r)->AddComponent<Image>();
    }
    Image* ImageBox(std::string name, Rect r) { return ImageBox(root(), std::move(name), r); }

    // One frame as the platform runs it: input, event delivery, then the world's step.
    void Frame(const std::function<void(Input&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        Canvas::SetScreenSizeAll(world, width, height);
        events.Process();
        world.Step(1.f / 60.f);
    }
    // A finger pressed and lifted over two frames at the same point.
    void Tap(Vec2 p, int id = 0) {
        Frame([&](Input& in) { in.TouchDown(id, p); });
        Frame([&](Input& in) { in.TouchUp(id, p); });
    }
};

}  // namespace qw::test
