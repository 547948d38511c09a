#pragma once
// A component that writes every lifecycle hook it receives into a shared journal, and can
// be told to act from inside a hook (the tests of mutation during a walk use that).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace qw::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    enum class Hook { Create, Show, FirstFrame, Update, LateUpdate, Hide, Destroy, Pause };

    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    bool recordUpdates = false;  // per-frame hooks are noisy; off unless a test wants them
    // Runs once inside the named hook, after it is journalled.
    void ActOnce(Hook hook, std::function<void()> action) {
        actHook_ = hook;
        action_ = std::move(action);
    }

  protected:
    void OnCreate() override { Note(Hook::Create, "create"); }
    void OnShow() override { Note(Hook::Show, "show"); }
    void OnFirstFrame() override { Note(Hook::FirstFrame, "first"); }
    void OnUpdate() override {
        if (recordUpdates) Note(Hook::Update, "update");
    }
    void OnLateUpdate() override {
        if (recordUpdates) Note(Hook::LateUpdate, "late");
    }
    void OnHide() override { Note(Hook::Hide, "hide"); }
    void OnDestroy() override { Note(Hook::Destroy, "destroy"); }
    void OnApplicationPause(bool paused) override {
        Note(Hook::Pause, paused ? "pause" : "resume");
    }

  private:
    void Note(Hook hook, const char* what) {
        journal_.push_back(tag_ + ":" + what);
        if (action_ && actHook_ == hook) {
            auto act = std::move(action_);
            action_ = nullptr;
            act();
        }
    }

    Journal& journal_;
    std::string tag_;
    Hook actHook_ = Hook::Create;
    std::function<void()> action_;
};

}  // namespace qw::test
