#pragma once
// The first-level tutorial over a real level of the first level's five differences (the
// photo and the lamp among them, in an order the test gives), built as the in-level screen
// builds it: its prompt at the fixture's hint button, whose clicks it listens to.
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "game/tutorial/tutorial_layout.hpp"
#include "game/tutorial/tutorial_level1.hpp"
#include "game/tutorial/tutorial_views.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {

// The first level's points, in content order; positions as the book has them.
inline const ContentPoint kPhoto{"照片", 3.63f, 0.67f};
inline const ContentPoint kLamp{"台灯", -2.2f, -0.21f};
inline const ContentPoint kBooks{"书本", 0.29f, 0.73f};
inline const ContentPoint kClock{"挂钟", 3.13f, 2.3f};
inline const ContentPoint kCat{"猫", 3.77f, -1.32f};

inline std::vector<ContentPoint> FirstLevelPoints() {
    return {kPhoto, kLamp, kBooks, kClock, kCat};
}

struct Guided : LevelFixture {
    TutorialLevel1* tutorial = nullptr;

    explicit Guided(const std::vector<ContentPoint>& points = FirstLevelPoints(), bool start = true)
        : LevelFixture(points) {
        GameObject* screen = hintButton->gameObject().parent();
        tutorial =
            BuildTutorial(*screen, {{1, 0}, {-40, 60}, {200, 200}}, hintButton, hintButton->button);
        level->Play();
        if (start) tutorial->StartTutorial(*level);
        Frame();
    }

    int IndexOf(const std::string& name) const {
        for (std::size_t i = 0; i < level->difPointList.size(); ++i)
            if (level->difPointList[i]->objectName() == name) return static_cast<int>(i);
        return -1;
    }
    // A real tap on a difference's hotspot, on picture A or B, then time for the zoom reset.
    void Find(const std::string& name, bool onA = true) {
        Tap(Spot(onA ? A() : B(), IndexOf(name)));
        Run(0.5f);
    }
    void PressHint() { hintButton->button->onClick.Raise(); }

    const TutorialViewPair* Pair(const std::string& name) const {
        for (const auto& [n, pair] : tutorial->tutorialViewDic)
            if (n == name) return &pair;
        return nullptr;
    }
    std::vector<std::string> Pending() const {
        std::vector<std::string> names;
        for (const auto& entry : tutorial->tutorialViewDic) names.push_back(entry.first);
        return names;
    }
    bool PromptShown() const {
        const GameObject* prompt = tutorial->hint.get();
        return prompt && prompt->activeInHierarchy();
    }
};

// What a copy of a guide shows: "hand", "pinch" or "" (nothing).
inline std::string Look(const Handle<GameObject>& view) {
    const GameObject* v = view.get();
    if (!v || !v->activeInHierarchy()) return "";
    auto on = [](const Handle<GameObject>& part) {
        const GameObject* p = part.get();
        return p && p->activeInHierarchy();
    };
    if (const auto* tap = v->GetComponent<TutorialTapView>()) return on(tap->tapAni) ? "hand" : "";
    if (const auto* scale = v->GetComponent<TutorialScaleView>()) {
        if (on(scale->scaleAni)) return "pinch";
        return on(scale->tapAni) ? "hand" : "";
    }
    return "";
}

}  // namespace qw::game::test
