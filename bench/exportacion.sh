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

./sampledb/create.sh "$base" --sin-datos
ISC_USER=SYSDBA gfix -write async "$base"
# Five tariffs first: the article trigger gives every article a price in each, and the price
# trigger its top interval.
cat > "$trabajo/llenar.sql" <<SQL
SET NAMES UTF8;
CONNECT '$base' USER 'SYSDBA';
INSERT INTO TABLAIVA (IDTABLAIVA, CODIGO, NOMBRE, PORCENTAJEIVA, PORCENTAJERECARGO, GRUPOEMPRESAS) VALUES (1, '21', 'General', 21, 5.2, 1);
INSERT INTO GRUPOSFAMILIAS (IDGRUPOSFAMILIAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (1, 'GEN', 'General', 1);
INSERT INTO FAMILIASARTICULOS (IDFAMILIASARTICULOS, CODIGO, NOMBRE, GRUPOFAMILIA, GRUPOEMPRESAS) VALUES (1, 'FAM', 'Familia', 1, 1);
INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (1, 'T1', 'Tarifa 1', 1);
INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (2, 'T2', 'Tarifa 2', 1);
INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (3, 'T3', 'Tarifa 3', 1);
INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (4, 'T4', 'Tarifa 4', 1);
INSERT INTO TARIFAS (IDTARIFAS, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES (5, 'T5', 'Tarifa 5', 1);
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
BEGIN
  WHILE (I <= $articulos) DO BEGIN
    INSERT INTO ARTICULOS (IDARTICULOS, CODIGO, NOMBRE, FAMILIA, IVA, TIPOARTICULO, PRECIOMEDIOCOSTE,
        PRECIOULTIMACOMPRA, PRECIOMEDIOCOSTEESTANDARD, PRECIOMEDIOCOSTEINICIAL, FECHAULTIMACOMPRA,
        AFECTASTOCK, CONCEPTO, USOCOMPRA, USOVENTA, IMPRIMIR_SN, TIPODIMENSIONARTICULO, MEDIDAS_PRECIOPOR,
        GRUPOEMPRESAS, FECHAALTA)
    VALUES (:I, 'ART-' || :I, 'Artículo de prueba nº ' || :I || ' caña y piña', 1, 1, 'N', 1.25 + MOD(:I, 100),
        1.5, 1.2, 1.1, CURRENT_TIMESTAMP, 1, 1, 1, 1, 1, 'A', 1, 1, CURRENT_TIMESTAMP - MOD(:I, 365));
    I = I + 1;
  END
END^
SET TERM ; ^
UPDATE TARIFASARTICULOS SET PRECIO = 2.5 + MOD(ARTICULO, 50);
COMMIT;
SQL
echo "Llenando $articulos artículos..." >&2
isql-fb -q -i "$trabajo/llenar.sql"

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
