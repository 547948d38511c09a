/*
 * Turns the state of the first-level tutorial into JSON for the automation dump. TutorialJson goes
 * from the in-level screen to its tutorial, then has GuideLook describe both copies of the guide
 * now showing. The screen is looked up afresh at each dump, and nothing here changes the tutorial.
 */
#include "game/app/tutorial_automation.hpp"

#include <string>

#include "engine/automation/automation_registry.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/tutorial/tutorial_level1.hpp"
#include "game/tutorial/tutorial_views.hpp"

namespace qw::game {
namespace {

// A handle that yields no object counts as not shown, the same as an object that is inactive
// itself or under an inactive parent.
bool Shown(const Handle<GameObject>& obj) {
    const GameObject* o = obj.get();
    return o && o->activeInHierarchy();
}

// What one copy of a guide shows: "hand" (the tapping hand), "pinch" (the zoom gesture) or
// null (nothing).
std::string GuideLook(const Handle<GameObject>& view) {
    const GameObject* v = view.get();
    if (!v || !v->activeInHierarchy()) return "null";
    // A view with a tap component is decided here; the scale component below is tried when there
    // is none.
    if (const auto* tap = v->GetComponent<TutorialTapView>())
        return Shown(tap->tapAni) ? "\"hand\"" : "null";
    if (const auto* scale = v->GetComponent<TutorialScaleView>()) {
        // The pinch is tested first, so it wins if both animations are active.
        if (Shown(scale->scaleAni)) return "\"pinch\"";
        return Shown(scale->tapAni) ? "\"hand\"" : "null";
    }
    return "null";
}

std::string TutorialJson() {
    const UIGamePanel* screen = UIManager::Get<UIGamePanel>();
    const TutorialLevel1* tutorial = screen ? screen->tutorial : nullptr;
    if (!tutorial || !tutorial->IsRunning()) return "null";
    std::string pending = "[";
    // The text is just "[" before the first name, so a size above 1 means a name is already there
    // and a comma is due.
    for (const auto& [name, pair] : tutorial->tutorialViewDic)
        pending += (pending.size() > 1 ? "," : "") + JsonString(name);
    pending += "]";
    const std::string guide = tutorial->ShownGuide();
    // Both stay null when no entry of the dictionary bears the shown guide's name.
    std::string a = "null", b = "null";
    for (const auto& [name, pair] : tutorial->tutorialViewDic) {
        if (name != guide) continue;
        a = GuideLook(pair.viewA);
        b = GuideLook(pair.viewB);
    }
    return "{\"guide\":" + (guide.empty() ? std::string("null") : JsonString(guide)) +
           ",\"pending\":" + pending + ",\"A\":" + a + ",\"B\":" + b +
           ",\"hintPrompt\":" + (Shown(tutorial->hint) ? "true" : "false") + "}";
}

}  // namespace

void RegisterTutorialAutomation(AutomationRegistry& registry) {
    registry.AddDumpField("tutorial", TutorialJson);
    // Without an in-level screen this field reads false, where the tutorial field reads null.
    registry.AddDumpField("adTimeAni", [] {
        const UIGamePanel* screen = UIManager::Get<UIGamePanel>();
        const bool shown = screen && screen->adTimeAni && screen->adTimeAni->activeInHierarchy();
        return std::string(shown ? "true" : "false");
    });
}

}  // namespace qw::game
