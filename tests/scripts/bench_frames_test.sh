#!/usr/bin/env bash
# scripts/bench-frames plays a headless script with a frame log and prints its table; and it
# tabulates logs already written. Run on this build's executable with a short script.
# Usage: bench_frames_test.sh BUILD_DIR REPOSITORY
set -euo pipefail
build="$1"
repo="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() {
    echo "FAIL: $*"
    exit 1
}

printf 'seconds 1\n' >"$work/short.txt"
out="$("$repo/scripts/bench-frames" --build "$build" --script "$work/short.txt" --runs 2 \
    --keep "$work/logs")"
echo "$out"
grep -q '^| phase | frames | p50 ms | p99 ms | worst ms | over 16.7 ms |$' <<<"$out" ||
    fail "no table header"
# One second at 60 frames a second, twice: the boot card's frames and all of them.
grep -Eq '^\| boot \| 120 \| [0-9.]+ \| [0-9.]+ \| [0-9.]+ \| [0-9]+ \|$' <<<"$out" ||
    fail "no boot row of 120 frames"
grep -Eq '^\| all \| 120 \|' <<<"$out" || fail "no all row"

# A log written by hand: phases in order, a phase seen again numbered, the budget counted.
printf 'frame\tms\tcpuMs\tdrawn\tphase\n1\t10\t1\t1\ta\n2\t20\t2\t1\ta\n3\t5\t3\t1\tb\n4\t30\t4\t0\ta\n' \
    >"$work/hand.tsv"
table="$("$repo/scripts/bench-frames" --table "$work/hand.tsv")"
echo "$table"
expected='| phase | frames | p50 ms | p99 ms | worst ms | over 16.7 ms |
|---|---:|---:|---:|---:|---:|
| a | 2 | 20.00 | 20.00 | 20.00 | 1 |
| b | 1 | 5.00 | 5.00 | 5.00 | 0 |
| a #2 | 1 | 30.00 | 30.00 | 30.00 | 1 |
| all | 4 | 20.00 | 30.00 | 30.00 | 2 |'
[ "$table" = "$expected" ] || fail "the hand-written log's table differs"
cpu="$("$repo/scripts/bench-frames" --table "$work/hand.tsv" --cpu)"
grep -q '^| a #2 | 1 | 4.00 | 4.00 | 4.00 | 0 |$' <<<"$cpu" || fail "--cpu does not read cpuMs"

printf 'not a log\n' >"$work/bad.tsv"
if "$repo/scripts/bench-frames" --table "$work/bad.tsv" 2>"$work/err"; then
    fail "a file that is no frame log was taken"
fi
grep -q 'not a frame log' "$work/err" || fail "no reason for the bad log"
echo "bench-frames: ok"
