/*
 * Holds the fixed option lists the main window shows for Importar and Exportar. Each list is built
 * once, on first call, as a function-local static and returned by reference for the rest of the
 * run. The main window hides every entry whose text matches no operation title, and it picks each
 * group's icon from its picture number.
 */
#include "operaciones.h"

namespace trivanta::app {

const std::vector<GrupoOpciones> &opcionesExportar()
{
    static const std::vector<GrupoOpciones> grupos = {
        {QStringLiteral("Ficheros"),
         2,
         {QStringLiteral("Exportación Artículos y Precios"),
          QStringLiteral("Exportación Clientes")}},
    };
    return grupos;
}

const std::vector<GrupoOpciones> &opcionesImportar()
{
    static const std::vector<GrupoOpciones> grupos = {
        {QStringLiteral("Ficheros"),
         2,
         {QStringLiteral("Importación Artículos y Precios"),
          QStringLiteral("Importación Clientes")}},
        {QStringLiteral("Ventas"),
         7,
         {QStringLiteral("Pedidos Venta"), QStringLiteral("Albaranes Venta"),
          QStringLiteral("Pedidos Venta recibidos desde Compras")}},
        {QStringLiteral("Compras"),
         6,
         {QStringLiteral("Albaranes Compra"),
          QStringLiteral("Albaranes Compra recibidos desde Ventas")}},
        {QStringLiteral("Partes Almacén"), 5, {QStringLiteral("Partes Almacén")}},
    };
    return grupos;
}

} // namespace trivanta::app
