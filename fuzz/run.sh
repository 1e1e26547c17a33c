#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on, the sources compiled directly) and runs one.
# Not part of the CMake build.
#
# Usage: fuzz/run.sh [core|build] [SECONDS] [SOURCE_ROOT]
#   core   page reading, verse fields, match, wrap and UTF-8 (the default)
#   build  the library builder's TSV reader, chapter pages and messages
#   SECONDS      how long to fuzz (default 300)
#   SOURCE_ROOT  the tree whose src/ is fuzzed (default: this repository)
# Crashing inputs are written to build-fuzz/TARGET/ as crash-*; rerun one
# with: build-fuzz/TARGET/fuzzer build-fuzz/TARGET/crash-...
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
target=${1:-core}
seconds=${2:-300}
src=$(cd "${3:-$root}" && pwd)/src
out=$root/build-fuzz/$target
mkdir -p "$out/corpus"

case $target in
  core) sources=("$src"/library/*.cpp "$src"/search/*.cpp) ;;
  build) sources=("$src"/library/*.cpp "$src"/cli/tsv_reader.cpp "$src"/cli/build_pages.cpp
                 "$src"/cli/message_text.cpp) ;;
  *) echo "fuzz/run.sh: unknown target '$target' (core or build)" >&2; exit 2 ;;
esac

clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I "$src" "$here/${target}_fuzzer.cpp" "${sources[@]}" -o "$out/fuzzer"

# Seeds: a verse line page for the core, a few lines of text for the builder.
if [[ -z $(ls -A "$out/corpus") ]]; then
  if [[ $target == core ]]; then
    {
      printf '\x48\x1f\x1f\xc1\xee\xe3\x1f\xed\xe5\xe1\xee\x1f\x1f\x1f'
      for i in $(seq 8); do printf '<!-- head -->\r\n'; done
      for v in 1 9 12 100; do printf '<p><a name=%s></a>%s. \xd3 \xef\xee\xf7\xe5\xf2\xea\xf3 \xf1\xf2\xe2\xee\xf0\xe8 \xc1\xee\xe3 &amp; <i>x</i></p>\r\n' $v $v; done
      for i in $(seq 16); do printf '<!-- foot -->\n'; done
    } >"$out/corpus/page"
  else
    printf '1\t1\t1\t\xd0\xa3 \xd0\xbf\xd0\xbe\xd1\x87\xd0\xb5\xd1\x82\xd0\xba\xd1\x83 <&>\r\n1\t1\t12\tx\n19\t119\t100\t\n' >"$out/corpus/text"
  fi
fi

cd "$out"
exec ./fuzzer -max_total_time="$seconds" -print_final_stats=1 corpus
