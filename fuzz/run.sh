#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on, the sources compiled directly) and runs one.
# Not part of the CMake build.
#
# Usage: fuzz/run.sh [core|build|loose|search_run|readers|reference|verse_reference|page] [SECONDS] [SOURCE_ROOT]
#   core        page reading, verse fields, match, wrap and UTF-8 (the default)
#   build       the library builder's TSV reader, chapter pages and messages
#   loose       the loose match and the matched parts
#   search_run  the whole search run against a plain scan of every line
#   readers     the --books list parser and the Windows-1251 conversions
#   reference   the reading of a result line into book, chapter and verse
#   verse_reference
#               the reading of typed verse references and the book names
#   page        the reader's page decoding (needs Qt 6 Core)
#   SECONDS      how long to fuzz (default 300)
#   SOURCE_ROOT  the tree whose src/ is fuzzed (default: this repository)
# Crashing inputs are written to build-fuzz/TARGET/ as crash-*; rerun one
# with: build-fuzz/TARGET/fuzzer build-fuzz/TARGET/crash-... Once the fault
# is mended, copy the input into fuzz/corpus/TARGET/: CTest replays that
# corpus on every run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
target=${1:-core}
seconds=${2:-300}
src=$(cd "${3:-$root}" && pwd)/src
out=$root/build-fuzz/$target
mkdir -p "$out/corpus"

case $target in
  core) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp) ;;
  build) sources=("$src"/library/*.cpp "$src"/builder/tsv_reader.cpp "$src"/builder/build_pages.cpp
                 "$src"/builder/message_text.cpp) ;;
  loose) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp) ;;
  search_run) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp) ;;
  readers) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp "$src"/cli/book_list.cpp) ;;
  reference) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp) ;;
  verse_reference) sources=("$src"/library/*.cpp "$src"/search/*.cpp "$src"/language/*.cpp "$src"/references/*.cpp) ;;
  page) sources=("$src"/library/*.cpp "$src"/reader/local_page.cpp) ;;
  *) echo "fuzz/run.sh: unknown target '$target' (core, build, loose, search_run, readers, reference, verse_reference or page)" >&2; exit 2 ;;
esac
qt=()
if [[ $target == page ]]; then read -ra qt <<<"$(pkg-config --cflags --libs Qt6Core) -fPIC"; fi

clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I "$src" -I "$here" -I "$root/tests/support" "$here/${target}_fuzzer.cpp" "${sources[@]}" "${qt[@]}" -o "$out/fuzzer"

# Seeds: the committed corpus.
cp -n "$here/corpus/$target/"* "$out/corpus/"

cd "$out"
exec ./fuzzer -max_total_time="$seconds" -print_final_stats=1 corpus
