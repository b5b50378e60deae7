# ./check fuzz: every fuzz target from its committed seeds. Sourced by ./check after tools/common.sh.

readonly FUZZ_BUILD=build-fuzz
# At most this many fuzzers at once, each on one core.
FUZZ_JOBS=${FUZZ_JOBS:-3}

build_fuzzers() {
    step "Building the fuzz targets"
    CC=clang-16 CXX=clang++-16 configure "$FUZZ_BUILD" -DOZM_FUZZ=ON -DOZM_TESTS=OFF
    cmake --build "$FUZZ_BUILD" --target fuzzers
}

# fuzz_target NAME SECONDS: grows build-fuzz/corpus/NAME from fuzz/seeds/NAME. A fault is kept in
# build-fuzz/findings/NAME/ and fails the run.
fuzz_target() {
    local name=$1 seconds=$2
    local corpus=$FUZZ_BUILD/corpus/$name findings=$FUZZ_BUILD/findings/$name/
    mkdir -p "$corpus" "$findings"
    "$FUZZ_BUILD/fuzz-$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings" "$corpus" "fuzz/seeds/$name" >"$FUZZ_BUILD/logs/$name.log" 2>&1
}

# Prints a target's executions and the coverage that it reached, or how it failed.
fuzz_summary() {
    local name=$1 log=$FUZZ_BUILD/logs/$1.log
    local runs coverage
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    if [[ -n $runs ]]; then
        printf '%-12s %10s runs  %s\n' "$name" "$runs" "$coverage"
    else
        printf '%-12s FAILED, see %s:\n' "$name" "$log"
        grep -E 'ERROR|SUMMARY|^    #[0-9]' "$log" | head -20
        return 1
    fi
}

run_fuzzers() {
    local seconds=$1 name names=() failed=0
    mkdir -p "$FUZZ_BUILD/logs"
    for name in fuzz/seeds/*/; do names+=("$(basename "$name")"); done
    step "Fuzzing ${names[*]} for ${seconds} s each"
    export -f fuzz_target
    export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
    export FUZZ_BUILD LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"
    printf '%s\n' "${names[@]}" | xargs -P "$FUZZ_JOBS" -I{} bash -c "fuzz_target {} $seconds" || true
    for name in "${names[@]}"; do fuzz_summary "$name" || failed=1; done
    return "$failed"
}
