#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of fuzz/ (clang, AddressSanitizer + UBSan).
#
#   fuzz.sh build                     configures and builds the fuzz preset (build/fuzz)
#   fuzz.sh list                      prints the target names
#   fuzz.sh run TARGET SECONDS        fuzzes one target for SECONDS; new inputs collect in
#                                     build/fuzz/corpus/TARGET (seeded from fuzz/corpus/TARGET),
#                                     crashes in build/fuzz/findings/TARGET, the log beside them
#   fuzz.sh ci [SECONDS] [JUNIT]      every target over its committed corpus, then SECONDS
#                                     (default 20) of fuzzing each; one JUnit case per target
#
# Targets run one after the other at the lowest priority: the machine is shared, and one
# fuzzing process at a time is the rule. A crash's input is what to add to fuzz/corpus/TARGET
# once the fault is fixed, so the regression run keeps it fixed.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${ZEVO_FUZZ_BUILD:-$repo/build/fuzz}
corpora=$repo/fuzz/corpus

targets() {
  local f
  for f in "$repo"/fuzz/*_fuzz.cpp; do basename "$f" _fuzz.cpp; done
}

build_all() {
  cmake --preset fuzz -B "$build" >/dev/null && nice cmake --build "$build" -j 2
}

binary() { echo "$build/fuzz/zevo_$1_fuzz"; }

# The options every run shares: no leak of one input into the next goes unnoticed, a hang is a
# finding, and the settings files may be larger than libFuzzer's default 4 KB.
common_options=(-max_len=16384 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1)

# run_target TARGET SECONDS WORK_CORPUS FINDINGS LOG
run_target() {
  local target=$1 seconds=$2 work=$3 findings=$4 log=$5 seeds=$corpora/$1
  mkdir -p "$work" "$findings" "$seeds"
  nice -n 19 "$(binary "$target")" "${common_options[@]}" -max_total_time="$seconds" \
    -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1
}

case ${1:-} in
  build)
    build_all
    ;;
  list)
    targets
    ;;
  run)
    [[ $# -eq 3 ]] || { echo "usage: fuzz.sh run TARGET SECONDS" >&2; exit 2; }
    [[ -x $(binary "$2") ]] || { echo "fuzz.sh: no target $2 (fuzz.sh build first)" >&2; exit 2; }
    log=$build/logs/$2-$(date +%Y%m%d-%H%M%S).log
    mkdir -p "$build/logs"
    echo "fuzz.sh: $2 for $3 s, log $log"
    run_target "$2" "$3" "$build/corpus/$2" "$build/findings/$2" "$log"
    status=$?
    grep -E '^(stat::|#[0-9]+ +DONE)|ERROR|invariant broken|SUMMARY' "$log" | tail -n 12
    exit $status
    ;;
  ci)
    seconds=${2:-20}
    junit=${3:-}
    if ! build_all; then
      echo "fuzz.sh: the fuzz targets did not build"
      exit 1
    fi
    cases=()
    failed=0
    for target in $(targets); do
      scratch=$build/ci/$target
      rm -rf "$scratch"
      t=$SECONDS
      if run_target "$target" "$seconds" "$scratch/corpus" "$scratch/findings" "$scratch/log"; then
        printf 'fuzz %-16s ok     (%ds, %s)\n' "$target" $((SECONDS - t)) \
          "$(grep -o 'stat::number_of_executed_units: [0-9]*' "$scratch/log" | awk '{print $2 " runs"}')"
        cases+=("<testcase classname=\"fuzz\" name=\"$target\" time=\"$((SECONDS - t))\"/>")
      else
        failed=$((failed + 1))
        printf 'fuzz %-16s FAILED (log %s)\n' "$target" "$scratch/log"
        grep -E 'ERROR|invariant broken|expected:|actual:|SUMMARY|Test unit written' \
          "$scratch/log" | head -n 20
        # What the fuzzer said last: a failure without a finding (a leak at exit, the memory
        # limit, a timeout) shows here, where a CI log is all there is to read.
        echo "fuzz $target: the end of its log:"
        tail -n 25 "$scratch/log" | sed 's/^/    /'
        # The input that failed, as bytes, so it can be added to the corpus from the CI log.
        for finding in "$scratch"/findings/*; do
          [[ -f $finding ]] || continue
          echo "fuzz $target: finding $(basename "$finding") (base64):"
          head -c 16384 "$finding" | base64 | sed 's/^/    /'
        done
        cases+=("<testcase classname=\"fuzz\" name=\"$target\" time=\"$((SECONDS - t))\"><failure message=\"crash or broken invariant; see $scratch/log\"/></testcase>")
      fi
    done
    if [[ -n $junit ]]; then
      {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo "<testsuite name=\"fuzz\" tests=\"${#cases[@]}\" failures=\"$failed\">"
        printf '%s\n' "${cases[@]}"
        echo '</testsuite>'
      } >"$junit"
    fi
    [[ $failed -eq 0 ]]
    ;;
  *)
    sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
