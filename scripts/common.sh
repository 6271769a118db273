# What the scripts share. Sourcing it makes the project's root the working folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

are_installed() { [[ $(dpkg-query -W -f '${db:Status-Abbrev}\n' "$@" 2>/dev/null | grep -c '^ii') == "$#" ]]; }

# Installs those of the Debian packages that are missing, and the tools that every build needs.
need_packages() {
  set -- g++ cmake ninja-build "$@"
  are_installed "$@" && return
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
} >&2

# Builds a preset, or some targets of it, and speaks only when that fails.
build() {
  local preset=$1 log
  shift
  log=$({ cmake --preset "$preset" && cmake --build --preset "$preset" ${1:+--target "$@"}; } 2>&1) && return
  grep -v '^\[[0-9]*/' <<<"$log" >&2
  return 1
}
