#!/usr/bin/env bash
# Builds and runs every test: the GoogleTest suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the benchmarks (without running them), then runs each
# libFuzzer target for a bounded time from its seeds.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
source "$ROOT/scripts/common.sh"
FUZZ_SECONDS="${FUZZ_SECONDS:-30}"
FUZZ_TOTAL_SECONDS="${FUZZ_TOTAL_SECONDS:-120}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

python3 "$ROOT/scripts/check_headers.py"
python3 "$ROOT/scripts/check_wiring.py"

cmake -S "$ROOT" -B "$ROOT/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCLIENT_SANITIZE=ON >/dev/null
cmake --build "$ROOT/build/test" -j "$JOBS"
# A failed test runs once more and fails the run only if it fails again: the main job's
# multi-process matches (several sanitized clients meeting in one room within a time limit)
# can miss each other on a loaded machine.
ctest --test-dir "$ROOT/build/test" --output-on-failure -j "$JOBS" --repeat until-pass:2

# The benchmarks are run by hand, not here; building them keeps them from breaking unseen.
cmake -S "$ROOT" -B "$ROOT/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_BENCH=ON \
  -DCLIENT_TESTS=OFF >/dev/null
cmake --build "$ROOT/build/bench" -j "$JOBS" --target client_bench

# Fuzz targets: built with clang (only the libraries they fuzz: the target `fuzz`), each run
# from a copy of its committed seed corpus so the run never rewrites the repository. JOBS
# targets run side by side; each runs FUZZ_SECONDS, cut so that all of them together take
# about FUZZ_TOTAL_SECONDS however many targets there are (never below 5 s each).
if compgen -G "$ROOT/fuzz/*/corpus" >/dev/null; then
  # No precompiled header here: clang's records the absolute paths of its inputs, so in a
  # fresh clone nothing built on it would come out of the cache.
  CXX=clang++-14 cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCLIENT_FUZZ=ON -DCLIENT_PCH=OFF >/dev/null
  cmake --build "$ROOT/build/fuzz" -j "$JOBS" --target fuzz
  corpora=("$ROOT"/fuzz/*/corpus)
  rounds=$(( (${#corpora[@]} + JOBS - 1) / JOBS ))
  seconds=$(( FUZZ_TOTAL_SECONDS / rounds ))
  (( seconds > FUZZ_SECONDS )) && seconds=$FUZZ_SECONDS
  (( seconds < 5 )) && seconds=5
  echo "fuzz: ${#corpora[@]} targets, $JOBS at a time, ${seconds} s each"
  fuzz_one() {
    local corpus="$1" name work log
    name="$(basename "$(dirname "$corpus")")"
    work="$ROOT/build/fuzz/corpus-$name"
    log="$ROOT/build/fuzz/fuzz-$name.log"
    rm -rf "$work" && mkdir -p "$work"
    if (cd "$ROOT/build/fuzz" && "./fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 "$work" "$corpus" >"$log" 2>&1); then
      echo "fuzz $name: ok"
    else
      echo "fuzz $name: FAILED"; tail -50 "$log"; return 1
    fi
  }
  status=0
  running=0
  for corpus in "${corpora[@]}"; do
    if (( running >= JOBS )); then
      wait -n || status=1
      running=$((running - 1))
    fi
    fuzz_one "$corpus" &
    running=$((running + 1))
  done
  while (( running > 0 )); do
    wait -n || status=1
    running=$((running - 1))
  done
  exit $status
fi
