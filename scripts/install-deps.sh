#!/bin/sh
# Installs, only when missing, every Debian package the project needs to build, test and run.
set -eu

PAQUETES="cmake ninja-build g++ pkg-config
qt6-base-dev libgl-dev
firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
libzip-dev libexpat1-dev
googletest libgtest-dev
clang libclang-rt-14-dev
zip unzip python3 bc time"

faltan=""
for p in $PAQUETES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        faltan="$faltan $p"
    fi
done

if [ -z "$faltan" ]; then
    exit 0
fi

echo "Instalando:$faltan" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -qq
# The server package tries to start a service and cannot in a container; its install still succeeds.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $faltan >&2
