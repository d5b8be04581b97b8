#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s each):
#   ./scripts/fuzz.sh [SECONDS]
# Corpora live in build-fuzz/corpus/ and grow from run to run; they start from the test
# fixtures. A crash leaves its input in build-fuzz/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVELO_BUILD_FUZZ=ON -DCORVELO_BUILD_TESTS=OFF -DCORVELO_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_docx_reader fuzz_odt_reader fuzz_rtf_reader \
  fuzz_text_decoder fuzz_text_search fuzz_qde_reader

mkdir -p build-fuzz/corpus/docx build-fuzz/corpus/odt build-fuzz/corpus/rtf build-fuzz/corpus/txt \
  build-fuzz/corpus/search build-fuzz/corpus/qde
cp -n tests/data/refi-qda/outro_programa/project.qde build-fuzz/corpus/qde/ 2>/dev/null || true
cp -n tests/data/*.docx build-fuzz/corpus/docx/ 2>/dev/null || true
cp -n tests/data/*.odt tests/data/*.fodt build-fuzz/corpus/odt/ 2>/dev/null || true
cp -n tests/data/*.rtf build-fuzz/corpus/rtf/ 2>/dev/null || true
printf 'Entrevistador: Como \xc3\xa9 morar aqui?\r\nMaria: A pra\xc3\xa7a.\r' > build-fuzz/corpus/txt/crlf.txt
printf '\xef\xbb\xbfUTF-8 com BOM' > build-fuzz/corpus/txt/bom.txt
printf '\xff\xfeU\x00T\x00F\x00-\x001\x006\x00' > build-fuzz/corpus/txt/utf16.txt
printf 'Windows-1252: \x93aspas\x94 \x80' > build-fuzz/corpus/txt/cp1252.txt
# Search: the first byte is the query's length in UTF-16 units, then query and text (UTF-16LE).
printf '\x03n\x00a\x00o\x00N\x00\xe3\x00o\x00 \x00n\x00a\x00\x03\x03o\x00' > build-fuzz/corpus/search/nao
printf '\x01\x0b\x20a\x00\x0b\x20b\x00' > build-fuzz/corpus/search/zwsp

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0 # Qt keeps some allocations for the process's life
(cd build-fuzz && ./fuzz/fuzz_docx_reader -max_total_time="$seconds" -rss_limit_mb=2048 \
  -max_len=262144 -timeout=30 corpus/docx)
(cd build-fuzz && ./fuzz/fuzz_odt_reader -max_total_time="$seconds" -rss_limit_mb=2048 \
  -max_len=262144 -timeout=30 corpus/odt)
(cd build-fuzz && ./fuzz/fuzz_rtf_reader -max_total_time="$seconds" -rss_limit_mb=2048 \
  -max_len=65536 -timeout=30 corpus/rtf)
(cd build-fuzz && ./fuzz/fuzz_text_decoder -max_total_time="$seconds" -max_len=65536 corpus/txt)
(cd build-fuzz && ./fuzz/fuzz_text_search -max_total_time="$seconds" -max_len=4096 corpus/search)
(cd build-fuzz && ./fuzz/fuzz_qde_reader -max_total_time="$seconds" -rss_limit_mb=2048 \
  -max_len=65536 -timeout=30 corpus/qde)
echo "fuzzing: no crash in ${seconds} s per target"
