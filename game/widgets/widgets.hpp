#pragma once
// The kit every layout builder of the game uses: UI boxes placed on the 1080 x 1920 portrait
// canvas, images of the art set, labels, round icon buttons, sounds by resource path, and the
// art set's palette. Sprites come from the world's Resources and sounds from its Audio;
// without them images draw as plain rectangles of their colour and sounds stay silent.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qw {
class Button;
class GameObject;
class RectTransform;
}  // namespace qw

namespace qw::game {

// The game is laid out on the 1080 x 1920 reference canvas, y up.
inline constexpr Vec2 kCanvasSize{1080, 1920};

// --- boxes ---

// A UI child filling its parent's rectangle.
GameObject* Filling(GameObject& parent, std::string name, bool active = true);
// A UI child over the whole window, past the canvas's letterbox bars on every side
// (WindowFill): for backdrops and dimming veils, which must reach the window's edges on any
// shape of window. Its parent must fill the canvas (a screen's root does).
GameObject* WindowFilling(GameObject& parent, std::string name, bool active = true);
// A UI child filling its parent's rectangle moved by shift (a label set a little higher).
GameObject* FillingShifted(GameObject& parent, std::string name, Vec2 shift);
// Gives obj a RectTransform (when it has none) filling its parent.
RectTransform& FillParent(GameObject& obj);
// A UI child of the given size centred at `centre`, measured from the parent's centre.
GameObject* Child(GameObject& parent, std::string name, Vec2 centre, Vec2 size, bool active = true);
// A UI child of the given size whose pivot sits at position from the anchor point (both
// anchors at anchor, the pivot there too: (1, 1) places it by its top-right corner).
GameObject* PlacedBox(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

// Centre of a canvas rectangle, measured from the canvas centre.
constexpr Vec2 FromCanvas(const Rect& r) {
    return {r.x + r.w / 2 - kCanvasSize.x / 2, r.y + r.h / 2 - kCanvasSize.y / 2};
}
constexpr Vec2 SizeOf(const Rect& r) {
    return {r.w, r.h};
}

// --- art and sound ---

// A sprite of the art set (sliced ones carry their borders from ui/slices.json); nullptr (the
// resources log the missing file) when it is not there or the world has no resources.
SpritePtr Art(const GameObject& anyInWorld, std::string_view path);
// A sound clip; nullptr without an audio service.
AudioClipPtr Sound(const GameObject& anyInWorld, std::string_view path);

// --- images, labels, buttons ---

// An image of the art at path on obj that takes taps: a backdrop that keeps taps from what
// lies behind it, or a button's face.
Image* AddImage(GameObject& obj, std::string_view path, Image::Type type = Image::Type::Simple);
// The wood the game lays under its screens as the first child of parent: its tile repeated at
// one scale over the whole window (WindowFilling), so that it looks the same behind every
// screen and on every shape of window. It takes taps, keeping them from what lies behind.
Image* WoodBackdrop(GameObject& parent, std::string name = "background");
// An image that takes no taps: decoration over or around what the player touches.
Image* Decor(GameObject& obj, SpritePtr sprite, Color color = Color::White());
// A one-line label on obj (overflowing its rectangle rather than wrapping); takes no taps.
Text* Label(GameObject& obj, std::string text, int fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter);
// A label filling obj with an ink shadow a little below it (white text on coloured art), as
// children "shadow" and "text" of obj; the shadow follows the label's text. Returns the label.
Text* ShadowedLabel(GameObject& obj, std::string text, int fontSize, Color color);
// A rectangular button of sliced art (ui/button_green, ...) with a white ShadowedLabel, placed
// like PlacedBox.
Button* TextButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string_view background, std::string label, int fontSize = 64);
// A round button (background art) with an icon in its middle, placed like PlacedBox.
Button* RoundIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                        std::string_view background, std::string_view icon);

// --- the palette of the art set ---

inline constexpr Color kInk = Color::Rgb(0x4a2c17);
inline constexpr Color kCream = Color::Rgb(0xfbf0d6);
inline constexpr Color kWoodDark = Color::Rgb(0x5e3318);
inline constexpr Color kGold = Color::Rgb(0xffc629);
inline constexpr Color kWrongRed = Color::Rgb(0xec3b2f);

}  // namespace qw::game
