#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, AddressSanitizer and UBSan) and runs each
# for SECONDS (default 60), all at once, on its seed corpus in fuzz/corpus/<target>. New inputs go to
# build/fuzz/corpus/<target>, never into the tree. Fails when any target finds a crash; the input that
# crashed is kept as build/fuzz/artifacts/<target>/crash-*.
#   bash tools/fuzz.sh                 every target for a minute
#   bash tools/fuzz.sh 3600 fuzz_text  one target for an hour
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_text fuzz_save_codec fuzz_input_script fuzz_scene_loader fuzz_save_file)
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

status=0
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/artifacts/$t"
  (
    "build/fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/artifacts/$t/" "build/fuzz/corpus/$t" "fuzz/corpus/$t" \
      >"build/fuzz/$t.log" 2>&1
  ) &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: $runs runs in $seconds s, no crash"
  else
    echo "fuzz: $t FOUND A CRASH (build/fuzz/$t.log, input in build/fuzz/artifacts/$t/):"
    tail -40 "build/fuzz/$t.log"
    status=1
  fi
done
exit $status
