#!/usr/bin/env bash
# Installs what is missing, builds the test build (sanitizers on) and runs every test.
# GTEST_SHUFFLE=1 ./test.sh runs each test program's cases in a random order; each program prints
# its seed, and GTEST_RANDOM_SEED=<seed> with the program's name (./test.sh -R <name>) repeats it.
set -euo pipefail
cd "$(dirname "$0")"
# The run's own length, printed last whether the tests pass or not; the exit code stays the failing
# step's (ctest's, when tests fail).
started=$SECONDS
trap 'code=$?; elapsed=$((SECONDS - started)); echo "test.sh took $((elapsed / 60)) min $((elapsed % 60)) s"; exit $code' EXIT
scripts/install-deps.sh
scripts/check-layering.sh
build=build/test
# The test build is compiled by clang with precompiled Qt and GoogleTest headers: a quarter of the
# processor time GCC takes for it (cmake/SuiteHelpers.cmake). A build folder made by another
# compiler is made afresh, since CMake keeps the compiler it first found.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
compiler=()
[ -f "$build/CMakeCache.txt" ] || compiler=(-DCMAKE_CXX_COMPILER=clang++)
# Each test program's files compiled sixteen to a unit (SUITE_UNITY, cmake/SuiteHelpers.cmake): a
# cold build in two fifths less processor time.
cmake -S . -B "$build" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_PCH=ON -DSUITE_TESTS=ON -DSUITE_UNITY=ON
cmake --build "$build" --parallel "$(nproc)"
# A quarantine of 64 MB instead of the checker's 256 MB: freed memory is reused sooner, so the
# window tests, which build and drop whole journals and tapes, touch far fewer fresh pages (a
# third less processor time in the journal's window tests); a use after free is still caught
# while the freed memory is among the last 64 MB freed.
export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64
# Two entries a core: window tests wait on the clock in places (a question's quarter second, a held
# key's repeats, a timer), and with one entry a core, on two cores, a seventh of the run's time was
# a core standing idle.
ctest --test-dir "$build" --output-on-failure --parallel "$(( $(nproc) * 2 ))" --timeout 600 "$@"
