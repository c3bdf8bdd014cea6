# Sourced by the proof scripts. run_tests BINARY FILTER [ARGUMENT...] runs the GoogleTest tests
# of BINARY that FILTER selects, and fails, naming it, when one of FILTER's patterns selects no
# test: a test renamed or removed would otherwise drop out of the proof while the step passes.
run_tests() {
    local binary=$1 filter=$2 pattern listed
    shift 2
    local patterns
    # The patterns before the first '-', which starts the ones that deselect.
    IFS=: read -r -a patterns <<<"${filter%%-*}"
    for pattern in "${patterns[@]}"; do
        listed=$("$binary" --gtest_list_tests --gtest_filter="$pattern") || {
            echo "FAIL: $binary cannot list its tests" >&2
            return 1
        }
        if ! grep -q '^  ' <<<"$listed"; then
            echo "FAIL: no test of $binary matches $pattern" >&2
            return 1
        fi
    done
    "$binary" --gtest_filter="$filter" "$@"
}
