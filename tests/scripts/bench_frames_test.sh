#!/usr/bin/env bash
# scripts/bench-frames plays a headless script with a frame log and prints its table; and it
# tabulates logs already written, with the step and draw of each phase and the slowest frames.
# Run on this build's executable with a short script.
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

# The split: each phase's step and draw, and the slowest frames by the table's figure, named
# by run, frame number and phase as the phase table names it.
printf 'frame\tms\tcpuMs\tdrawn\tphase\tstepCpuMs\tdrawCpuMs\n%s\n%s\n%s\n%s\n' \
    $'1\t10\t1\t1\ta\t0.5\t0.5' $'2\t20\t2\t1\ta\t1.5\t0.5' $'3\t5\t3\t1\tb\t1\t2' \
    $'4\t30\t4\t0\ta\t4\t0' >"$work/split.tsv"
split="$("$repo/scripts/bench-frames" --table "$work/split.tsv" --split --worst 2)"
echo "$split"
expected='| phase | frames | step p50 | step p99 | step worst | draw p50 | draw p99 | draw worst |
|---|---:|---:|---:|---:|---:|---:|---:|
| a | 2 | 1.50 | 1.50 | 1.50 | 0.50 | 0.50 | 0.50 |
| b | 1 | 1.00 | 1.00 | 1.00 | 2.00 | 2.00 | 2.00 |
| a #2 | 1 | 4.00 | 4.00 | 4.00 | 0.00 | 0.00 | 0.00 |
| all | 4 | 1.50 | 4.00 | 4.00 | 0.50 | 2.00 | 2.00 |'
grep -qxF -- "$(head -1 <<<"$expected")" <<<"$split" || fail "no split table"
[ "$(grep -A5 -xF -- "$(head -1 <<<"$expected")" <<<"$split")" = "$expected" ] ||
    fail "the split table differs"
worst='| run | frame | phase | ms | step ms | draw ms | drawn |
|---:|---:|---|---:|---:|---:|---:|
| 1 | 4 | a #2 | 30.00 | 4.00 | 0.00 | 0 |
| 1 | 2 | a | 20.00 | 1.50 | 0.50 | 1 |'
[ "$(tail -4 <<<"$split")" = "$worst" ] || fail "the slowest frames differ"
# Ranked by processor time with --cpu, over two logs told apart by their run.
cpu_worst="$("$repo/scripts/bench-frames" --table "$work/split.tsv" "$work/split.tsv" --split \
    --worst 3 --cpu | tail -3)"
[ "$cpu_worst" = '| 1 | 4 | a #2 | 4.00 | 4.00 | 0.00 | 0 |
| 2 | 4 | a #2 | 4.00 | 4.00 | 0.00 | 0 |
| 1 | 3 | b | 3.00 | 1.00 | 2.00 | 1 |' ] || fail "--cpu --split does not rank by cpuMs"
# A log without the step and draw has no split to show.
if "$repo/scripts/bench-frames" --table "$work/hand.tsv" --split 2>"$work/err"; then
    fail "a log without stepCpuMs and drawCpuMs was split"
fi
grep -q 'no stepCpuMs and drawCpuMs columns' "$work/err" || fail "no reason for the unsplit log"
# The executable's own log carries the split.
"$repo/scripts/bench-frames" --table "$work/logs/frames-1.tsv" --split >/dev/null ||
    fail "the executable's log has no split"

printf 'not a log\n' >"$work/bad.tsv"
if "$repo/scripts/bench-frames" --table "$work/bad.tsv" 2>"$work/err"; then
    fail "a file that is no frame log was taken"
fi
grep -q 'not a frame log' "$work/err" || fail "no reason for the bad log"
echo "bench-frames: ok"
