#!/usr/bin/env bash
# Builds the program and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen
# Amount texts must not depend on the desktop's locale: give the tests an
# Italian one (decimal comma) to prove it, built beside the build when the
# system has none.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  mkdir -p "$build/locale"
  if [ -d "$build/locale/it_IT.UTF-8" ] || localedef -i it_IT -f UTF-8 "$build/locale/it_IT.UTF-8" 2>/dev/null; then
    export LOCPATH="$(cd "$build/locale" && pwd)"
  fi
fi
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
rm -rf "$runtime"
exit $status
