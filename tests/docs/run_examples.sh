#!/usr/bin/env bash
# Runs the examples of the documentation, each from a fresh data folder in a scratch folder of
# its own (where the repository's tests/ and docs/ are at hand):
#   ```script        a headless script, run on the game
#   ```script demo   a headless script, run on the engine's demo scene
#   ```sh            a block whose every command line starts with "quarrelwick " (run with the
#                    built executable); other shell blocks are left alone
# Usage: run_examples.sh EXECUTABLE REPOSITORY [DOC...]   (every docs/*.md by default)
set -uo pipefail
exe="$1"
repo="$2"
shift 2
docs=("$@")
[ ${#docs[@]} -eq 0 ] && docs=("$repo"/docs/*.md)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

failures=0
examples=0
# run_example DOC LINE KIND FILE: KIND is script, script-demo or sh.
run_example() {
    local doc="$1" line="$2" kind="$3" file="$4" dir out status
    examples=$((examples + 1))
    dir="$work/example-$examples"
    mkdir -p "$dir"
    ln -s "$repo/tests" "$dir/tests"
    ln -s "$repo/docs" "$dir/docs"
    case "$kind" in
        script) out="$(cd "$dir" && "$exe" --headless --script "$file" --data-dir data 2>&1)" ;;
        script-demo)
            out="$(cd "$dir" && "$exe" --headless --demo --script "$file" --data-dir data 2>&1)" ;;
        sh) out="$(cd "$dir" && PATH="$(dirname "$exe"):$PATH" bash -e "$file" 2>&1)" ;;
    esac
    status=$?
    if [ $status -ne 0 ]; then
        echo "FAIL ${doc#"$repo"/}:$line: the example exits with $status:"
        echo "$out" | tail -20
        failures=$((failures + 1))
    fi
}

for doc in "${docs[@]}"; do
    # Each block as "LINE KIND" followed by its lines, blocks separated by a line "\f".
    blocks="$work/blocks"
    awk '
        /^```/ {
            if (!open) {
                info = substr($0, 4); gsub(/[ \t]+$/, "", info)
                kind = info == "script" ? "script" : info == "script demo" ? "script-demo" : \
                       info == "sh" ? "sh" : ""
                open = 1; start = NR + 1; body = ""; onlyQuarrelwick = 1; commands = 0
                next
            }
            open = 0
            if (kind == "sh" && !(onlyQuarrelwick && commands)) kind = ""
            if (kind != "") printf "%d %s\n%s\f", start, kind, body
            next
        }
        open {
            body = body $0 "\n"
            if ($0 !~ /^[ \t]*(#.*)?$/) {
                commands++
                if ($0 !~ /^quarrelwick /) onlyQuarrelwick = 0
            }
        }
    ' "$doc" >"$blocks"
    while IFS= read -r -d $'\f' block; do
        [ -z "$block" ] && continue
        header="${block%%$'\n'*}"
        file="$work/example-$((examples + 1)).txt"
        printf '%s\n' "${block#*$'\n'}" >"$file"
        run_example "$doc" "${header%% *}" "${header#* }" "$file"
    done <"$blocks"
done

echo "$examples example(s) run, $failures failed"
[ "$examples" -gt 0 ] && [ "$failures" -eq 0 ]
