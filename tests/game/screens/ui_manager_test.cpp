/*
 * Checks how screens are looked up and switched. UIManager::Get searches the tree below the live
 * manager by panel type and, if given, object name, while Show, Hide and Transition reach a
 * panel's hooks only when its state changes. Each test builds its own small tree, because the
 * manager is found through a static pointer that must be cleared when its world goes.
 */
#include "game/screens/ui_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace qw::game::test {
namespace {

class PanelA : public BasePanel {
  public:
    int shows = 0, hides = 0;

  protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};
// Never added to the tree, so looking it up must give null.
class PanelB : public BasePanel {};

struct Registry {
    World world;
    GameObject* root = world.CreateObject("UIRoot");
    UIManager* mgr = root->AddComponent<UIManager>();
    PanelA* first = nullptr;
    PanelA* second = nullptr;
    Registry() {
        GameObject* group = root->AddChild("group");
        first = group->AddChild("first", false)->AddComponent<PanelA>();
        second = root->AddChild("second")->AddComponent<PanelA>();
    }
};

TEST(UIManager, FindsHiddenScreensDepthFirstAndByName) {
    Registry r;
    EXPECT_EQ(UIManager::Get<PanelA>(), r.first) << "hidden, and first in depth-first order";
    EXPECT_EQ(UIManager::Get<PanelB>(), nullptr);
    EXPECT_EQ(UIManager::Get<PanelA>("second"), r.second);
    EXPECT_EQ(UIManager::Get<PanelA>("first"), r.first);
    EXPECT_EQ(UIManager::Get<PanelA>("First"), nullptr) << "names compare exactly";
    r.second->gameObject().SetAsFirstSibling();
    EXPECT_EQ(UIManager::Get<PanelA>(), r.second) << "searched anew on every call";
}

TEST(UIManager, ShowHideAndTransitionRunTheHooksOnlyOnChange) {
    Registry r;
    PanelA& p = *r.second;
    // The panel starts out active and may have counted a show already, so later counts are
    // compared with this one.
    const int shows = p.shows;
    p.Show();
    EXPECT_EQ(p.shows, shows) << "showing a shown screen changes nothing";
    p.Hide();
    p.Hide();
    EXPECT_EQ(p.hides, 1);
    // The panel is hidden here, so this transition only shows it; hides stays at 1 until the next
    // one.
    UIManager::Transition(p, p);
    EXPECT_TRUE(p.IsShown());
    UIManager::Transition(p, p);
    EXPECT_EQ(p.hides, 2) << "transition to itself hides, then shows";
    EXPECT_EQ(p.shows, shows + 2);
}

TEST(UIManager, RegistryGoneMeansNoScreens) {
    {
        Registry r;
        EXPECT_NE(UIManager::ins, nullptr);
    }
    EXPECT_EQ(UIManager::ins, nullptr);
    EXPECT_EQ(UIManager::Get<PanelA>(), nullptr);
}

}  // namespace
}  // namespace qw::game::test
