#pragma once
// Small helpers for building the level's UI in code: placing rectangles, decorative images
// and labels, and loading the art and sounds by resource path.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text.hpp"

namespace qw {
class GameObject;
class Image;
class RectTransform;
}  // namespace qw

namespace qw::game::level_ui {

// The level is laid out on the 1080 x 1920 reference canvas, y up.
inline constexpr Vec2 kCanvasSize{1080, 1920};

// A UI child centred at `centre` (measured from the parent's centre) of the given size.
GameObject* Child(GameObject& parent, std::string name, Vec2 centre, Vec2 size, bool active = true);
// A UI child filling its parent.
GameObject* Filling(GameObject& parent, std::string name, bool active = true);
// Gives obj a RectTransform (when it has none) filling its parent.
RectTransform& FillParent(GameObject& obj);
// Centre of a canvas rectangle, measured from the canvas centre.
constexpr Vec2 FromCanvas(const Rect& r) {
    return {r.x + r.w / 2 - kCanvasSize.x / 2, r.y + r.h / 2 - kCanvasSize.y / 2};
}
constexpr Vec2 SizeOf(const Rect& r) {
    return {r.w, r.h};
}

// A sprite of the art set (sliced ones carry their borders from ui/slices.json); nullptr (the
// resources log the missing file) when it is not there or the world has no resources.
SpritePtr Art(const GameObject& anyInWorld, std::string_view path);
// A sound clip; nullptr without an audio service.
AudioClipPtr Sound(const GameObject& anyInWorld, std::string_view path);

// An image that takes no taps (decoration over or around the pictures).
Image* Decor(GameObject& obj, SpritePtr sprite, Color color = Color::White());
Text* Label(GameObject& obj, std::string text, int fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter);

// The palette of the art set.
inline constexpr Color kInk = Color::Rgb(0x4a2c17);
inline constexpr Color kCream = Color::Rgb(0xfbf0d6);
inline constexpr Color kWoodDark = Color::Rgb(0x5e3318);
inline constexpr Color kGold = Color::Rgb(0xffc629);
inline constexpr Color kWrongRed = Color::Rgb(0xec3b2f);

}  // namespace qw::game::level_ui
