#pragma once
// VideoPlayer: plays a VideoClip into a target texture, advancing by game time every frame.
//
// Each frame the player shows goes at its own size into targetTexture, whose version is
// bumped so the renderer uploads it again (once per frame shown); whatever draws the target
// scales it to its rectangle. The frames to come are decoded ahead on the world's picture
// preloader's worker (VideoClip::DecodeAhead). When playback passes the last
// frame, loopPointReached is raised once; a looping player then starts over (and raises it
// again at the next pass), any other player stops there. The clip's sound plays on the
// Audio service's effects channel in step with the pictures, when the world has that
// service. While the player's object is hidden, playback holds still and the sound stops;
// it goes on where it stood when the object is shown again.
#include <memory>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"

namespace qw {

class VideoPlayer : public Component {
  public:
    std::shared_ptr<Texture> targetTexture;
    bool isLooping = false;
    Event<VideoPlayer*> loopPointReached;

    // Sets the clip (nullptr for none): playback stops and the time goes back to 0.
    void SetClip(std::shared_ptr<const VideoClip> clip);
    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }

    // Starts or resumes playback (from the start when a non-looping clip had ended) and
    // shows the current frame at once. Does nothing without a clip.
    void Play();
    // Holds playback where it stands.
    void Pause();
    // Ends playback and rewinds to 0. The target keeps the last frame shown.
    void Stop();
    bool isPlaying() const { return playing_; }

    double time() const { return time_; }
    // Moves playback to seconds (clamped to the clip) and shows that frame; 0 rewinds.
    void SetTime(double seconds);
    // The clip's frame at the current time; -1 without a clip.
    int frame() const { return clip_ ? clip_->FrameAt(time_) : -1; }

  protected:
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;

  private:
    void ShowCurrentFrame();
    void StartSound();
    void StopSound();

    std::shared_ptr<const VideoClip> clip_;
    double time_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    SoundId sound_ = 0;
    // What the target holds: the frame drawn, into which texture, at which version.
    int drawnFrame_ = -1;
    std::uint64_t drawnUid_ = 0;
    std::uint64_t drawnVersion_ = 0;
};

}  // namespace qw
