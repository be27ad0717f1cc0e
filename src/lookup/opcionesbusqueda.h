#pragma once

#include <initializer_list>

namespace trivanta::busqueda {

enum class OpcionBusqueda : unsigned
{
    Filtrar_por_Grupo_de_Empresas = 1u << 0,
    Filtrar_por_Empresa = 1u << 1,
    Incluir_Valores_Repetidos = 1u << 2,
    Es_Compras = 1u << 3,
    Es_Tabla_Articulos = 1u << 4,
    Es_Tabla_Clientes = 1u << 5,
    Usar_Datos_Auxiliares = 1u << 6,
};

// The set of search options. Options that exclude each other are dropped together when both
// are given: the two company filters, and the two table kinds.
class OpcionesBusqueda
{
public:
    OpcionesBusqueda() = default;
    OpcionesBusqueda(std::initializer_list<OpcionBusqueda> opciones)
    {
        for (const auto opcion : opciones) {
            bits_ |= static_cast<unsigned>(opcion);
        }
        quitarPareja(OpcionBusqueda::Filtrar_por_Grupo_de_Empresas,
                     OpcionBusqueda::Filtrar_por_Empresa);
        quitarPareja(OpcionBusqueda::Es_Tabla_Articulos, OpcionBusqueda::Es_Tabla_Clientes);
    }

    bool tiene(OpcionBusqueda opcion) const { return (bits_ & static_cast<unsigned>(opcion)) != 0; }

private:
    void quitarPareja(OpcionBusqueda a, OpcionBusqueda b)
    {
        if (tiene(a) && tiene(b)) {
            bits_ &= ~(static_cast<unsigned>(a) | static_cast<unsigned>(b));
        }
    }

    unsigned bits_ = 0;
};

} // namespace trivanta::busqueda
