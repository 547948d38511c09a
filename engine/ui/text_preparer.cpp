/*
 * Keeps a first-in, first-out queue of labels stamped with the frame that added them, and works it
 * off in OnUpdate. Each way of adding goes through Push, which trims the queue from the front.
 */
#include "engine/ui/text_preparer.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace qw {

void TextPreparer::Add(Text& label) {
    Push({&label, std::nullopt, world().time().frameCount});
}

void TextPreparer::Add(Text& label, std::string shownText) {
    Push({&label, std::move(shownText), world().time().frameCount});
}

void TextPreparer::AddAll(const GameObject& root) {
    for (Text* label : root.GetComponentsInChildren<Text>(true)) Add(*label);
}

void TextPreparer::Push(Job job) {
    jobs_.push_back(std::move(job));
    while (jobs_.size() > kMaxQueued) jobs_.pop_front();
}

void TextPreparer::OnUpdate() {
    const std::uint64_t frame = world().time().frameCount;
    // Stamps never decrease along the queue, so testing the front is enough: a job from frame 10
    // is due in frame 13.
    while (!jobs_.empty() && jobs_.front().frame + kWaitFrames <= frame) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        Text* label = job.label.get();
        if (label && (job.text ? label->Prepare(*job.text) : label->Prepare())) return;
    }
}

}  // namespace qw
