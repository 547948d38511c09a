#pragma once
// The comic video that some levels have before them. PreloadComic reads a level's clip and
// decodes its first frames well before (while the boot card is up, behind a won level), so
// that ReadyComic has it at hand. ReadyComic prepares a level's comic in advance: the screen
// comes up at opacity 0 and the clip plays unseen. ShowComic restarts it
// visibly from its first frame on a cleared picture; the comic ends 0.5 s after the clip's
// end or when the player skips it, and the end callback runs once. Without a prepared comic
// ShowComic runs its callback at once.
//
// The video player's clip is the comic's state: a clip is set from ReadyComic until the comic
// ends or is skipped.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/callback.hpp"
#include "engine/core/task.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
class CanvasGroup;
class RawImage;
struct Texture;
class VideoPlayer;
class World;
}  // namespace qw

namespace qw::game {

class UIComicPanel : public BasePanel {
  public:
    // Seconds between the clip's end and the end of the comic.
    static constexpr float kCloseDelay = 0.5f;

    CanvasGroup* group = nullptr;  // opacity of the whole screen: 0 unseen, 1 visible
    VideoPlayer* vPlayer = nullptr;
    Button* buttonSkip = nullptr;
    RawImage* rawImageVideo = nullptr;  // shows the player's target texture
    WeakCallback<> onEndCallback;

    // The resource path of a level's comic: "book/chapter{0}/comic/{1}".
    static std::string ComicPath(int chId, int lvId);

    // Reads the clip of that level's comic, if there is one, and has its first frames decoded
    // on a worker, for the ReadyComic that will start it. Nothing is shown or reported; whether
    // the level lists a comic is left to ReadyComic (the book may not be loaded yet).
    static void PreloadComic(World& world, int chId, int lvId);
    // Prepares the comic of that level, if it has one, without showing it.
    void ReadyComic(int chId, int lvId);
    // Plays the prepared comic visibly; onEnd runs when it ends or is skipped, or at once
    // when no comic is prepared.
    void ShowComic(std::function<void()> onEnd);
    // The same with a callback that is dropped once owner is gone.
    void ShowComic(const Object* owner, std::function<void()> onEnd);
    // The skip button, and the end of every comic: stops the clip, hides the screen and runs
    // the end callback. Does nothing without a clip, so no comic ends twice.
    void ButtonSkipOnClick();

  protected:
    void OnCreate() override;

  private:
    void PlayComic(WeakCallback<> onEnd);
    void OnVideoEnd(VideoPlayer* player);
    Task WaitClose(std::uint64_t run);
    void ClearOutRenderTexture(Texture& renderTexture);

    // Changes with every start and end of a clip: a close that was waiting for an earlier
    // run of the comic lets a later one be.
    std::uint64_t run_ = 0;
};

}  // namespace qw::game
