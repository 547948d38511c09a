/*
 * Advances a clip's clock by the world's delta time and keeps a target texture and one sound in
 * step with it. Play, SetTime and OnUpdate end by showing the current frame, which draws only when
 * the frame due or the target has changed. A running sound is not steered: when the clock jumps
 * during playback, it is stopped and started again at the new time.
 */
#include "engine/video/video_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/picture_preloader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace qw {

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    StopSound();
    clip_ = std::move(clip);
    playing_ = false;
    ended_ = false;
    time_ = 0;
    // No frame has index -1, so the next ShowCurrentFrame draws even into an unchanged target.
    drawnFrame_ = -1;
}

void VideoPlayer::Play() {
    if (!clip_) return;
    if (ended_ && !isLooping) time_ = 0;
    ended_ = false;
    if (!playing_) {
        playing_ = true;
        StartSound();
    }
    ShowCurrentFrame();
}

void VideoPlayer::Pause() {
    playing_ = false;
    StopSound();
}

void VideoPlayer::Stop() {
    playing_ = false;
    ended_ = false;
    time_ = 0;
    StopSound();
}

void VideoPlayer::SetTime(double seconds) {
    if (!clip_) return;
    time_ = std::clamp(seconds, 0.0, clip_->duration());
    ended_ = false;
    if (playing_) {
        // StartSound does nothing while sound_ is set, so the old sound must be stopped first.
        StopSound();
        StartSound();
    }
    ShowCurrentFrame();
}

void VideoPlayer::OnShow() {
    if (playing_) StartSound();
}

void VideoPlayer::OnHide() {
    StopSound();
}

void VideoPlayer::OnDestroy() {
    StopSound();
}

void VideoPlayer::OnUpdate() {
    if (!playing_ || !clip_) return;
    time_ += static_cast<double>(world().time().deltaTime);
    const double duration = clip_->duration();
    if (time_ < duration) {
        ShowCurrentFrame();
        return;
    }
    if (isLooping) {
        // Keeps the overshoot: in a 2 s clip, 2.05 goes on from 0.05.
        time_ = std::fmod(time_, duration);
        StopSound();
        StartSound();
    } else {
        time_ = duration;
        playing_ = false;
        ended_ = true;
        StopSound();
    }
    ShowCurrentFrame();
    // Last: a handler may stop the player, change its clip or hide its object.
    loopPointReached.Raise(this);
}

void VideoPlayer::ShowCurrentFrame() {
    if (!clip_ || !targetTexture) return;
    const int index = clip_->FrameAt(time_);
    // The version is compared too, so a target changed by other code gets its frame drawn again.
    if (index == drawnFrame_ && targetTexture->uid == drawnUid_ &&
        targetTexture->version == drawnVersion_)
        return;
    if (clip_->ShowFrame(index, *targetTexture)) {
        drawnFrame_ = index;
        drawnUid_ = targetTexture->uid;
        drawnVersion_ = targetTexture->version;
    }  // else reported by the clip; the target keeps what it showed
    // Asked after the frame due is shown, so the worker is never decoding that one meanwhile.
    clip_->DecodeAhead(index, PicturePreloader::Of(world()), isLooping);
}

void VideoPlayer::StartSound() {
    if (!clip_ || clip_->sound().empty() || sound_ != 0) return;
    // A player started while hidden stays silent until OnShow.
    if (!gameObject().activeInHierarchy()) return;
    Audio* audio = world().service<Audio>();
    if (!audio) return;
    AudioClipPtr sound = audio->Load(clip_->sound());
    sound_ = audio->StartSound(sound, SoundOptions{static_cast<float>(time_), 1, false});
}

void VideoPlayer::StopSound() {
    if (sound_ == 0) return;
    if (Audio* audio = world().service<Audio>()) audio->StopSound(sound_);
    sound_ = 0;
}

}  // namespace qw
