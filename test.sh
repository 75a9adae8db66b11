#!/usr/bin/env bash
# Installs what is missing, builds the test build (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/check-layering.sh
# Test programs start a QApplication, also when the build lists their tests.
export QT_QPA_PLATFORM=offscreen
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
