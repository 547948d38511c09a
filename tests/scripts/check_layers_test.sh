#!/usr/bin/env bash
# scripts/check-layers on small trees: each include that crosses a layer is refused by name, and a
# tree that keeps to its layers passes.
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=LINE...: a fresh tree with one include line in each file.
tree() {
    local dir="$work/$1"
    shift
    mkdir -p "$dir"
    for entry in "$@"; do
        mkdir -p "$dir/$(dirname "${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >"$dir/${entry%%=*}"
    done
    echo "$dir"
}

# expect_refused NAME "message part" FILE=LINE...
expect_refused() {
    local name="$1" want="$2"
    shift 2
    local dir out
    dir="$(tree "$name" "$@")"
    if out="$(bash "$checker" "$dir" 2>&1)"; then
        echo "FAIL $name: passed, expected a refusal"
        failures=$((failures + 1))
    elif ! grep -qF -- "$want" <<<"$out"; then
        echo "FAIL $name: expected '$want' in:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

expect_refused engine_game "engine/ui/a.cpp:1: the engine includes the game" \
    'engine/ui/a.cpp=#include "game/level/level.hpp"'
expect_refused engine_platform "engine/core/a.hpp:1: the engine includes" \
    'engine/core/a.hpp=#include "platform/host/engine_host.hpp"'
expect_refused engine_sdk "engine/a.cpp:1: the engine includes" 'engine/a.cpp=#include "sdk/ads/ads.hpp"'
expect_refused engine_test_game "tests/engine/ui/a_test.cpp:1: the engine includes" \
    'tests/engine/ui/a_test.cpp=#include "game/app/game_mgr.hpp"'
expect_refused sdk_game "sdk/ads/a.cpp:1: the outside services include" \
    'sdk/ads/a.cpp=#include "game/ads/ad_manager.hpp"'
expect_refused game_platform "game/app/a.cpp:1: the game includes the platform" \
    'game/app/a.cpp=  #  include "platform/headless/headless_app.hpp"'
expect_refused game_sdl "game/level/a.cpp:1: SDL outside" 'game/level/a.cpp=#include <SDL2/SDL.h>'
expect_refused engine_sdl "engine/render/a.cpp:1: SDL outside" 'engine/render/a.cpp=#include <SDL_mixer.h>'
expect_refused test_sdl "tests/engine/assets/a_test.cpp:1: SDL outside" \
    'tests/engine/assets/a_test.cpp=#include <SDL2/SDL_image.h>'

ok="$(tree clean \
    'engine/sdl/a.cpp=#include <SDL2/SDL.h>' \
    'engine/ui/a.cpp=#include "engine/core/log.hpp"' \
    'platform/sdl/a.cpp=#include <SDL.h>' \
    'game/app/a.cpp=#include "engine/ui/text.hpp"' \
    'sdk/ads/a.cpp=#include "engine/core/event.hpp"' \
    'tests/engine/sdl/a_test.cpp=#include <SDL2/SDL_mixer.h>' \
    'tests/platform/a_test.cpp=#include <SDL2/SDL.h>' \
    'tests/tools/soundgen/a_test.cpp=#include <SDL_mixer.h>' \
    'engine/core/a.hpp=// the game/ folder is above; #include "game/x.hpp" in a comment is no include')"
if ! out="$(bash "$checker" "$ok" 2>&1)"; then
    echo "FAIL clean tree refused:"
    echo "$out"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "check-layers: every case as expected"
exit $((failures > 0))
