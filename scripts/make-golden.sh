#!/usr/bin/env bash
# Writes the golden exports' manifest: a table of command lines (keys x scale
# types x patterns x option sets), each run once by the given program with
# every export format, and the SHA-256 of each file it wrote (of a PDF, of
# its pages rendered by pdftoppm at 40 dpi, so that its creation date does
# not count). tests/export/GoldenOutputTest.cpp runs the same lines and
# compares. Run it only when an output is meant to change:
#   scripts/make-golden.sh build/src/modora > tests/export/golden/manifest.tsv
set -euo pipefail
modora=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
formats=(png svg pdf mid json kvr musicxml)

options=("--labels|fingers|--all-notes"
         "--left-handed|--labels|intervals|--heading|--print-mode|group-bw"
         "--mode|Dorian|--print-mode|group-color|--group-key|current|--tempo|150|--sound|3"
         "--labels|none|--frets|12|--from|3|--to|9|--print-mode|screen")
for key in C G F# Bb; do
  for scale in "Major" "Natural Minor" "Blues"; do
    for pattern in "CAGED 1" "CAGED 3" "3 per string 2" "Horizontal 1"; do
      for opt in "${options[@]}"; do
        # Modes belong to the Major scale type only.
        [ "$scale" = Major ] || opt=${opt/--mode|Dorian|/}
        line="--key|$key|--scale|$scale|--pattern|$pattern|$opt"
        IFS='|' read -r -a args <<< "$line"
        out="$work/out"
        rm -rf "$out" && mkdir -p "$out"
        exports=()
        for f in "${formats[@]}"; do exports+=(--export "$out/o.$f"); done
        status=0
        "$modora" "${args[@]}" "${exports[@]}" > /dev/null 2> "$out/err" || status=$?
        hashes=""
        for f in "${formats[@]}"; do
          file="$out/o.$f"
          [ -f "$file" ] || continue
          if [ "$f" = pdf ]; then
            h=$(pdftoppm -r 40 "$file" "$out/page" && cat "$out"/page*.ppm | sha256sum | cut -c1-64)
            rm -f "$out"/page*.ppm
          else
            h=$(sha256sum < "$file" | cut -c1-64)
          fi
          hashes+=" $f=$h"
        done
        err=$(head -n 1 "$out/err" | sed "s|$out/||g")
        printf '%s\t%s\t%s\t%s\n' "$line" "$status" "${hashes# }" "$err"
      done
    done
  done
done
