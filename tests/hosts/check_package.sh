#!/usr/bin/env bash
# Installs both libraries, builds the example against each package, and expects the output that the README shows.
# Run from the project's root, with both presets built.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_example PRESET [CMAKE OPTION...]
build_example() {
  local prefix=$work/$1
  cmake --install "build/$1" --prefix "$prefix"
  cmake -G Ninja -S examples -B "$prefix/example" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$prefix/bin" "${@:2}"
  cmake --build "$prefix/example"
} >/dev/null

build_example linux
build_example windows --toolchain "$PWD/cmake/mingw32.cmake"
sed -n '/^\$ scripts\/example/,/^```/{//!p}' README.md >"$work/shown"
"$work/linux/bin/example" | diff "$work/shown" -
scripts/run-win32 "$work/windows/bin/example.exe" | tr -d '\r' | diff "$work/shown" -
echo "package: 2 passed, 0 failed"
