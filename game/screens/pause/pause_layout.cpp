#include "game/screens/pause/pause_layout.hpp"

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/pause/tap_tap.hpp"
#include "game/screens/pause/ui_pause_panel.hpp"
#include "game/screens/pause/ui_switch.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/grid_arrange.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{860, 1080};
constexpr float kSwitchRowY = 230;  // from the panel's centre
constexpr float kRowX = 170;        // the two buttons of a row, either side of the middle
constexpr float kRoundRowY = -300;
constexpr Vec2 kResumeSize{600, 170};
constexpr Vec2 kResumePosition{0, -30};
constexpr Vec2 kRoundSize{160, 160};
constexpr Vec2 kIconSize{96, 96};
constexpr Vec2 kCaptionSize{300, 60};
constexpr float kCaptionGap = 115;  // from a button's centre down to its caption's

// A caption under a round button, as the button's child: it goes with the button.
void Caption(GameObject& button, std::string text) {
    GameObject* box = Child(button, "caption", {0, -kCaptionGap}, kCaptionSize);
    Label(*box, std::move(text), 44, kInk);
}

// A round face (background with a glyph), a child of the switch filling it.
Image* SwitchFace(GameObject& sw, const char* name, std::string_view background,
                  std::string_view icon) {
    GameObject* face = Filling(sw, name);
    Image* image = AddImage(*face, background);
    GameObject* glyph = Child(*face, "icon", {0, 0}, kIconSize);
    AddImage(*glyph, icon)->raycastTarget = false;
    return image;
}

UISwitch* AddSwitch(GameObject& panel, const char* name, float x, std::string_view iconOn,
                    std::string_view iconOff, std::string caption) {
    GameObject* obj = Child(panel, name, {x, kSwitchRowY}, kRoundSize, false);
    auto* button = obj->AddComponent<Button>();
    auto* sw = obj->AddComponent<UISwitch>();
    sw->button = button;
    sw->audioClip = Sound(panel, "sound/switch");
    sw->imageOn = SwitchFace(*obj, "on", "ui/button_round_blue", iconOn);
    sw->imageOff = SwitchFace(*obj, "off", "ui/button_round_grey", iconOff);
    Caption(*obj, std::move(caption));
    obj->SetActive(true);
    return sw;
}

Button* RoundButton(GameObject& row, std::string name, std::string_view background,
                    std::string_view icon, std::string caption) {
    Button* button = WithClickSound(
        RoundIconButton(row, std::move(name), {0.5f, 0.5f}, {0, 0}, background, icon));
    Caption(button->gameObject(), std::move(caption));
    return button;
}

}  // namespace

UIPausePanel* BuildPauseScreen(GameObject& parent) {
    RibbonDialog d = BuildRibbonDialog(parent, "UIPausePanel", "PAUSED", kPanelSize, false);
    auto* pause = d.root->AddComponent<UIPausePanel>();

    // The hidden five-tap area lies over the title ribbon.
    GameObject* tap = Filling(*d.panel->Find("ribbon"), "tap");
    tap->AddComponent<Image>()->color = Color::Clear();
    pause->tap = tap->AddComponent<TapTap>();

    pause->swMusic =
        AddSwitch(*d.panel, "swMusic", -kRowX, "ui/icon_music_on", "ui/icon_music_off", "MUSIC");
    pause->swSound =
        AddSwitch(*d.panel, "swSound", kRowX, "ui/icon_sound_on", "ui/icon_sound_off", "SOUND");
    pause->buttonPlay =
        WithClickSound(TextButton(*d.panel, "buttonPlay", {0.5f, 0.5f}, kResumePosition,
                                  kResumeSize, "ui/button_green", "RESUME", 72));

    // The round buttons share a row; a hidden one leaves the other in the middle.
    GameObject* row = Child(*d.panel, "row", {0, kRoundRowY}, {kRowX * 4, kRoundSize.y});
    auto* arrange = row->AddComponent<GridArrange>();
    arrange->columns = 2;
    arrange->cell = {kRowX * 2, kRoundSize.y};
    pause->buttonHome =
        RoundButton(*row, "buttonHome", "ui/button_round_blue", "ui/icon_home", "HOME");
    pause->buttonRateUS =
        RoundButton(*row, "buttonRateUS", "ui/button_round_orange", "ui/icon_star", "RATE US");
    return pause;
}

}  // namespace qw::game
