#!/bin/bash
# Import of an articles-and-prices package by the command line into an empty database, then
# the same package again as an update, against the database floor: the same per-record
# statements run by a bare loop (build/bin/bench_suelo_importacion). Both with the target's
# forced writes on (a new database's default) and off.
#   bench/importacion.sh [articulos] [sync|async]   (default 100000 articles, both modes;
#                                                    needs a build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."

articulos=${1:-100000}
modos=${2:-sync async}
tarifas=5
trabajo=$(mktemp -d /tmp/trivanta-bench-importacion.XXXXXX)
trap 'rm -rf "$trabajo"' EXIT

echo "Preparando el paquete de $articulos artículos..." >&2
bench/catalogo.sh "$trabajo/origen.fdb" "$articulos"
build/bin/trivanta-xml-cli --bd "$trabajo/origen.fdb" exportar articulos --carpeta "$trabajo/paquete" \
    --desde 2000-01-01 --hasta 2099-12-31 2> /dev/null
# Records written per run: each article, its prices and their intervals.
registros=$((articulos * (1 + 2 * tarifas)))

destino_vacio() {
    rm -f "$1"
    ./sampledb/create.sh "$1" --sin-datos > /dev/null
    ISC_USER=SYSDBA gfix -write "$2" "$1"
}

importar() {
    /usr/bin/time -f "%e %M" -o "$trabajo/tiempo" build/bin/trivanta-xml-cli --bd "$1" importar articulos \
        --paquete "$trabajo/paquete" 2> /dev/null || true
    # time notes a non-zero exit on a line of its own before the figures.
    tail -n 1 "$trabajo/tiempo"
}

for escritura in $modos; do
    destino_vacio "$trabajo/destino.fdb" "$escritura"
    read -r alta memoria_alta < <(importar "$trabajo/destino.fdb")
    read -r cambio memoria_cambio < <(importar "$trabajo/destino.fdb")

    destino_vacio "$trabajo/suelo.fdb" "$escritura"
    {
        echo "CONNECT '$trabajo/suelo.fdb' USER 'SYSDBA';"
        for t in $(seq 1 $tarifas); do
            echo "INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES ($t, 'T$t', 'Tarifa $t', 1);"
        done
        echo "COMMIT;"
    } > "$trabajo/tarifas.sql"
    isql-fb -q -i "$trabajo/tarifas.sql"
    read -r suelo_alta _ < <(build/bin/bench_suelo_importacion "$trabajo/suelo.fdb" "$articulos" $tarifas)
    read -r suelo_cambio _ < <(build/bin/bench_suelo_importacion "$trabajo/suelo.fdb" "$articulos" $tarifas)

    [ "$escritura" = sync ] && modo="escrituras forzadas" || modo="sin escrituras forzadas"
    echo "== $articulos artículos, $tarifas tarifas ($registros registros por pasada), $modo"
    printf "alta:        %7.1f s  %6.0f reg/s  memoria pico %4d MB  suelo %7.1f s  proporción %.2f\n" \
        "$alta" "$(echo "$registros / $alta" | bc -l)" $((memoria_alta / 1024)) "$suelo_alta" \
        "$(echo "$alta / $suelo_alta" | bc -l)"
    printf "actualizar:  %7.1f s  %6.0f reg/s  memoria pico %4d MB  suelo %7.1f s  proporción %.2f\n" \
        "$cambio" "$(echo "$registros / $cambio" | bc -l)" $((memoria_cambio / 1024)) "$suelo_cambio" \
        "$(echo "$cambio / $suelo_cambio" | bc -l)"
done
echo "(objetivo: proporción 1.3 como mucho)"
