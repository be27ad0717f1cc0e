#!/bin/bash
# A catalogue database for the benchmarks: articles with a price in each of five tariffs (the
# article trigger gives each one its prices, the price trigger their top intervals).
#   bench/catalogo.sh RUTA ARTICULOS
set -euo pipefail
cd "$(dirname "$0")/.."
base=$1
articulos=$2
llenar=$(mktemp /tmp/trivanta-catalogo.XXXXXX.sql)
trap 'rm -f "$llenar"' EXIT
./sampledb/create.sh "$base" --sin-datos
ISC_USER=SYSDBA gfix -write async "$base"
# Five tariffs first: the article trigger gives every article a price in each, and the price
# trigger its top interval.
cat > "$llenar" <<SQL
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
isql-fb -q -i "$llenar"
