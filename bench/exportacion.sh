#!/bin/bash
# Export of a large catalogue by the command line against its floor: the same SELECTs run by
# isql-fb to /dev/null plus zip -6 of the files produced.
#   bench/exportacion.sh [articulos]      (default 100000; needs a build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."

articulos=${1:-100000}
trabajo=$(mktemp -d /tmp/trivanta-bench-exportacion.XXXXXX)
trap 'rm -rf "$trabajo"' EXIT
base="$trabajo/catalogo.fdb"

bench/catalogo.sh "$base" "$articulos"

salida="$trabajo/salida"
/usr/bin/time -f "%e %M" -o "$trabajo/tiempo" build/bin/trivanta-xml-cli --bd "$base" exportar articulos \
    --carpeta "$salida" --desde 2000-01-01 --hasta 2099-12-31 2> "$trabajo/cli.log"
read -r segundos memoria < "$trabajo/tiempo"

# The floor: every table's rows fetched by isql, then the files packed by zip.
periodo="((F_STRIPTIME(ARTICULOS.FECHAALTA) BETWEEN F_STRIPTIME('2000-01-01') AND F_STRIPTIME('2099-12-31')) OR (F_STRIPTIME(ARTICULOS.FECHAMODIFICACION) BETWEEN F_STRIPTIME('2000-01-01') AND F_STRIPTIME('2099-12-31')))"
cat > "$trabajo/suelo.sql" <<SQL
CONNECT '$base' USER 'SYSDBA';
SELECT COUNT(*) FROM ACTIVIDADESARTICULOS; SELECT * FROM ACTIVIDADESARTICULOS;
SELECT COUNT(*) FROM GRUPOSFAMILIAS; SELECT * FROM GRUPOSFAMILIAS;
SELECT COUNT(*) FROM FAMILIASARTICULOS; SELECT * FROM FAMILIASARTICULOS;
SELECT COUNT(*) FROM TABLAIVA; SELECT * FROM TABLAIVA;
SELECT COUNT(*) FROM TARIFAS; SELECT * FROM TARIFAS;
SELECT COUNT(*) FROM ARTICULOS WHERE $periodo;
SELECT * FROM ARTICULOS WHERE $periodo ORDER BY ESARTICULOPUNTOVERDE DESC, IDARTICULOS;
SELECT COUNT(*) FROM TARIFASARTICULOS LEFT OUTER JOIN ARTICULOS ON (TARIFASARTICULOS.ARTICULO = ARTICULOS.IDARTICULOS) WHERE $periodo;
SELECT TARIFASARTICULOS.* FROM TARIFASARTICULOS LEFT OUTER JOIN ARTICULOS ON (TARIFASARTICULOS.ARTICULO = ARTICULOS.IDARTICULOS) WHERE $periodo ORDER BY TARIFASARTICULOS.IDTARIFASARTICULOS;
SELECT COUNT(*) FROM INTERVALOSTARIFASARTICULOS LEFT OUTER JOIN TARIFASARTICULOS ON (INTERVALOSTARIFASARTICULOS.TARIFAARTICULO = TARIFASARTICULOS.IDTARIFASARTICULOS) LEFT OUTER JOIN ARTICULOS ON (TARIFASARTICULOS.ARTICULO = ARTICULOS.IDARTICULOS) WHERE $periodo;
SELECT INTERVALOSTARIFASARTICULOS.* FROM INTERVALOSTARIFASARTICULOS LEFT OUTER JOIN TARIFASARTICULOS ON (INTERVALOSTARIFASARTICULOS.TARIFAARTICULO = TARIFASARTICULOS.IDTARIFASARTICULOS) LEFT OUTER JOIN ARTICULOS ON (TARIFASARTICULOS.ARTICULO = ARTICULOS.IDARTICULOS) WHERE $periodo ORDER BY 1, 2, 3;
SQL
inicio=$(date +%s.%N)
isql-fb -q -i "$trabajo/suelo.sql" > /dev/null
consultas=$(echo "$(date +%s.%N) - $inicio" | bc)
mkdir -p "$trabajo/ficheros"
unzip -q "$salida/Articulos_y_Precios.zip" -d "$trabajo/ficheros"
inicio=$(date +%s.%N)
(cd "$trabajo/ficheros" && zip -6 -q ../suelo.zip ./*.xml)
compresion=$(echo "$(date +%s.%N) - $inicio" | bc)
suelo=$(echo "$consultas + $compresion" | bc)

tamano=$(du -sm "$trabajo/ficheros" | cut -f1)
echo "artículos: $articulos; ficheros XML: ${tamano} MB"
echo "exportación por línea de órdenes: ${segundos} s, memoria pico $((memoria / 1024)) MB"
echo "suelo: isql-fb ${consultas} s + zip -6 ${compresion} s = ${suelo} s"
echo "proporción: $(echo "scale=2; $segundos / $suelo" | bc) (objetivo: 1.5 como mucho, memoria < 300 MB)"
