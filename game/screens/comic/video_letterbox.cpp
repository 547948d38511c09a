/*
 * Fits the clip's rectangle into its parent on show and again on each late update, so a clip that
 * arrives later or a resized parent is picked up by the next pass.
 */
#include "game/screens/comic/video_letterbox.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"

namespace qw::game {

void VideoAspectFit::Fit() {
    VideoPlayer* video = player.get();
    auto* rt = GetComponent<RectTransform>();
    if (!video || !rt || !video->clip()) return;
    const VideoClip& clip = *video->clip();
    if (clip.width() <= 0 || clip.height() <= 0) return;
    const Rect parent = rt->ParentRect();
    if (parent.w <= 0 || parent.h <= 0) return;
    const float aspect = static_cast<float>(clip.width()) / static_cast<float>(clip.height());
    Vec2 size{parent.w, parent.w / aspect};
    // A 9:16 clip in a 900 x 900 parent starts as 900 x 1600, which is too tall, so it becomes
    // 506.25 x 900.
    if (size.y > parent.h) size = {parent.h * aspect, parent.h};
    const Vec2 centre{0.5f, 0.5f};
    // Each value is set only when it differs, as this runs every frame.
    if (rt->anchorMin() != centre || rt->anchorMax() != centre) rt->SetAnchors(centre, centre);
    if (rt->pivot() != centre) rt->SetPivot(centre);
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->anchoredPosition() != Vec2{}) rt->SetAnchoredPosition({});
}

}  // namespace qw::game
