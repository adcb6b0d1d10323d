#!/usr/bin/env bash
# A long run of one fuzz target, as before a release:
#   scripts/fuzz-campaign.sh TARGET [SECONDS [WORKERS]]
# fuzzes from a copy of the target's committed corpus for SECONDS (1800) in WORKERS processes (1) with the options
# CTest gives it, prints each process's executions, and merges the inputs that add coverage into the committed
# corpus, for review and commit. The target comes from build-fuzz/, as ./test --fuzz builds it; ASAN_OPTIONS and
# UBSAN_OPTIONS from the environment reach it. Everything else it writes goes to build-fuzz/campaign/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz-campaign.sh TARGET [SECONDS [WORKERS]]}
seconds=${2:-1800}
workers=${3:-1}
[ -d build-fuzz ] || { echo "no build-fuzz/: run ./test --fuzz first" >&2; exit 2; }
cmake --build build-fuzz --target "$target"

# The command CTest runs for the target: the program, its options, the corpus it grows and the committed one.
mapfile -t command < <(ctest --test-dir build-fuzz --show-only=json-v1 | python3 -c '
import json, sys
name = "fuzz." + sys.argv[1]
for test in json.load(sys.stdin)["tests"]:
    if test["name"] == name:
        print("\n".join(test["command"]))
        break
else:
    sys.exit(name + " is no test of build-fuzz/")
' "$target")
program=${command[0]}
committed=${command[-1]}
options=()
for option in "${command[@]:1:${#command[@]}-3}"; do
  case "$option" in
    -max_total_time=* | -artifact_prefix=*) ;;
    *) options+=("$option") ;;
  esac
done

out=$PWD/build-fuzz/campaign/$target
rm -rf "$out"
mkdir -p "$out/corpus" "$out/artifacts"
cp "$committed"/* "$out/corpus/"
run=("$program" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" -artifact_prefix="$out/artifacts/")
[ "$workers" -gt 1 ] && run+=(-jobs="$workers" -workers="$workers")
echo "${run[*]} $out/corpus"
status=0
(cd "$out" && "${run[@]}" "$out/corpus" >"$out/log" 2>&1) || status=$?

logs=("$out/log")
[ "$workers" -gt 1 ] && logs=("$out"/fuzz-*.log)
total=0
for log in "${logs[@]}"; do
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
  echo "$(basename "$log"): ${runs:-?} inputs, ${rate:-?} a second"
  total=$((total + ${runs:-0}))
done
echo "$target: $total inputs in $seconds s"
if [ -n "$(ls -A "$out/artifacts")" ] || [ "$status" -ne 0 ]; then
  echo "the target failed (exit $status); the input and the report are in $out" >&2
  exit 1
fi

# Only the inputs that reach code or paths the committed corpus does not, each as small as it came.
before=$(ls "$committed" | wc -l)
"$program" -merge=1 "${options[@]}" "$committed" "$out/corpus" >"$out/merge.log" 2>&1
echo "$(($(ls "$committed" | wc -l) - before)) new inputs in $committed"
