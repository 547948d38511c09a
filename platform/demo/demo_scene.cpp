/*
 * Builds the demo screen as a tree of UI objects under one canvas and registers it, with its
 * automation, on the host. InstallDemo settles the sound path and registers a callback, and the
 * objects are made when that callback runs. BuildDemoScene then draws the shared sprites once and
 * passes them to one builder per card, while small helpers turn design coordinates into anchors
 * and attach images, labels and buttons. The dump fields and the reset command look their objects
 * up by path at each call, so the names given in the builders must match the path constants in the
 * header.
 */
#include "platform/demo/demo_scene.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "platform/demo/demo_art.hpp"
#include "platform/demo/demo_components.hpp"
#include "platform/demo/tone_wav.hpp"
#include "platform/host/engine_host.hpp"

namespace qw::demo {
namespace {

const Color kBackground = Color::Rgb(0x10131a);
const Color kCard = Color::Rgb(0x1c2130);
const Color kTrack = Color::Rgb(0x2c3345);
const Color kInk = Color::Rgb(0xe9ecf2);
const Color kMuted = Color::Rgb(0x9aa3b5);
const Color kGold = Color::Rgb(0xe8b04a);
const Color kGreen = Color::Rgb(0x3fa66b);
const Color kBlue = Color::Rgb(0x3d7bd9);

// The member initialisers do the drawing, so constructing an Art renders all the pictures. One is
// made per scene build and passed by reference.
struct Art {
    SpritePtr card = MakeRoundedCard(28);
    SpritePtr smallCard = MakeRoundedCard(14);
    SpritePtr disc = MakeDisc(128);
    SpritePtr ring = MakeRing(256, 26);
    SpritePtr street = MakeStreetPicture(1040, 780);
};

// A UI object whose rectangle is (x, y, w, h) in its parent, measured from the parent's
// top-left corner with y down, as read off a design; its pivot is its centre.
GameObject* Place(GameObject& parent, std::string name, float x, float y, float w, float h) {
    GameObject* obj = CreateUiObject(parent, std::move(name));
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    // The anchors sit on the parent's top-left corner and y points up, hence the minus sign; half
    // the size is added because the pivot is the centre. A rectangle at (40, 100) of 920 x 580
    // gets the position (500, -390).
    rt->SetAnchoredPosition({x + w / 2, -(y + h / 2)});
    return obj;
}

// A UI object at the centre of its parent.
GameObject* Centered(GameObject& parent, std::string name, float w, float h) {
    GameObject* obj = CreateUiObject(parent, std::move(name));
    // Only the size is set, so the centring rests on the anchors and pivot that CreateUiObject
    // leaves.
    obj->GetComponent<RectTransform>()->SetSizeDelta({w, h});
    return obj;
}

Image* Panel(GameObject& obj, const SpritePtr& sprite, Color color) {
    auto* img = obj.AddComponent<Image>();
    img->sprite = sprite;
    // Slicing keeps the corners at their own size while the middle stretches, so one sprite serves
    // cards, buttons and bars of different proportions.
    img->type = Image::Type::Sliced;
    img->color = color;
    return img;
}

Text* Label(GameObject& parent, std::string name, float x, float y, float w, float h,
            std::string text, int size, Color color, TextAnchor anchor = TextAnchor::UpperLeft) {
    auto* t = Place(parent, std::move(name), x, y, w, h)->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = anchor;
    // A caption lies on top of its button, so text must let taps through to the image below.
    t->raycastTarget = false;
    return t;
}

GameObject* Card(GameObject& parent, std::string name, float y, float h, const Art& art,
                 const std::string& title) {
    // Cards share the same left edge and width, and only the vertical placement varies. Contents
    // are then placed from the card's own top-left corner, so moving a card needs no other change.
    GameObject* card = Place(parent, std::move(name), 40, y, 1000, h);
    Panel(*card, art.card, kCard)->raycastTarget = false;
    Label(*card, "Title", 40, 26, 920, 56, title, 40, kGold);
    return card;
}

Button* MakeButton(GameObject& parent, std::string name, float x, float y, float w, float h,
                   Color color, const std::string& caption, const Art& art) {
    GameObject* obj = Place(parent, std::move(name), x, y, w, h);
    // Raycasts are not switched off on this panel, unlike on the card backgrounds, because it is
    // the surface a tap has to hit.
    Panel(*obj, art.smallCard, color);
    auto* button = obj->AddComponent<Button>();
    button->colors.pressedColor = {0.7f, 0.7f, 0.7f, 1};
    Label(*obj, "Caption", 0, 0, w, h, caption, 40, kInk, TextAnchor::MiddleCenter);
    return button;
}

void BuildPictureCard(GameObject& root, const Art& art) {
    GameObject* card = Card(root, "Picture", 200, 800, art, "Pinch to zoom, drag to look around");
    GameObject* frame = Place(*card, "Frame", 40, 100, 920, 580);
    frame->AddComponent<RectMask>();
    // 920 x 690 keeps the 4:3 shape of the 1040 x 780 sprite. The frame is only 580 high, so the
    // mask hides 55 units above and below even at zoom 1, and a vertical drag can reveal them.
    GameObject* picture = Centered(*frame, "Street", 920, 690);
    auto* img = picture->AddComponent<Image>();
    img->sprite = art.street;
    auto* zoom = frame->AddComponent<PinchZoom>();
    zoom->content = picture->GetComponent<RectTransform>();
    zoom->label =
        Label(*card, "ZoomLabel", 40, 708, 500, 60, "Zoom 1.00x", 40, kInk, TextAnchor::MiddleLeft);
    Button* reset = MakeButton(*card, "ResetButton", 700, 700, 260, 76, kBlue, "Reset", art);
    reset->onClick.Add(zoom, [zoom] { zoom->Reset(0.35f); });
}

void BuildFillsCard(GameObject& root, const Art& art) {
    GameObject* card = Card(root, "Fills", 1030, 330, art, "Fills, tweens and a sequence");

    GameObject* dial = Place(*card, "Dial", 50, 100, 200, 200);
    auto* track = dial->AddComponent<Image>();
    track->sprite = art.ring;
    track->color = kTrack;
    track->raycastTarget = false;
    GameObject* sweep = Centered(*dial, "Sweep", 200, 200);
    auto* fill = sweep->AddComponent<Image>();
    fill->sprite = art.ring;
    fill->color = kGold;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = Image::Top360;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    // The tween takes 2.4 seconds up and 2.4 back. FillPercent reads the amount from the image
    // itself, so the text follows the dial without knowing about the tween.
    DOFillAmount(*fill, 1, 2.4f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
    auto* percent = sweep->AddComponent<FillPercent>();
    percent->source = fill;
    percent->label =
        Label(*dial, "Percent", 0, 0, 200, 200, "0%", 44, kInk, TextAnchor::MiddleCenter);

    Label(*card, "BarLabel", 300, 110, 660, 50, "Horizontal fill", 34, kMuted);
    GameObject* bar = Place(*card, "Bar", 300, 166, 660, 36);
    Panel(*bar, art.smallCard, kTrack)->raycastTarget = false;
    GameObject* barFill = Centered(*bar, "Fill", 660, 36);
    auto* barImage = barFill->AddComponent<Image>();
    barImage->color = kGreen;
    barImage->type = Image::Type::Filled;
    barImage->fillMethod = Image::FillMethod::Horizontal;
    barImage->fillOrigin = Image::Left;
    // The yoyo returns to this starting amount, so the bar shrinks to 66 of its 660 units and not
    // to nothing.
    barImage->fillAmount = 0.1f;
    barImage->raycastTarget = false;
    DOFillAmount(*barImage, 1, 1.6f).SetLoops(kEndless, LoopType::Yoyo);

    // A badge that slides, spins, pops and comes back: one sequence, looping.
    GameObject* lane = Place(*card, "Lane", 300, 222, 660, 80);
    GameObject* badge = Centered(*lane, "Badge", 64, 64);
    // The lane reaches 330 units either side of its centre and half the badge is 32, so at 290 its
    // edge stops at 322, just inside. The sequence's last move ends at this same x.
    badge->GetComponent<RectTransform>()->SetAnchoredPosition({-290, 0});
    auto* badgeImage = Panel(*badge, art.smallCard, kGold);
    badgeImage->raycastTarget = false;
    Transform& t = badge->transform();
    Sequence seq = Tweens::NewSequence(badge);
    // Append starts a step after those before it, and Join runs alongside the step just appended.
    // One round lasts 1.0 + 0.2 + 0.3 + 1.0 + 0.3 = 2.8 seconds. It ends with the starting
    // position, rotation, scale and colour, which lets the loop restart without a jump; a changed
    // step should keep that.
    seq.Append(DOLocalMoveX(t, 290, 1.0f).SetEase(Ease::InOutSine))
        .Join(DOLocalRotate(t, 180, 1.0f))
        .Append(DOScale(t, 1.35f, 0.2f))
        .Append(DOScale(t, 1.f, 0.3f).SetEase(Ease::OutBack))
        .AppendCallback([badgeImage] { badgeImage->color = kBlue; })
        .Append(DOLocalMoveX(t, -290, 1.0f).SetEase(Ease::InOutSine))
        .Join(DOLocalRotate(t, 0, 1.0f))
        .AppendCallback([badgeImage] { badgeImage->color = kGold; })
        .AppendInterval(0.3f)
        .SetLoops(kEndless);
}

void BuildTextCard(GameObject& root, const Art& art) {
    GameObject* card = Card(root, "Text", 1390, 310, art, "Text");
    Label(*card, "Wrapped", 40, 90, 600, 140,
          "A wrapped paragraph: the label breaks its lines at the width of its rectangle, "
          "so a long sentence stays inside the card.",
          30, kInk);
    Label(*card, "Left", 680, 92, 280, 40, "Left", 30, kMuted, TextAnchor::UpperLeft);
    Label(*card, "Center", 680, 136, 280, 40, "Centre", 30, kMuted, TextAnchor::UpperCenter);
    Label(*card, "Right", 680, 180, 280, 40, "Right", 30, kMuted, TextAnchor::UpperRight);
    Label(*card, "Utf8", 40, 240, 920, 50, "UTF-8: Café · Ωμέγα · Привет · №7 · ½ → ✓", 30, kGold,
          TextAnchor::UpperLeft);
}

void BuildControlsCard(GameObject& root, const Art& art, const std::string& soundPath) {
    GameObject* card = Card(root, "Controls", 1730, 170, art, "");
    // Card adds a title even for empty text, so it is switched off here, where the controls take
    // up that space.
    card->Find("Title")->SetActive(false);
    Button* tap = MakeButton(*card, "TapButton", 40, 40, 280, 90, kGreen, "Tap me", art);
    auto* counter = tap->gameObject().AddComponent<TapCounter>();
    counter->label =
        Label(*card, "TapCount", 340, 40, 200, 90, "Taps: 0", 40, kInk, TextAnchor::MiddleLeft);
    // With no audio service or an empty path the clip stays unset. The taps are still counted,
    // since OnClick updates the label before it turns to the sound.
    if (auto* audio = root.world().service<Audio>(); audio && !soundPath.empty())
        counter->sound = audio->Load(soundPath);

    // A magnifier whose frame animation bobs, tilts and glints; its events change a text.
    GameObject* slot = Place(*card, "LensSlot", 560, 20, 130, 130);
    // The clip writes the lens's own position around (0, 0), so the slot carries the placement
    // within the card. Without it, the position keys would replace that placement.
    GameObject* lens = Centered(*slot, "Lens", 100, 100);
    auto* ring = lens->AddComponent<Image>();
    ring->sprite = art.ring;
    ring->color = kGold;
    ring->raycastTarget = false;
    GameObject* handle = Centered(*lens, "Handle", 16, 50);
    handle->GetComponent<RectTransform>()->SetAnchoredPosition({36, -52});
    handle->transform().SetLocalRotation(40);
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->color = kGold;
    handleImage->raycastTarget = false;
    // Being children of the lens, the handle and the glint move and tilt with it. The clip finds
    // the glint by this name.
    GameObject* glint = Centered(*lens, "Glint", 60, 60);
    auto* glintImage = glint->AddComponent<Image>();
    glintImage->sprite = art.disc;
    glintImage->color = {1, 1, 1, 0.15f};
    glintImage->raycastTarget = false;

    auto* pulses = lens->AddComponent<PulseCounter>();
    Label(*card, "PulseTitle", 720, 36, 260, 40, "Frame animation", 28, kMuted);
    pulses->label = Label(*card, "PulseCount", 720, 80, 260, 50, "Events: 0", 36, kMuted,
                          TextAnchor::UpperLeft);
    auto* animator = lens->AddComponent<Animator>();
    // Paths start at the animator's object: an empty one is the lens, "Glint" its child. Each
    // track ends on its first value, so the loop has no visible seam. The event at 0.4 falls on
    // the glint's brightest key and comes once per 1.6 second round.
    animator->AddClip(
        AnimationClipBuilder("bob")
            .Position("", {{0, {0, -6}}, {0.8f, {0, 10}}, {1.6f, {0, -6}}}, Interpolation::Curve)
            .Rotation("", {{0, -10}, {0.8f, 10}, {1.6f, -10}}, Interpolation::Curve)
            .Alpha("Glint", {{0, 0.1f}, {0.4f, 0.7f}, {0.8f, 0.1f}})
            .Event(0.4f, PulseCounter::kEvent)
            .Length(1.6f)
            .Loop()
            .Build());
    animator->Play("bob");  // the object was shown before the clip was there
}

}  // namespace

void BuildDemoScene(World& world, const std::string& soundPath) {
    // This lives only until the scene is built; the images hold their own sprite pointers from
    // then on.
    const Art art;
    Canvas* canvas = Canvas::Create(world, "DemoCanvas");
    GameObject& root = canvas->gameObject();

    GameObject* bg = CreateUiObject(root, "Background");
    auto* bgRect = bg->GetComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the background over the whole
    // canvas, whatever its size.
    bgRect->SetAnchors({0, 0}, {1, 1});
    bgRect->SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->color = kBackground;

    Label(root, "Heading", 40, 40, 1000, 100, "Quarrelwick", 84, kInk);
    Label(root, "Subheading", 44, 136, 1000, 50, "Engine demo: every widget, live", 34, kMuted);

    BuildPictureCard(root, art);
    BuildFillsCard(root, art);
    BuildTextCard(root, art);
    BuildControlsCard(root, art, soundPath);
}

int InstallDemo(EngineHost& host) {
    std::string soundPath = "sound/tap";
    // A tap sound among the resources wins; the tone is generated only when neither extension is
    // found.
    if (!host.resources().Resolve(soundPath, {".wav", ".ogg"})) {
        soundPath = "sound/demo_tone";
        const std::string file = host.generatedAssetRoot() + "/" + soundPath + ".wav";
        // The root is tested first, so nothing is written when there is no folder for generated
        // assets. Either failure clears the path, and the demo then runs without a tap sound
        // instead of failing to install.
        if (host.generatedAssetRoot().empty() || !WriteToneWav(Tone{}, file)) soundPath.clear();
    }
    World& world = host.world();
    // The path is captured by value because the callback outlives this function's local string.
    world.RegisterScene(kDemoSceneIndex, [soundPath](World& w) { BuildDemoScene(w, soundPath); });

    AutomationRegistry& reg = host.automation();
    // Each entry below copies this lambda, which refers to the host's world, so the entries may be
    // used only while that world lives.
    const auto find = [&world](const char* path) { return world.Find(path); };
    reg.AddDumpField("demoTaps", [find] {
        GameObject* b = find(kTapButtonPath);
        // A missing object or component counts as 0, so a dump taken without the demo scene still
        // has a value for the field.
        const auto* c = b ? b->GetComponent<TapCounter>() : nullptr;
        return std::to_string(c ? c->count() : 0);
    });
    reg.AddDumpField("demoZoom", [find] {
        GameObject* f = find(kZoomFramePath);
        const auto* z = f ? f->GetComponent<PinchZoom>() : nullptr;
        return JsonNumber(z ? z->zoom() : 1.0, 2);
    });
    reg.AddDumpField("demoAnimationEvents", [find] {
        GameObject* l = find(kLensPath);
        const auto* p = l ? l->GetComponent<PulseCounter>() : nullptr;
        return std::to_string(p ? p->count() : 0);
    });
    reg.Register("demo-reset-zoom", "[SECONDS]",
                 [find](const std::vector<std::string>& args, AutomationContext&) {
                     GameObject* f = find(kZoomFramePath);
                     auto* z = f ? f->GetComponent<PinchZoom>() : nullptr;
                     if (!z) return std::string("the demo scene is not running");
                     float seconds = 0;
                     if (!args.empty()) {
                         char* end = nullptr;
                         seconds = std::strtof(args[0].c_str(), &end);
                         // "abc" leaves end at the start and "1.5x" leaves it on the x, so both
                         // are refused. The negated comparison also catches NaN, for which a plain
                         // seconds < 0 would be false, and infinity is ruled out separately.
                         if (end == args[0].c_str() || *end != '\0' || !(seconds >= 0) ||
                             !std::isfinite(seconds))
                             return "'" + args[0] + "' is not a number of seconds >= 0";
                     }
                     z->Reset(seconds);
                     // An empty string reports success; the other returns carry the error message.
                     return std::string();
                 });
    return kDemoSceneIndex;
}

}  // namespace qw::demo
