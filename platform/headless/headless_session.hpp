#pragma once
// HeadlessSession: the engine host stepped at a fixed frame time with the fake wall clock,
// driven by automation commands. It is the AutomationContext the commands get: queued pointer
// input reaches the Input at the start of the next frame, and every frame runs the host's
// frame (input, canvas layout, pointer events, the world's step). Frames are drawn only when
// asked (screenshots), or every frame with drawEveryFrame. With a frame log, each frame's times
// (its step and its draw apart) and phase go to it.
//
// The session adds the built-in dump fields to the host's AutomationRegistry and reserves the
// built-in command names there.
#include <string>
#include <vector>

#include "engine/automation/automation_context.hpp"
#include "engine/core/math.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/host/frame_log.hpp"

namespace qw {

class EngineHost;
class GameObject;

class HeadlessSession final : public AutomationContext {
  public:
    HeadlessSession(EngineHost& host, float frameTime, bool drawEveryFrame = false,
                    FrameLog* frameLog = nullptr);

    // --- AutomationContext ---
    World& world() override;
    void RunFrames(int count) override { runner_.RunFrames(count); }
    void RunSeconds(double seconds) override { runner_.RunSeconds(seconds); }
    float frameTime() const override { return runner_.frameTime(); }
    ReferenceMapping mapping() const override;

    EngineHost& host() { return host_; }
    HeadlessRunner& runner() { return runner_; }

    // The object's rectangle on the screen (bounding box of its corners) as laid out for the
    // session's window; false without a RectTransform.
    bool ScreenRectOf(const GameObject& obj, Rect& out);
    // Taps the centre of the object at a scene path; an error when it is missing, hidden or not
    // a UI object.
    std::string Click(const std::string& path);
    // The text of the label at a scene path: its own Text, else the first below it. An error
    // when the object is missing or hidden, or has no label.
    std::string LabelText(const std::string& path, std::string& text);

    // The dump as one JSON object: the registry's fields in order. An error when a field's
    // value is not valid JSON.
    std::string Dump(std::string& json, bool pretty);
    // The pretty dump written to a file (making missing folders).
    std::string DumpToFile(const std::string& file);
    // The text of a dump field, or of a part of one named by a JSON pointer ("level/found",
    // "level/found/0", with "~1" for a '/' in a name): a string's contents, any other value as
    // compact JSON.
    std::string DumpField(const std::string& key, std::string& value);
    // Draws the current frame and saves it as a PNG (making missing folders).
    std::string Screenshot(const std::string& file);
    // Draws the current frame on a window cleared to a colour no art uses and fails naming the
    // first pixel (from the top-left) that still shows it: a band the frame leaves undrawn.
    std::string ExpectWindowCovered();

  protected:
    void Deliver(const PointerInput& input) override { pending_.push_back(input); }

  private:
    void AddBuiltinFields();
    // The reason a path names no shown object: missing, or hidden (naming a shown object of the
    // same name beside it, if any); empty when it is shown.
    std::string Hidden(const std::string& path, GameObject*& obj);
    void Feed();

    EngineHost& host_;
    HeadlessRunner runner_;
    FrameLog* frameLog_;
    bool drawEveryFrame_;
    bool drewFrame_ = false;  // whether the last frame's RenderFrame drew
    FrameTimer frameTimer_;
    std::vector<PointerInput> pending_;
};

}  // namespace qw
