#!/usr/bin/env bash
# Builds the request fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# a build folder of its own and runs it for a bounded time: fuzz/run.sh [seconds, default 45].
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

seconds="${1:-45}"
build="$VELMORA_ROOT/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$VELMORA_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" \
    -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build "$build" --target velmora_fuzz_request

# The corpus grows across runs in the build folder; the committed seeds start it.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus" "$build/fuzz-artifacts"
cp -n "$VELMORA_ROOT"/fuzz/corpus/* "$corpus"/

ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/velmora_fuzz_request" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=70000 \
    -dict="$VELMORA_ROOT/fuzz/request.dict" -artifact_prefix="$build/fuzz-artifacts/" \
    -print_final_stats=1 "$corpus"
