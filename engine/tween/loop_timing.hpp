#pragma once
// Where a tween stands in its loops at a given time. Advancing a tween's clock and applying
// a position are separate steps: the clock gives a LoopPoint, the tween applies its Progress.
#include "engine/tween/ease.hpp"

namespace qw {

class AnimationCurve;

enum class LoopType {
    Restart,      // each loop jumps back to the start
    Yoyo,         // every other loop plays backwards, the ease mirrored in time
    Incremental,  // each loop adds the change again on top of the last
};

// Endless loops.
inline constexpr int kEndless = -1;

struct LoopPoint {
    int loop = 0;           // 0-based loop index
    float t = 0;            // linear position in that loop, 0..1
    bool finished = false;  // the last loop has reached its end
};

// The loop point after `time` seconds of play (delay excluded) of a tween whose loops each
// last `duration` seconds; `loops` is the loop count or kEndless. A loop boundary belongs to
// the next loop (time 2.0 with duration 1 is loop 2 at t 0); the end of the last loop is
// that loop at t 1. A zero duration is finished at once.
LoopPoint LocateLoop(double time, float duration, int loops);

// What a tween applies at a loop point.
struct Progress {
    int loop = 0;     // the loop index
    int cycles = 0;   // whole changes added by earlier loops (Incremental), else 0
    float t = 0;      // linear position, mirrored on the backward loops of a Yoyo
    float eased = 0;  // t through the ease (or the custom curve)
};

Progress ProgressAt(const LoopPoint& point, LoopType type, Ease ease,
                    const AnimationCurve* curve = nullptr);

}  // namespace qw
