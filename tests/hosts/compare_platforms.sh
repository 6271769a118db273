#!/usr/bin/env bash
# Holds the DLL's answers against those of the Linux library: the same texts, and numbers within 1e-9.
# Run from the project's root, with both presets built.
set -euo pipefail

build/linux/print_answers >build/linux/answers.txt
scripts/run-win32 build/windows/print_answers.exe | tr -d '\r' >build/windows/answers.txt

awk -F '[;_]' '
  function abs(x) { return x < 0 ? -x : x }
  function agree(a, b) {
    if (a "" == b "" || (a ~ /^-?nan/ && b ~ /^-?nan/)) return 1
    return a ~ /^[- ]?[0-9.]/ && b ~ /^[- ]?[0-9.]/ && abs(a - b) <= 1e-9 * abs(a) + 1e-12
  }
  NR == FNR { linux[++requests] = $0; next }
  {
    same = split(linux[FNR], expected) == NF
    for (i = 1; same && i <= NF; ++i) same = agree(expected[i], $i)
    if (same) ++passed
    else print "request " FNR ", field " i - 1 ": " expected[i - 1] " on Linux, " $(i - 1) " from the DLL"
  }
  END {
    print "platforms: " passed + 0 " passed, " requests - passed " failed"
    exit !(requests > 0 && passed == requests)
  }' build/linux/answers.txt build/windows/answers.txt
