#pragma once
// A headless host in a folder of its own (assets and user data), a session over it, and a
// way to run script text in it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/scratch_folder.hpp"

namespace qw::test {

struct HeadlessFixture {
    ScratchFolder folder{"qw-platform-test-"};
    std::unique_ptr<EngineHost> host;
    std::unique_ptr<HeadlessSession> session;
    std::string lastDump;

    explicit HeadlessFixture(int width = 540, int height = 960, bool withRenderer = false) {
        HostOptions o;
        o.headless = true;
        o.assetRoots = {folder.path() + "/assets"};
        o.dataDir = folder.path() + "/data";
        host = std::make_unique<EngineHost>(o);
        host->SetScreenSize(width, height);
        if (withRenderer) host->SetRenderer(SdlRenderer::CreateHeadless(width, height));
        session = std::make_unique<HeadlessSession>(*host, 1.f / 60.f);
    }

    World& world() { return host->world(); }
    std::string File(std::string_view name) const {
        return folder.path() + "/" + std::string(name);
    }

    // Checks and runs a script; empty, or the first problem or error as "test.txt:N: ...".
    std::string Run(std::string_view text) {
        const Script script = ParseScript(text, "test.txt", &host->automation());
        if (!script.ok())
            return script.Describe(script.problems[0].line, script.problems[0].message);
        ScriptRunner runner(*session, [this](const std::string& json) { lastDump = json; });
        return runner.Run(script);
    }

    // A canvas with a solid box at a rectangle given in reference coordinates (top-left, y down).
    GameObject* Box(std::string name, Rect reference, GameObject* parent = nullptr) {
        if (!canvas) canvas = Canvas::Create(world(), "Canvas");
        GameObject* obj = CreateUiObject(parent ? *parent : canvas->gameObject(), std::move(name));
        auto* rt = obj->GetComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({reference.w, reference.h});
        rt->SetAnchoredPosition({reference.x, -reference.y});
        obj->AddComponent<Image>();
        return obj;
    }

    Canvas* canvas = nullptr;
};

}  // namespace qw::test
