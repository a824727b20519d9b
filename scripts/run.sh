#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Velmora and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
configure_and_build "$VELMORA_ROOT/build" -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
exec "$VELMORA_ROOT/build/src/app/velmora" "$@"
