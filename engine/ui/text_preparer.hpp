#pragma once
// TextPreparer: makes labels' textures ahead of the frame that first shows them (Text::Prepare),
// one new texture a frame. A screen queues the labels it is about to show while what is on
// screen stays as it was, and the frame that shows them only draws them. Work starts a few
// frames after the queueing: the frames that bring a screen on draw its new pieces for the
// first time, which makes them the dearest. Labels destroyed meanwhile, and those with nothing
// new to make, are passed over without taking a frame. It works while its object is active;
// the queue is bounded and dies with it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace qw {

class GameObject;
class Text;

class TextPreparer : public Component {
  public:
    // Labels waiting at the most; past it the oldest are dropped (they are made at their draw).
    static constexpr std::size_t kMaxQueued = 64;
    // A label is made on this frame after the one that queued it, at the earliest.
    static constexpr std::uint64_t kWaitFrames = 3;

    // The label's own text, as it reads when its turn comes.
    void Add(Text& label);
    // A text the label is to show later.
    void Add(Text& label, std::string shownText);
    // Every label under root, shown or hidden, with its own text.
    void AddAll(const GameObject& root);
    std::size_t queued() const { return jobs_.size(); }

  protected:
    void OnUpdate() override;

  private:
    struct Job {
        Handle<Text> label;
        std::optional<std::string> text;  // none: the label's own
        std::uint64_t frame = 0;          // queued in this frame
    };
    void Push(Job job);

    std::deque<Job> jobs_;
};

}  // namespace qw
