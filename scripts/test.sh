#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Velmora with its tests and runs the whole suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build="$VELMORA_ROOT/build-tests"
configure_and_build "$build"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer: the rules core, the
# server, the flow, the panel and every window (with longer time limits). The tests that need an X
# server or a browser ran above.
asan="$VELMORA_ROOT/build-asan"
cmake -S "$VELMORA_ROOT" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_BENCH=OFF
cmake --build "$asan" --parallel "$(nproc)"
# LeakSanitizer's exit-time scan, stopping every thread of a loaded machine, now and then dies
# itself ("Tracer caught signal 11") after all the checks passed: a test that fails is run once
# more, and a real finding fails both times.
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$VELMORA_ROOT/tests/support/lsan.supp" \
    ctest --output-on-failure --parallel "$(nproc)" -LE "x11|web" --repeat until-pass:2)

# The server's request reading and routing under libFuzzer for a bounded time.
"$VELMORA_ROOT/fuzz/run.sh" 45

# The local server under load next to nginx (about 25 s). It reports its figures and targets and
# fails only when the server loses or refuses requests; rates depend on the machine.
"$VELMORA_ROOT/bench/server_load.sh" "$build" 10
