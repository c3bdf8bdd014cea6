#!/usr/bin/env bash
# A proof step fails when a pattern of its test filter selects no test, and runs the tests
# otherwise; the patterns after '-' deselect and need not match.
# Usage: gtest_step_test.sh SOURCE_DIR KORVALEN_TESTS_EXECUTABLE
set -euo pipefail
. "$1/scripts/gtest-step.sh"
tests=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

said=$(run_tests "$tests" 'ConsoleReply.Version*' 2>&1) || fail "a matching filter failed: $said"
grep -q '1 test' <<<"$said" || fail "the step did not run the test: $said"
run_tests "$tests" 'ConsoleReply.Help*:ConsoleReply.Version*-ConsoleReply.Help*:NoSuch.*' \
    >/dev/null || fail "a deselecting pattern that matches nothing failed the step"
for filter in 'NoSuchSuite.*' 'ConsoleReply.Version*:NoSuchSuite.*'; do
    if said=$(run_tests "$tests" "$filter" 2>&1); then
        fail "the filter $filter passed: $said"
    fi
    grep -qF "no test of $tests matches NoSuchSuite.*" <<<"$said" || fail "for $filter: $said"
done
echo "proof steps fail on a pattern that selects no test: ok"
