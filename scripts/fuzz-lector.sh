#!/bin/bash
# Fuzzes the data-packet reader with libFuzzer for a bounded time.
#   scripts/fuzz-lector.sh [segundos]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

segundos=${1:-60}
carpeta=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$carpeta" -G Ninja -DTRIVANTA_FUZZ=ON \
    -DTRIVANTA_SANITIZERS=ON -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build "$carpeta" --target fuzz_lectorpaquete

corpus="$carpeta/corpus-lector"
mkdir -p "$corpus"
"$carpeta/bin/fuzz_lectorpaquete" -max_total_time="$segundos" -max_len=65536 \
    -print_final_stats=1 "$corpus" fuzz/semillas
