#!/usr/bin/env bash
# SPDX-License-Identifier: AGPL-3.0-or-later
# Set up, build and run Tavorin, or run its whole test suite.
#   ./tavorin.sh run     install what is missing, build, start the program
#   ./tavorin.sh test    install what is missing, build, run every test
#                        (once plainly, once under ASan and UBSan), headless
#   ./tavorin.sh bench   build and run the benchmarks
#   ./tavorin.sh package build the Debian package build/tavorin_*.deb and check it
#   ./tavorin.sh fuzz [SECONDS]
#                        build the libFuzzer targets (clang) and run each for
#                        SECONDS (default 60); a finding fails the run
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)

# ccache, when installed, serves every build folder and every clone: paths
# under the source folder are hashed relative to it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi

install_missing() {  # install_missing [list], the build's own list by default
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "${1:-scripts/debian-packages.txt}"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  # The window and command-line tests run a second time under a locale whose
  # decimal point is a comma (tests/CMakeLists.txt).
  if [[ -z "${1:-}" ]] && ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
    echo "Generating the locale de_DE.UTF-8"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
}

build() {  # build <dir> [cmake options...] [-- targets...]
  local dir=$1 options=() targets=()
  shift
  while (($#)) && [[ $1 != -- ]]; do options+=("$1"); shift; done
  (($#)) && shift && targets=(--target "$@")
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${options[@]}"
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

# The test builds are compiled a few large units per library and test
# program, with line tables for debug information: a build from scratch
# costs about a quarter of the usual. The program of `run` and the package
# are built the usual way.
test_build=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DTAVORIN_LINE_TABLES=ON)

run_tests() {  # run_tests <dir>
  (cd "$1" && ctest --output-on-failure -j "$jobs")
}

fuzz() {  # fuzz <seconds per target>
  local seconds=$1
  local dir=build-fuzz
  CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${test_build[@]}" \
    -DTAVORIN_FUZZ=ON -DTAVORIN_BUILD_GUI=OFF -DTAVORIN_BUILD_TESTS=OFF -DTAVORIN_BUILD_BENCH=OFF
  local targets=(fuzz_city_line fuzz_exchange fuzz_entry fuzz_stored_row fuzz_atlas_cache fuzz_batch_line)
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
  for t in "${targets[@]}"; do
    echo "== $t for ${seconds} s"
    mkdir -p "$dir/corpus/$t" "$dir/findings/$t"
    # A finding (crash, sanitizer report, leak, timeout) ends the run with
    # a non-zero status and leaves its input in $dir/findings/$t.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$dir/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/findings/$t/" "$dir/corpus/$t" "fuzz/corpus/$t" 2>"$dir/findings/$t.log" || {
      tail -n 40 "$dir/findings/$t.log"
      echo "fuzzing found a fault in $t: see $dir/findings/$t/" >&2
      return 1
    }
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$dir/findings/$t.log"
  done
}

case "${1:-run}" in
  run)
    install_missing
    # The program and tavorin-chart only, in a folder of their own, so that
    # a later test build keeps its own objects.
    build build-run -DTAVORIN_BUILD_TESTS=OFF -DTAVORIN_BUILD_BENCH=OFF -- tavorin tavorin-chart
    exec build-run/app/tavorin
    ;;
  test)
    install_missing
    export QT_QPA_PLATFORM=offscreen
    build build "${test_build[@]}"
    run_tests build
    echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    build build-asan -DTAVORIN_SANITIZE=ON -DTAVORIN_BUILD_BENCH=OFF "${test_build[@]}"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      run_tests build-asan
    echo "== Each fuzz target for a short while; a finding fails the test"
    fuzz "${TAVORIN_FUZZ_SECONDS:-25}"
    ;;
  fuzz)
    install_missing
    fuzz "${2:-60}"
    ;;
  bench)
    install_missing
    build build -DTAVORIN_BUILD_BENCH=ON
    for b in build/bench/*_bench; do
      "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    done
    ;;
  package)
    install_missing
    install_missing scripts/packaging-packages.txt
    desktop-file-validate data/*.desktop
    appstreamcli validate --no-net data/*.metainfo.xml
    build build -DCMAKE_UNITY_BUILD=OFF -DTAVORIN_LINE_TABLES=OFF
    rm -f build/tavorin_*.deb
    (cd build && cpack -G DEB)
    deb=$(ls build/tavorin_*.deb)
    dpkg-deb --info "$deb"
    lintian --fail-on error --info "$deb"
    echo "Package: $deb (install with: sudo apt install ./$deb)"
    ;;
  *)
    echo "usage: $0 run|test|bench|package|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
