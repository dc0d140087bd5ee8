#!/usr/bin/env bash
# Builds the fuzz targets into the sanitized clang build directory build-san/ (scripts/sanitize-configure; the
# normal build/ is not touched), replays each seed corpus in fuzz/corpus/NAME/, then fuzzes each target for
# MINGSHU_FUZZ_SECONDS seconds (default 20). A crash, leak, sanitizer report or timeout fails the script and names the
# reproducer. Arguments: target names to run only those.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${MINGSHU_FUZZ_SECONDS:-20}
build=${MINGSHU_FUZZ_BUILD:-build-san}
start=$SECONDS
# Exit status 2: no clang, so no fuzz targets; any other failure of the configuration fails the step.
status=0
scripts/sanitize-configure "$build" || status=$?
if ((status == 2)); then
    echo "fuzz: fuzz targets skipped"
    exit 0
elif ((status)); then
    exit "$status"
fi
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
# After scripts/sanitize this finds everything built already.
cmake --build "$build" -j"$(nproc)" --target fuzz_all
echo "fuzz: build took $((SECONDS - start)) s"

targets=("$@")
if ((${#targets[@]} == 0)); then
    for dir in fuzz/corpus/*/; do
        targets+=("$(basename "$dir")")
    done
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
findings="$build/fuzz/findings"
mkdir -p "$findings"
# One target: its seed corpus replayed, then fuzzed. Prints one line (and the report's key lines on a finding);
# fails on a finding.
fuzz_one() {
    local name=$1
    local exe="$build/fuzz/${name}_fuzz" corpus="fuzz/corpus/$name"
    if [ ! -x "$exe" ] || [ ! -d "$corpus" ]; then
        echo "fuzz: no target $name (targets: $(ls fuzz/corpus | tr '\n' ' '))"
        return 1
    fi
    local log="$build/fuzz/$name.log"
    # New inputs found while fuzzing go to a scratch corpus, never into the tree.
    local work="$build/fuzz/work/$name"
    rm -rf "$work"
    mkdir -p "$work"
    local t0=$SECONDS
    if ! "$exe" -runs=0 "$corpus" >"$log" 2>&1; then
        echo "fuzz: $name FAILED on its seed corpus; see $log"
        grep -E "Running: |ERROR|SUMMARY" "$log" | head -5 || true
        return 1
    fi
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$findings/$name-" "$work" "$corpus" >"$log" 2>&1; then
        echo "fuzz: $name FAILED; see $log"
        grep -E "ERROR|SUMMARY|Test unit written to" "$log" | head -5 || true
        return 1
    fi
    echo "fuzz: $name ok ($(grep -Eo '#[0-9]+' "$log" | tail -1 | tr -d '#') runs, $((SECONDS - t0)) s)"
}
# Each fuzzer is one process: as many run side by side as there are cores (MINGSHU_FUZZ_JOBS), each for its own
# full time. A target's outcome is its line in a result file, printed in order at the end.
jobs_max=${MINGSHU_FUZZ_JOBS:-$(nproc)}
for name in "${targets[@]}"; do
    while (($(jobs -pr | wc -l) >= jobs_max)); do
        wait -n || true
    done
    fuzz_one "$name" >"$build/fuzz/$name.result" 2>&1 &
done
wait
failed=()
for name in "${targets[@]}"; do
    cat "$build/fuzz/$name.result"
    grep -q "^fuzz: $name ok " "$build/fuzz/$name.result" || failed+=("$name")
done
echo "fuzz: done in $((SECONDS - start)) s"
if ((${#failed[@]})); then
    echo "fuzz: findings in ${failed[*]}; reproduce with $build/fuzz/NAME_fuzz FILE (files in $findings)"
    exit 1
fi
