#!/bin/bash
# Installs what is missing, builds, creates the sample databases when missing (datos/origen.fdb
# with the demo masters, datos/destino.fdb a fresh installation), writes Envio_XML.ini beside
# the program pointing at the destination when there is none, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

mkdir -p datos
[ -e datos/origen.fdb ] || ./sampledb/create.sh datos/origen.fdb
[ -e datos/destino.fdb ] || ./sampledb/create.sh datos/destino.fdb --sin-datos

ajustes=build/bin/Envio_XML.ini
if [ ! -e "$ajustes" ]; then
    printf '[Conexion]\r\nRutaBDQM=%s\r\nNombreFicheroZIP=%s/\r\n\r\n[Configuracion]\r\nIDEmpresa=1\r\nCodigoEmpresa=0001\r\nNombreEmpresa=Distribuciones Pe\xf1alara, S.L.\r\nIDBanco=1\r\nCodigoBanco=CAJA\r\nNombreBanco=Caja / Met\xe1lico\r\n' \
        "$PWD/datos/destino.fdb" "$PWD/datos" > "$ajustes"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No hay pantalla gráfica (DISPLAY vacío): use la línea de órdenes, build/bin/trivanta-xml-cli --help." >&2
    exit 1
fi
exec build/bin/trivanta-xml "$@"
