#pragma once

#include "package/progresozip.h"
#include "shell/mensajes.h"

#include <filesystem>
#include <vector>

namespace trivanta::paquete {

// One packing or unpacking of a transfer package, with its progress and its error messages
// ("Error al comprimir: ...", "Error al descomprimir: ...").
class ProcesoZIP
{
public:
    ProcesoZIP(shell::Mensajes &mensajes, ObservadorProgresoZIP *observador);

    // Pack: the archive to write and the files to pack (those missing are left out).
    // Unpack: the archive to read; its entries go into the archive's folder.
    void PrepararZIP(ModoZIP modo, const std::filesystem::path &archivo,
                     const std::vector<std::filesystem::path> &ficheros);
    // True when every file was packed or unpacked. Packing replaces the archive only when the
    // new one is complete, and only then deletes the packed files.
    bool EjecutarZIP();

private:
    bool comprimir();
    bool descomprimir();
    void error(const std::string &texto);
    void avance(int porcentaje);

    shell::Mensajes &mensajes_;
    ObservadorProgresoZIP *observador_;
    ModoZIP modo_ = ModoZIP::Comprimir;
    std::filesystem::path archivo_;
    std::vector<std::filesystem::path> ficheros_;
    ProgresoZIP progreso_;
};

} // namespace trivanta::paquete
