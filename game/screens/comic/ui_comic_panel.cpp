/*
 * Takes a comic through three steps: PreloadComic requests the clip, ReadyComic starts it unseen
 * at alpha 0, and ShowComic rewinds it and makes it visible. The end of the clip and the skip
 * button both lead to ButtonSkipOnClick, which drops the clip, hides the panel and runs the
 * callback. Whether the player holds a clip serves as the state: without one there is nothing to
 * show or close.
 */
#include "game/screens/comic/ui_comic_panel.hpp"

#include <memory>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/video/clip_preloader.hpp"
#include "engine/video/render_texture.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/content/book_info.hpp"
#include "game/content/game_data.hpp"

namespace qw::game {

std::string UIComicPanel::ComicPath(int chId, int lvId) {
    // Chapter 2, level 5 gives "book/chapter2/comic/5". Preload and Take both use this path, so
    // they name the same clip.
    return "book/chapter" + std::to_string(chId) + "/comic/" + std::to_string(lvId);
}

void UIComicPanel::OnCreate() {
    if (vPlayer) vPlayer->loopPointReached.Add(this, &UIComicPanel::OnVideoEnd);
    if (buttonSkip) buttonSkip->onClick.Add(this, &UIComicPanel::ButtonSkipOnClick);
}

void UIComicPanel::PreloadComic(World& world, int chId, int lvId) {
    ClipPreloader::Of(world).Preload(ComicPath(chId, lvId));
}

void UIComicPanel::ReadyComic(int chId, int lvId) {
    ClipPreloader& preloaded = ClipPreloader::Of(gameObject().world());
    ChapterInfo* chapter = GameData::Ins->Book->GetChapterById(chId);
    if (!chapter->HasComic(lvId)) {
        preloaded.Release();
        return;
    }
    std::shared_ptr<VideoClip> clip = preloaded.Take(ComicPath(chId, lvId));
    if (!clip) {
        // With the player left empty, the next PlayComic runs its callback at once instead of
        // waiting for a video.
        vPlayer->SetClip(nullptr);
        return;
    }
    BasePanel::Show();
    group->alpha = 0;
    vPlayer->SetClip(std::move(clip));
    vPlayer->Play();
    ++run_;
}

void UIComicPanel::ShowComic(std::function<void()> onEnd) {
    PlayComic(WeakCallback<>(std::move(onEnd)));
}

void UIComicPanel::ShowComic(const Object* owner, std::function<void()> onEnd) {
    PlayComic(WeakCallback<>(owner, std::move(onEnd)));
}

void UIComicPanel::PlayComic(WeakCallback<> onEnd) {
    if (!vPlayer->clip()) {
        onEnd();
        return;
    }
    onEndCallback = std::move(onEnd);
    BasePanel::Show();  // a prepared comic is shown already; hidden, it would never end
    // Clears the frame left from the unseen playback before the alpha below makes the texture
    // visible.
    if (vPlayer->targetTexture) ClearOutRenderTexture(*vPlayer->targetTexture);
    vPlayer->SetTime(0);
    vPlayer->Play();
    group->alpha = 1;
    ++run_;
}

void UIComicPanel::OnVideoEnd(VideoPlayer*) {
    StartCoroutine(WaitClose(run_));
}

Task UIComicPanel::WaitClose(std::uint64_t run) {
    co_await WaitSeconds(kCloseDelay);
    // run_ changes with each start and close. A wait begun in run 4 does nothing once run_ is 5,
    // so it cannot close a comic started during the delay.
    if (run == run_) ButtonSkipOnClick();
}

void UIComicPanel::ButtonSkipOnClick() {
    // A closed comic has no clip, so a second tap does not run the callback again.
    if (!vPlayer->clip()) return;
    vPlayer->Stop();
    vPlayer->SetClip(nullptr);
    ++run_;
    Hide();
    // Taken out before it runs: the callback may prepare and show the next comic.
    WeakCallback<> callback = std::move(onEndCallback);
    onEndCallback.Reset();
    callback();
}

void UIComicPanel::ClearOutRenderTexture(Texture& renderTexture) {
    ClearRenderTexture(renderTexture, Color::Clear());
}

}  // namespace qw::game
