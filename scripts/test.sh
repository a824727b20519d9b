#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Velmora with its tests and runs the whole suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# One build under AddressSanitizer and UndefinedBehaviorSanitizer runs every test: the rules core,
# the server, the flow, the panel, every window, the tests on an X server and the pages in the
# browser (with longer time limits). Line tables are enough for the sanitizers' reports; light
# optimisation (-O1) runs the drawing tests in about 60 % of the time for a tenth more compiling;
# mold links the test programs several times faster than the default linker.
asan="$VELMORA_ROOT/build-asan"
cmake -S "$VELMORA_ROOT" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold -DVELMORA_SANITIZE=ON
cmake --build "$asan" --parallel "$(nproc)"
# LeakSanitizer's exit-time scan, stopping every thread of a loaded machine, now and then dies
# itself ("Tracer caught signal 11") after all the checks passed: a test that fails is run once
# more, and a real finding fails both times.
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$VELMORA_ROOT/tests/support/lsan.supp" \
    ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2)

# An optimised build of the server, its tests and the load benchmark's host. The server tests run
# once more there: what a crowd of slow readers costs in memory can only be measured without the
# sanitizers, which keep freed memory aside.
plain="$VELMORA_ROOT/build-plain"
configure "$plain" -DVELMORA_BUILD_BENCH=ON
cmake --build "$plain" --parallel "$(nproc)" --target velmora_server_tests velmora_server_bench_host
(cd "$plain" && ctest --output-on-failure --parallel "$(nproc)" -L server)

# The server's request reading and routing under libFuzzer for a bounded time.
"$VELMORA_ROOT/fuzz/run.sh" 45

# The local server under load next to nginx (about 25 s). It reports its figures and targets and
# fails only when the server loses or refuses requests; rates depend on the machine.
"$VELMORA_ROOT/bench/server_load.sh" "$plain" 10
