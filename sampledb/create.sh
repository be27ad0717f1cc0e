#!/bin/sh
# Creates a fresh sample target database at RUTA with the embedded Firebird engine.
#   create.sh RUTA [--sin-datos]
# --sin-datos leaves only what a working installation always has (company, group, currencies, users).
set -eu

uso() {
    echo "Uso: $0 RUTA [--sin-datos]" >&2
    exit 2
}

[ $# -ge 1 ] || uso
ruta=$1
shift
con_demo=1
for opcion in "$@"; do
    case "$opcion" in
        --sin-datos) con_demo=0 ;;
        *) uso ;;
    esac
done

case "$ruta" in
    *"'"*) echo "La ruta no puede contener comillas simples: $ruta" >&2; exit 2 ;;
esac
if [ -e "$ruta" ]; then
    echo "Ya existe $ruta; no se sobrescribe una base de datos." >&2
    exit 1
fi

dir=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
carpeta=$(CDPATH= cd -- "$(dirname -- "$ruta")" && pwd)
absoluta="$carpeta/$(basename -- "$ruta")"

guion=$(mktemp)
trap 'rm -f "$guion"' EXIT
{
    echo "SET SQL DIALECT 1;"
    echo "SET NAMES UTF8;"
    echo "SET BAIL ON;"
    echo "CREATE DATABASE '$absoluta' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"
    cat "$dir/esquema.sql" "$dir/procedimientos.sql" "$dir/datos-base.sql"
    if [ "$con_demo" -eq 1 ]; then
        cat "$dir/datos-demo.sql"
    fi
} > "$guion"

# The embedded engine needs no server; the credentials only name the owner of the new file.
if ! salida=$(ISC_USER=SYSDBA isql-fb -q -i "$guion" 2>&1) || [ -n "$salida" ]; then
    echo "$salida" >&2
    rm -f "$absoluta"
    echo "No se pudo crear la base de datos $absoluta" >&2
    exit 1
fi
