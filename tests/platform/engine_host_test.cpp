/*
 * Builds headless EngineHosts over scratch folders and checks what a host sets up, what it leaves
 * behind when destroyed, and the order of work in a frame. Several tests build a second host over
 * the same folder to read what the first one saved. The frame tests follow one sequence: set a
 * renderer, Start with an installer that registers scenes and returns the build index to open, set
 * the screen size, then run frames. They do so through RunFrame, or through BeginFrame, Step and a
 * draw call when the steps must be told apart.
 */
#include "platform/host/engine_host.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/host/scratch_folder.hpp"

namespace qw {
namespace {

// The folder outlives the hosts built over it, because the tests declare it first. That is what
// lets a second host find the first one's saved data.
struct HostFolders {
    ScratchFolder folder{"qw-host-test-"};
    std::string assets() const { return folder.path() + "/assets"; }
    std::string data() const { return folder.path() + "/data"; }

    HostOptions Options(std::vector<std::string> overrides = {}) const {
        HostOptions o;
        o.headless = true;
        o.assetRoots = {assets()};
        o.dataDir = data();
        o.settingOverrides = std::move(overrides);
        return o;
    }
    // Call it before building the host, which reads settings.json in its constructor. The
    // temporary stream is closed at the end of the statement, so the text is on disk when the call
    // returns.
    void WriteAsset(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(assets());
        std::ofstream(assets() + "/" + name) << text;
    }
};

TEST(EngineHost, GivesTheWorldEveryServiceAndTheStore) {
    HostFolders f;
    {
        // The inner block ends this host's life before the next one is built on the same data
        // folder.
        EngineHost host(f.Options());
        World& w = host.world();
        EXPECT_EQ(w.service<Resources>(), &host.resources());
        EXPECT_NE(w.service<TextRasterizer>(), nullptr);
        EXPECT_EQ(w.service<Audio>(), &host.audio());
        EXPECT_EQ(w.service<Device>(), &host.device());
        EXPECT_EQ(w.service<Settings>(), &host.settings());
        EXPECT_EQ(w.service<Input>(), &host.input());
        EXPECT_EQ(w.service<EventSystem>(), &host.events());
        EXPECT_EQ(w.service<AutomationRegistry>(), &host.automation());
        EXPECT_EQ(host.device().PackageId(), "com.quarrelwick.game");
        // Headless, the device's wall clock is the fake one.
        EXPECT_EQ(host.device().clock().NowTicks(), host.fakeClock().NowTicks());

        // While a host lives, the global Prefs() is its own store, kept in a file under the data
        // folder.
        EXPECT_EQ(&Prefs(), &host.prefs());
        EXPECT_EQ(host.prefs().path(), f.data() + "/prefs.txt");
        ASSERT_NE(w.service<UserDataFolder>(), nullptr);
        EXPECT_EQ(w.service<UserDataFolder>()->path, f.data());
        // Saved here and read back through the second host below, so the 250 has to travel through
        // prefs.txt.
        Prefs().SetInt("coins", 250);
        ASSERT_TRUE(Prefs().Save());
    }
    EXPECT_EQ(InstallPrefs(nullptr), nullptr);  // the host put back what was there before
    EngineHost again(f.Options());
    EXPECT_EQ(Prefs().GetInt("coins"), 250);
}

TEST(EngineHost, ReadsTheSettingsFileAndTheOverridesWin) {
    HostFolders f;
    f.WriteAsset("settings.json", R"({"packageId": "com.example.sleuth",
                                      "ads": {"fillRate": 0.5, "latency": 2}})");
    // The dotted key addresses the nested "fillRate", so 0.9 replaces the file's 0.5. "latency"
    // has no override and keeps the file's 2. Values are read back as text, whatever their JSON
    // type was.
    EngineHost host(f.Options({"ads.fillRate=0.9"}));
    EXPECT_EQ(host.device().PackageId(), "com.example.sleuth");
    EXPECT_EQ(host.settings().Get("ads.fillRate"), "0.9");
    EXPECT_EQ(host.settings().Get("ads.latency"), "2");
}

TEST(EngineHost, ABrokenSettingsFileIsReportedAndTheDefaultsStay) {
    HostFolders f;
    f.WriteAsset("settings.json", "{ \"packageId\": ");
    // The capture must exist before the host, since the error is logged while the host is being
    // built.
    LogCapture log;
    EngineHost host(f.Options());
    // The text is 15 characters long, counting the space after the colon. Column 16 is therefore
    // just past its end, where a value was expected.
    EXPECT_TRUE(log.HasError("settings.json: not valid JSON at line 1, column 16"));
    EXPECT_EQ(host.device().PackageId(), "com.quarrelwick.game");
}

// Uses the services as its scene goes down.
class TeardownUser : public Component {
  protected:
    void OnHide() override {
        if (auto* audio = world().service<Audio>()) audio->PlayOneShot(audio->Load("sound/none"));
        if (auto* device = world().service<Device>()) device->Vibrate();
    }
    void OnDestroy() override {
        const auto* settings = world().service<Settings>();
        // The note goes to disk because this component is gone by the time the test can look. Had
        // the settings been taken down before the scene, the fallback text would be saved and the
        // check on the second host would fail.
        Prefs().SetString("farewell", settings ? settings->Get("packageId") : "no settings");
        Prefs().Save();
    }
};

TEST(EngineHost, TheSceneGoesDownWhileTheServicesAreThere) {
    HostFolders f;
    {
        LogCapture log;  // the missing sound is reported; that is all
        EngineHost host(f.Options());
        // The object is created directly in the world, without Start or a scene. Leaving the block
        // destroys the host, and that alone has to run OnHide and OnDestroy.
        host.world().CreateObject("user")->AddComponent<TeardownUser>();
    }
    EngineHost again(f.Options());
    EXPECT_EQ(Prefs().GetString("farewell"), "com.quarrelwick.game");
}

TEST(EngineHost, KeepsAFolderForResourcesMadeAtRunTime) {
    HostFolders f;
    std::string generated;
    {
        EngineHost host(f.Options());
        // Copied out because the path is needed after the host has gone, to check that the folder
        // went with it.
        generated = host.generatedAssetRoot();
        ASSERT_FALSE(generated.empty());
        std::filesystem::create_directories(generated + "/sound");
        std::ofstream(generated + "/sound/made.wav") << "x";
        // Resolve takes a name without an extension plus the extensions to try. The file was
        // written after the host was built, so the folder must be searched at the time of the
        // call, not listed once at the start.
        EXPECT_EQ(host.resources().Resolve("sound/made", {".wav"}), generated + "/sound/made.wav");
        EXPECT_EQ(host.resources().roots().front(), f.assets());  // searched after the others
    }
    EXPECT_FALSE(std::filesystem::exists(generated));
}

TEST(EngineHost, AFrameFeedsInputThenLaysOutDeliversStepsAndDraws) {
    HostFolders f;
    EngineHost host(f.Options());
    host.SetRenderer(SdlRenderer::CreateHeadless(200, 400));
    int clicks = 0;
    int sceneBuilt = 0;
    // Start runs the installer and then builds the scene whose index it returned, so sceneBuilt is
    // already 1 when Start comes back, before a frame has run.
    ASSERT_TRUE(host.Start([&](EngineHost& h) {
        h.world().RegisterScene(3, [&](World& w) {
            ++sceneBuilt;
            Canvas* canvas = Canvas::Create(w);
            GameObject* obj = CreateUiObject(canvas->gameObject(), "button");
            obj->GetComponent<RectTransform>()->SetSizeDelta({200, 200});  // centred
            obj->AddComponent<Image>();
            obj->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
        });
        return 3;
    }));
    EXPECT_EQ(sceneBuilt, 1);
    host.SetScreenSize(200, 400);
    // The window's centre: the canvas must be laid out for 200 x 400 before events go out.
    host.RunFrame(0.02f, [](Input& in) { in.TouchDown(0, {100, 200}); });
    // The click counts on release, in a second frame at the same point. Two steps of 0.02 s make
    // the 0.04 s of game time checked below.
    host.RunFrame(0.02f, [](Input& in) { in.TouchUp(0, {100, 200}); });
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(host.world().time().time), 0.04f);
    EXPECT_EQ(host.drawList().width, 200);
    EXPECT_EQ(host.drawList().height, 400);
    EXPECT_FALSE(host.drawList().commands.empty());

    LogCapture log;
    // Start reports failure in two ways: an index that no scene was registered under is logged by
    // the host, while a negative index means the installer has already spoken.
    EXPECT_FALSE(host.Start([](EngineHost&) { return 99; }));
    EXPECT_TRUE(log.HasError("build index 99 is not registered"));
    // An installer that refuses has said why: nothing more is said.
    const std::size_t before = log.errors().size();
    EXPECT_FALSE(host.Start([](EngineHost&) { return -1; }));
    EXPECT_EQ(log.errors().size(), before);
}

// A square that its first frame turns green, as a game's first screen sets up what shows first.
class TurnsGreenOnItsFirstFrame : public Component {
  public:
    // The colour set when the scene is built is red, so a green pixel proves that this ran before
    // the drawing.
    void OnFirstFrame() override { GetComponent<Image>()->color = Color::Rgb(0x00ff00); }
};

TEST(EngineHost, ASceneBuiltAtTheEndOfAStepIsFirstDrawnAfterItsFirstFrameLaidOutForTheWindow) {
    // Drawn on the frame that built it, the square would show red, half set up; drawn at the
    // canvas's default size, it would sit far off the small window's centre.
    const std::size_t centre = (static_cast<std::size_t>(200) * 200 + 100) * 4;
    // The centre pixel is row 200, column 100 of a picture 200 wide, four bytes each: (200 * 200 +
    // 100) * 4 = 160400 is its red byte and the next one its green. Both draw calls must hold back
    // the half-built scene, so the whole test runs once for each.
    for (const bool onlyIfChanged : {false, true}) {
        const char* loop = onlyIfChanged ? "DrawIfChanged" : "RenderFrame";
        HostFolders f;
        EngineHost host(f.Options());
        host.SetRenderer(SdlRenderer::CreateHeadless(200, 400));
        ASSERT_TRUE(host.Start([&](EngineHost& h) {
            h.world().RegisterScene(0, [](World& w) { Canvas::Create(w); });
            h.world().RegisterScene(1, [](World& w) {
                Canvas* canvas = Canvas::Create(w);
                GameObject* obj = CreateUiObject(canvas->gameObject(), "square");
                obj->GetComponent<RectTransform>()->SetSizeDelta({200, 200});  // centred
                obj->AddComponent<Image>()->color = Color::Rgb(0xff0000);
                obj->AddComponent<TurnsGreenOnItsFirstFrame>();
            });
            return 0;
        }));
        host.SetScreenSize(200, 400);
        // One frame taken apart: input begins, the world steps, then comes the draw. The result is
        // the draw call's own answer, true when it put a new picture on the renderer.
        const auto frame = [&] {
            host.BeginFrame();
            host.Step(0.02f);
            return onlyIfChanged ? host.DrawIfChanged() : host.RenderFrame();
        };
        ASSERT_TRUE(frame());
        // The picture of the empty first scene is kept for comparison with what is on screen while
        // the next scene is being built.
        const std::shared_ptr<Texture> before = host.renderer()->ReadPixels();
        ASSERT_TRUE(before);

        host.world().LoadScene(1);  // built at the end of the next step
        EXPECT_FALSE(frame()) << loop << ": the frame that built the scene";
        const std::shared_ptr<Texture> held = host.renderer()->ReadPixels();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->rgba, before->rgba) << loop << ": the scene before still shows";

        // This frame steps the new scene for the first time, so its first-frame hook has run and
        // the layout is for 200 x 400 before the draw.
        EXPECT_TRUE(frame()) << loop;
        const std::shared_ptr<Texture> shown = host.renderer()->ReadPixels();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->rgba[centre], 0) << loop;
        EXPECT_EQ(shown->rgba[centre + 1], 255) << loop;
    }
}

TEST(EngineHost, AFrameThatDrawsNothingNewStillUploadsOneTextureAhead) {
    HostFolders f;
    EngineHost host(f.Options());
    host.SetRenderer(SdlRenderer::CreateHeadless(200, 400));
    ASSERT_TRUE(host.Start([&](EngineHost& h) {
        h.world().RegisterScene(0, [](World& w) {
            Canvas* canvas = Canvas::Create(w);
            CreateUiObject(canvas->gameObject(), "box")->AddComponent<Image>();
        });
        return 0;
    }));
    host.SetScreenSize(200, 400);
    host.BeginFrame();
    host.Step(0.02f);
    // The first draw uploads whatever the scene itself needs. Taking the count only after it
    // leaves the queued textures as the sole cause of later growth.
    ASSERT_TRUE(host.DrawIfChanged());
    const std::size_t uploaded = host.renderer()->uploadedTextureCount();

    auto* queue = host.world().service<TextureUploadQueue>();
    ASSERT_TRUE(queue);
    const std::shared_ptr<Texture> a = Texture::Create(8, 8, "a");
    const std::shared_ptr<Texture> b = Texture::Create(8, 8, "b");
    queue->Add(a);
    queue->Add(b);
    // Two textures are queued and one goes up per frame, so the count rises by one twice. The
    // third frame finds the queue empty and the count stays.
    for (const std::size_t expected : {uploaded + 1, uploaded + 2, uploaded + 2}) {
        host.BeginFrame();
        host.Step(0.02f);
        EXPECT_FALSE(host.DrawIfChanged());  // the screen shows this frame already
        EXPECT_EQ(host.renderer()->uploadedTextureCount(), expected);
    }
}

}  // namespace
}  // namespace qw
