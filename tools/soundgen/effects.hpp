#pragma once
// The game's one-shot sound effects. Each starts and ends in silence and peaks below full scale.
#include "tools/soundgen/dsp.hpp"

namespace qw::soundgen {

Buffer Tap(double rate);        // a tap on a picture: a soft wooden tick
Buffer Click(double rate);      // a button press: a round pop
Buffer Switch(double rate);     // a toggle: two small mechanical clicks
Buffer Countdown(double rate);  // one tick of the last seconds: a clock tick
Buffer Find(double rate);       // a difference found: a rising three-note chime
Buffer Wrong(double rate);      // a wrong tap: a low double buzz with a thud
Buffer Hint(double rate);       // the hint magnifier: a rising sparkle
Buffer Cloud(double rate);      // the cloud transition: a wind whoosh
Buffer Coin(double rate);       // a coin arrives: a bright two-tone ding
Buffer Win(double rate);        // the level is won: a short fanfare
Buffer Lose(double rate);       // a life is lost: a falling "wah-wah"
Buffer TimesUp(double rate);    // the level clock ran out: an alarm clock's bell trill
Buffer Life(double rate);       // lives gained: a warm rising chime

}  // namespace qw::soundgen
