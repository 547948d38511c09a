/*
 * Builds bare object trees for the full-screen ad and the banner and returns pointers to the parts
 * the ad layer fills in, shows or hides. The layer calls the two template functions with a parent,
 * and the world owns what they create. Parts that appear and disappear together share a parent, so
 * switching that one object is enough.
 */
#pragma once
// Plain views for the house ad layer in tests: every part of the templates, with no art.
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/house/house_ad_view.hpp"

namespace qw::sdk::test {

// Anchors at opposite corners with no size added make the box exactly its parent's size, and it
// follows when the parent changes.
inline GameObject* FillingBox(GameObject& parent, const char* name) {
    GameObject* obj = CreateUiObject(parent, name);
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return obj;
}

// The image gives the button something for a UI raycast to hit.
inline Button* TestButton(GameObject& parent, const char* name) {
    GameObject* obj = CreateUiObject(parent, name);
    obj->AddComponent<Image>();
    return obj->AddComponent<Button>();
}

inline HouseAdTemplates TestTemplates() {
    HouseAdTemplates t;
    t.fullScreen = [](GameObject& parent) {
        HouseAdView v;
        v.root = FillingBox(parent, "houseAd");
        v.root->AddComponent<Image>();  // takes the taps
        v.picture = CreateUiObject(*v.root, "picture")->AddComponent<Image>();
        v.headline = CreateUiObject(*v.root, "headline")->AddComponent<Text>();
        v.line = CreateUiObject(*v.root, "line")->AddComponent<Text>();
        v.closeIn = CreateUiObject(*v.root, "closeIn")->AddComponent<Text>();
        v.progressBar = CreateUiObject(*v.root, "progressBar");
        // The label and the fill sit under the bar, so an interstitial, which hides the bar, shows
        // neither.
        v.countdown = CreateUiObject(*v.progressBar, "countdown")->AddComponent<Text>();
        v.progress = CreateUiObject(*v.progressBar, "fill")->AddComponent<Image>();
        v.footer = CreateUiObject(*v.root, "footer");
        v.close = TestButton(*v.root, "close");
        v.rewardEarned = CreateUiObject(*v.root, "rewardEarned");
        v.confirm = CreateUiObject(*v.root, "confirm");
        // Both answers hang under the question and are active only while it is.
        v.keepWatching = TestButton(*v.confirm, "keepWatching");
        v.closeAnyway = TestButton(*v.confirm, "closeAnyway");
        return v;
    };
    t.banner = [](GameObject& parent) {
        HouseBannerView v;
        v.root = CreateUiObject(parent, "banner");
        v.picture = CreateUiObject(*v.root, "picture")->AddComponent<Image>();
        v.headline = CreateUiObject(*v.root, "headline")->AddComponent<Text>();
        v.line = CreateUiObject(*v.root, "line")->AddComponent<Text>();
        return v;
    };
    return t;
}

}  // namespace qw::sdk::test
