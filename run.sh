#!/bin/bash
# Installs what is missing, builds, and creates the two sample databases when missing:
# datos/origen.fdb (an installation with demo masters) and datos/destino.fdb (a fresh one).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

mkdir -p datos
[ -e datos/origen.fdb ] || ./sampledb/create.sh datos/origen.fdb
[ -e datos/destino.fdb ] || ./sampledb/create.sh datos/destino.fdb --sin-datos

echo "Bases de datos de ejemplo:"
echo "  origen:  $PWD/datos/origen.fdb"
echo "  destino: $PWD/datos/destino.fdb"
echo "El programa de escritorio aún no está disponible en esta versión."
