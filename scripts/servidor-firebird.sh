#!/bin/bash
# Starts or stops a Firebird 3 server on this machine's loopback for the tests of the
# "host:/path" form.
#   servidor-firebird.sh arrancar   starts it unless one already answers on port 3050
#   servidor-firebird.sh parar      stops the one this script started
set -euo pipefail

PUERTO=3050
MARCA=/tmp/trivanta-servidor-firebird.pids

escucha() {
    (exec 3<>"/dev/tcp/127.0.0.1/$PUERTO") 2>/dev/null
}

arrancar() {
    if escucha; then
        echo "Ya hay un servidor Firebird en el puerto $PUERTO." >&2
        return 0
    fi
    /usr/sbin/fbguard -daemon -forever
    for _ in $(seq 1 100); do
        if escucha; then
            echo "$(pgrep -x fbguard | tr '\n' ' ')" > "$MARCA"
            echo "$(pgrep -x firebird | tr '\n' ' ')" >> "$MARCA"
            return 0
        fi
        sleep 0.2
    done
    echo "El servidor Firebird no arrancó." >&2
    return 1
}

parar() {
    [ -f "$MARCA" ] || return 0
    # The guardian restarts a server that dies, so it goes first.
    local guardian servidor
    guardian=$(sed -n 1p "$MARCA")
    servidor=$(sed -n 2p "$MARCA")
    [ -n "$guardian" ] && kill $guardian 2>/dev/null || true
    sleep 0.5
    [ -n "$servidor" ] && kill $servidor 2>/dev/null || true
    rm -f "$MARCA"
}

case "${1:-}" in
    arrancar) arrancar ;;
    parar) parar ;;
    *) echo "Uso: $0 arrancar|parar" >&2; exit 2 ;;
esac
