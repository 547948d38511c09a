#pragma once
// A main-scene stand-in for level tests: a world with resources over a temporary asset folder,
// input, the UI event system, recording audio and device, recording analytics services, the
// audio manager, a fresh player
// record, a canvas, the in-level screen's hint button and a level built from the real level
// template. The level's content is written to the asset folder as a small content template
// with tiny pictures.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/input/input.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_animation_bindings.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/content/content_components.hpp"
#include "game/content/dif_point.hpp"
#include "game/content/player_data.hpp"
#include "game/effects/audio_manager.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level.hpp"
#include "game/level/level_template.hpp"
#include "game/level/picture_area.hpp"
#include "game/level/timer_view.hpp"
#include "sdk/analytics/fake_analytics.hpp"
#include "tests/engine/assets/tiny_png.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game::test {

// Frames of 1/64 s: every time the tests name is a whole number of frames, without rounding.
inline constexpr float kDt = 1.f / 64.f;

struct ContentPoint {
    ContentPoint(std::string n, float px, float py, bool isActive = true,
                 std::string clueSprite = {}, bool grouped = false)
        : name(std::move(n)),
          x(px),
          y(py),
          active(isActive),
          clue(std::move(clueSprite)),
          inGroup(grouped) {}

    std::string name;
    float x, y;        // content units: 1 = 100 picture pixels from the centre
    bool active;       // the point's own object is active
    std::string clue;  // resource path of a clue sprite, or empty
    bool inGroup;      // below an extra inactive node
};

// Writes "book/chapter{ch}/level{lv}" and its two pictures into the folder.
inline void WriteLevelContent(const qw::test::TempFolder& folder, int ch, int lv,
                              const std::vector<ContentPoint>& points) {
    const std::string base = "book/chapter" + std::to_string(ch) + "/level" + std::to_string(lv);
    folder.Write(base + "/a.png", qw::test::TinyPng());
    folder.Write(base + "/b.png", qw::test::TinyPng());
    auto node = [](const ContentPoint& p) {
        std::string clue = p.clue.empty() ? "null" : "\"" + p.clue + "\"";
        return std::string("{\"name\": \"") + p.name +
               "\", \"active\": " + (p.active ? "true" : "false") + ", \"position\": [" +
               std::to_string(p.x) + ", " + std::to_string(p.y) +
               ", 0], \"components\": [{\"type\": \"DifPoint\", \"text\": \"" + p.name +
               " differs\", \"enName\": \"" + p.name + " en\", \"spriteClue\": " + clue +
               ", \"kind\": \"moved\"}]}";
    };
    std::string plain, grouped;
    for (const ContentPoint& p : points) {
        std::string& list = p.inGroup ? grouped : plain;
        if (!list.empty()) list += ", ";
        list += node(p);
    }
    std::string children = plain;
    if (!grouped.empty()) {
        if (!children.empty()) children += ", ";
        children += "{\"name\": \"group\", \"active\": false, \"children\": [" + grouped + "]}";
    }
    const std::string json =
        "{\"name\": \"level" + std::to_string(lv) +
        "\", \"components\": [{\"type\": \"LevelInfo\", \"conclusion\": \"solved\"}], "
        "\"children\": ["
        "{\"name\": \"a\", \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" +
        base +
        "/a\"}]}, {\"name\": \"b\", \"components\": [{\"type\": \"SpriteRenderer\", "
        "\"sprite\": \"" +
        base + "/b\"}]}, {\"name\": \"points\", \"children\": [" + children + "]}]}";
    folder.Write(base + ".json", json);
}

struct LevelWorld {
    LogCapture log;
    qw::test::TempFolder assets;
    MemoryPrefStore store;
    ScopedPrefs prefs{store};
    World world;
    Input input;
    EventSystem events{world, input};
    Resources resources{std::vector<std::string>{assets.path()}};
    RecordingAudio audio;
    RecordingDevice device;
    sdk::FakeAnalytics analytics;
    Canvas* canvas = nullptr;
    GameObject* levelHolder = nullptr;
    HintButon* hintButton = nullptr;

    explicit LevelWorld(bool withArt = true) {
        PlayerData::ResetInstance();
        world.SetService<Input>(&input);
        world.SetService<EventSystem>(&events);
        world.SetService<Resources>(&resources);
        world.SetService<Audio>(&audio);
        world.SetService<Device>(&device);
        InstallAnalyticsServices(world, analytics);
        resources.SetWorld(&world);
        InstallUiAnimationBindings(&resources);
        RegisterContentComponents(resources.components());
        if (withArt)
            for (const std::string& path : LevelArtPaths())
                assets.Write(path + ".png", qw::test::TinyPng());

        GameObject* audioObj = world.CreateObject("AudioManager", nullptr, false);
        auto* source = audioObj->AddComponent<AudioSource>();
        audioObj->AddComponent<AudioManager>()->sourceSound = source;
        audioObj->SetActive(true);

        canvas = Canvas::Create(world);
        canvas->SetScreenSize(1080, 1920);
        levelHolder = &canvas->gameObject();
        // The in-level screen lies over the level, with the hint button in its place.
        GameObject* screen = canvas->gameObject().AddChild("UIGamePanel");
        screen->AddComponent<RectTransform>();
        hintButton = BuildHintButton(*screen);
        const Rect r = kHintButtonRect;
        hintButton->transform().SetPosition({r.x + r.w / 2, r.y + r.h / 2, 0});
        // Draw the screen after the level, so it stays on top.
        screen->SetAsLastSibling();
    }
    ~LevelWorld() {
        world.DestroyAllNow();
        PlayerData::ResetInstance();
    }

    // One frame as the platform runs it: input, event delivery, then the world's step.
    void Frame(const std::function<void(Input&)>& feed = {}, float dt = kDt) {
        input.BeginFrame();
        if (feed) feed(input);
        Canvas::SetScreenSizeAll(world, 1080, 1920);
        events.Process();
        world.Step(dt);
    }
    void Run(float seconds, float dt = kDt) {
        const double end = world.time().time + static_cast<double>(seconds) - 1e-9;
        while (world.time().time < end) Frame({}, dt);
    }
    // A finger pressed and lifted over two frames at one point.
    void Tap(Vec2 p, int id = 0) {
        Frame([&](Input& in) { in.TouchDown(id, p); });
        Frame([&](Input& in) { in.TouchUp(id, p); });
    }
    // A finger pressed at p, moved by each step in turn (a frame each), lifted where it ends.
    void Slide(Vec2 p, const std::vector<Vec2>& steps, int id = 0) {
        Frame([&](Input& in) { in.TouchDown(id, p); });
        for (Vec2 s : steps) {
            p += s;
            Frame([&](Input& in) { in.TouchMove(id, p); });
        }
        Frame([&](Input& in) { in.TouchUp(id, p); });
    }
    std::vector<std::string> Sounds() const { return audio.AudibleOneShots(); }
};

// A level built from the real template and loaded like the game manager does it: a copy made
// inactive, loaded, then activated. It is not started.
struct LevelFixture : LevelWorld {
    Level* level = nullptr;

    explicit LevelFixture(const std::vector<ContentPoint>& points = {{"photo", -2.35f, 1.1f},
                                                                     {"lamp", 3.05f, -0.4f},
                                                                     {"clock", 0.5f, 2.0f}},
                          bool withArt = true, Vec2 hotspotSize = kDefaultHotspotSize,
                          int chapterId = 1, int levelId = 1)
        : LevelWorld(withArt) {
        WriteLevelContent(assets, chapterId, levelId, points);
        LevelTemplateOptions options;
        options.hotspotSize = hotspotSize;
        options.hintButton = hintButton;
        const Template tpl = MakeLevelTemplate(options);
        GameObject* obj = tpl.Instantiate(*levelHolder, false);
        obj->SetSiblingIndex(0);
        level = obj->GetComponent<Level>();
        level->Load(chapterId, levelId);
        obj->SetActive(true);
    }

    PictureArea& A() const { return *level->areaA; }
    PictureArea& B() const { return *level->areaB; }
    const DifPoint* Point(int i) const { return level->difPointList[static_cast<std::size_t>(i)]; }
    PointArea* Hotspot(PictureArea& area, int i) const { return area.GetPointArea(Point(i)); }
    // The hotspot's screen position (UI world space is screen space).
    Vec2 Spot(PictureArea& area, int i) const {
        return Hotspot(area, i)->transform().position().xy();
    }
    // A point of the picture's frame away from every hotspot of the default content.
    Vec2 Empty(PictureArea& area) const {
        return area.transform().position().xy() + Vec2{-300, -250};
    }
    int TrayFound() const {
        int n = 0;
        for (const FoundItemView* item : level->foundView->itemList) n += item->isFind ? 1 : 0;
        return n;
    }
};

}  // namespace qw::game::test
