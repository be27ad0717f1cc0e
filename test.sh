#!/bin/bash
# Installs what is missing, configures, builds and runs the whole test suite.
#   ./test.sh                 warnings as errors, all tests (embedded and server)
#   ./test.sh --sanitizers    the same under AddressSanitizer and UndefinedBehaviorSanitizer,
#                             then a minute of fuzzing of the data-packet reader
set -euo pipefail
cd "$(dirname "$0")"

carpeta=build
opciones=(-DTRIVANTA_WERROR=ON)
case "${1:-}" in
    "") ;;
    --sanitizers)
        carpeta=build-sanitizers
        opciones+=(-DTRIVANTA_SANITIZERS=ON -DCMAKE_BUILD_TYPE=Debug)
        # The Firebird client keeps process-wide caches it never frees; they are not ours. The
        # leak checker crashes scanning the thread-local storage of the embedded engine, which
        # it loads as a plugin, so that storage is left out of the scan.
        export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:use_tls=0"
        ;;
    *) echo "Uso: $0 [--sanitizers]" >&2; exit 2 ;;
esac

./scripts/install-deps.sh
cmake -S . -B "$carpeta" -G Ninja "${opciones[@]}"
cmake --build "$carpeta"

# The server tests need a running server and its SYSDBA credentials, which the package keeps
# in a root-only file; they are exported to the tests' environment and written nowhere.
fichero_claves=/etc/firebird/3.0/SYSDBA.password
if [ -r "$fichero_claves" ]; then
    trap './scripts/servidor-firebird.sh parar' EXIT
    ./scripts/servidor-firebird.sh arrancar
    ISC_USER=$(sed -n 's/^ISC_USER=//p' "$fichero_claves" | tr -d '"')
    ISC_PASSWORD=$(sed -n 's/^ISC_PASSWORD=//p' "$fichero_claves" | tr -d '"')
    export ISC_USER ISC_PASSWORD
    export TRIVANTA_FB_SERVIDOR=localhost
else
    echo "Sin acceso a $fichero_claves: las pruebas del servidor se saltan." >&2
fi

ctest --test-dir "$carpeta" --output-on-failure --timeout 600

if [ "$carpeta" = build-sanitizers ]; then
    ./scripts/fuzz-lector.sh 60
fi
