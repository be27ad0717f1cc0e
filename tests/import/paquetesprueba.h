/*
 * Helpers for tests to build field definitions and write a single-table data-packet file into a
 * folder. entero gives I4 fields, texto gives string fields 35 wide, and definicion covers any
 * other type and width.
 */
#pragma once

#include "package/conjuntodatos.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trivanta::pruebas {

// ancho defaults to 0 for types that take no width.
inline paquete::DefinicionCampo definicion(std::string nombre, paquete::TipoCampo tipo,
                                           int ancho = 0)
{
    paquete::DefinicionCampo campo;
    campo.nombre = std::move(nombre);
    campo.tipo = tipo;
    campo.ancho = ancho;
    return campo;
}
inline paquete::DefinicionCampo entero(std::string nombre)
{
    return definicion(std::move(nombre), paquete::TipoCampo::I4);
}
inline paquete::DefinicionCampo texto(std::string nombre)
{
    return definicion(std::move(nombre), paquete::TipoCampo::String, 35);
}

// A data-packet file of a table, as an exporting installation would leave it in the folder.
inline void escribirPaquete(const std::filesystem::path &carpeta, const std::string &tabla,
                            std::vector<paquete::DefinicionCampo> campos,
                            const std::vector<std::vector<Valor>> &filas)
{
    paquete::ConjuntoDatos conjunto;
    conjunto.definirCampos(std::move(campos));
    // Rows are added in the given order, and each row's values must line up with the field
    // definitions.
    for (const auto &fila : filas) {
        conjunto.anyadirFila(fila);
    }
    // The file is named after the table with an upper-case ".XML" extension.
    conjunto.guardar(carpeta / (tabla + ".XML"));
}

} // namespace trivanta::pruebas
