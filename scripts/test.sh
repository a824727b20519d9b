#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Velmora with its tests and runs the whole suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build="$VELMORA_ROOT/build-tests"
configure_and_build "$build"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")

# The rules core again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan="$VELMORA_ROOT/build-asan"
cmake -S "$VELMORA_ROOT" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_BENCH=OFF
cmake --build "$asan" --parallel "$(nproc)" --target velmora_engine_tests
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)" -L engine)

# The server's tests under the same sanitizers: connections, timers and the listener's lifetime.
cmake --build "$asan" --parallel "$(nproc)" --target velmora_server_tests
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)" -L server)

# The server's request reading and routing under libFuzzer for a bounded time.
"$VELMORA_ROOT/fuzz/run.sh" 45

# The local server under load next to nginx (about 25 s). It reports its figures and targets and
# fails only when the server loses or refuses requests; rates depend on the machine.
"$VELMORA_ROOT/bench/server_load.sh" "$build" 10
