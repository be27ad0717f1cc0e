/*
 * Turns the argument words into an Orden or into an error text. Global options starting with "--"
 * come first, then the verb exportar or importar, then articulos or clientes, then the options
 * allowed for that verb and subject. Palabras walks the words with a single cursor, and every
 * reader throws a std::string when a word is wrong. leerOrden catches that string and returns it
 * as the variant's text alternative. Checks that span several options run after each option loop
 * has finished.
 */
#include "lineaordenes.h"

#include <charconv>

namespace trivanta::cli {
namespace {

// Reads the words in order; each step takes what it needs.
class Palabras
{
public:
    // Palabras keeps only a reference, so the vector must outlive it. mirar and tomar assume
    // quedan() is true; valorDe checks first and throws when the option is the last word.
    explicit Palabras(const std::vector<std::string> &palabras) : palabras_(palabras) {}
    bool quedan() const { return posicion_ < palabras_.size(); }
    const std::string &mirar() const { return palabras_[posicion_]; }
    std::string tomar() { return palabras_[posicion_++]; }
    std::string valorDe(const std::string &opcion)
    {
        if (!quedan()) {
            throw std::string("falta el valor de " + opcion);
        }
        return tomar();
    }

private:
    const std::vector<std::string> &palabras_;
    std::size_t posicion_ = 0;
};

// The text must be exactly 10 characters: four digits, '-', a month ending at index 7, '-', and a
// day reaching the end, forming a real calendar date. "2024-2-05" fails on position, and a 30th of
// February parses but fails ok(). The size test comes first, so *r.ptr never reads past the end.
FechaHora leerFecha(const std::string &texto)
{
    using namespace std::chrono;
    int anyo = 0;
    unsigned mes = 0;
    unsigned dia = 0;
    const char *p = texto.data();
    const char *fin = p + texto.size();
    auto r = std::from_chars(p, fin, anyo);
    if (texto.size() == 10 && r.ptr == p + 4 && *r.ptr == '-') {
        r = std::from_chars(r.ptr + 1, fin, mes);
        if (r.ptr == p + 7 && *r.ptr == '-') {
            r = std::from_chars(r.ptr + 1, fin, dia);
            const year_month_day fecha{year{anyo}, month{mes}, day{dia}};
            if (r.ptr == fin && fecha.ok()) {
                return FechaHora{local_days{fecha}};
            }
        }
    }
    throw std::string("fecha no válida (AAAA-MM-DD): " + texto);
}

// Only these four exact lowercase words are accepted.
exportacion::Periodo leerPeriodo(const std::string &texto)
{
    using exportacion::Periodo;
    if (texto == "quincena") {
        return Periodo::Quincena;
    }
    if (texto == "mes") {
        return Periodo::Mes;
    }
    if (texto == "trimestre") {
        return Periodo::Trimestre;
    }
    if (texto == "semestre") {
        return Periodo::Semestre;
    }
    throw std::string("periodo desconocido: " + texto + " (quincena, mes, trimestre o semestre)");
}

// The entity's index in rangos is the enum value whose nombreEntidad matches the name, so the enum
// order and the array order must agree. For "marcas=A:M": igual = 6, dosPuntos = 8, DESDE =
// substr(7, 1) = "A", HASTA = "M". Either side may be empty, and a second filter for the same
// entity overwrites the first.
template <typename Entidad, std::size_t N>
void leerFiltro(const std::string &texto, std::array<exportacion::Rango, N> &rangos)
{
    const std::size_t igual = texto.find('=');
    // The search for ':' starts at '=', so a colon before it is ignored. Any later colons stay
    // inside HASTA.
    const std::size_t dosPuntos = texto.find(':', igual == std::string::npos ? 0 : igual);
    if (igual == std::string::npos || dosPuntos == std::string::npos) {
        throw std::string("filtro no válido (ENTIDAD=DESDE:HASTA): " + texto);
    }
    const std::string nombre = texto.substr(0, igual);
    for (std::size_t i = 0; i < N; ++i) {
        if (exportacion::nombreEntidad(static_cast<Entidad>(i)) == nombre) {
            rangos[i] = exportacion::Rango{false, texto.substr(igual + 1, dosPuntos - igual - 1),
                                           texto.substr(dosPuntos + 1)};
            return;
        }
    }
    throw std::string("entidad de filtro desconocida: " + nombre);
}

// What an order works on: true for articles, false for clients.
bool leerArticulosOClientes(Palabras &palabras, const std::string &verbo)
{
    if (!palabras.quedan()) {
        throw std::string("falta qué " + verbo + ": articulos o clientes");
    }
    const std::string que = palabras.tomar();
    if (que != "articulos" && que != "clientes") {
        throw std::string("no se sabe " + verbo + " " + que + ": articulos o clientes");
    }
    return que == "articulos";
}

// Options may come in any order, and a repeated option keeps its last value. Options that only
// apply to articles fall through to "opción desconocida" for clients.
void leerExportacion(Palabras &palabras, Orden &orden)
{
    const bool articulos = leerArticulosOClientes(palabras, "exportar");
    orden.accion = articulos ? Accion::ExportarArticulos : Accion::ExportarClientes;
    // Records whether --periodo appeared, for the exclusion check after the loop.
    bool conPeriodo = false;
    while (palabras.quedan()) {
        const std::string opcion = palabras.tomar();
        if (opcion == "--carpeta") {
            orden.carpeta = palabras.valorDe(opcion);
        } else if (opcion == "--filtro") {
            const std::string filtro = palabras.valorDe(opcion);
            if (articulos) {
                leerFiltro<exportacion::EntidadArticulos>(filtro, orden.filtrosArticulos.rangos);
            } else {
                leerFiltro<exportacion::EntidadClientes>(filtro, orden.filtrosClientes.rangos);
            }
        } else if (articulos && opcion == "--periodo") {
            orden.periodo = leerPeriodo(palabras.valorDe(opcion));
            conPeriodo = true;
        } else if (articulos && opcion == "--desde") {
            orden.desde = leerFecha(palabras.valorDe(opcion));
        } else if (articulos && opcion == "--hasta") {
            orden.hasta = leerFecha(palabras.valorDe(opcion));
        } else if (articulos && opcion == "--sin-costes") {
            orden.sinCostes = true;
        } else if (articulos && opcion == "--fotos") {
            orden.conFotos = true;
        } else {
            throw std::string("opción desconocida: " + opcion);
        }
    }
    if (orden.carpeta.empty()) {
        throw std::string("falta --carpeta");
    }
    // Both dates or neither: one alone is rejected.
    if (orden.desde.has_value() != orden.hasta.has_value()) {
        throw std::string("--desde y --hasta van juntas");
    }
    if (conPeriodo && orden.desde) {
        throw std::string("--periodo no va con --desde y --hasta");
    }
}

// --paquete is stored in orden.carpeta, the same field that --carpeta fills for exports.
void leerImportacion(Palabras &palabras, Orden &orden)
{
    const bool articulos = leerArticulosOClientes(palabras, "importar");
    orden.accion = articulos ? Accion::ImportarArticulos : Accion::ImportarClientes;
    while (palabras.quedan()) {
        const std::string opcion = palabras.tomar();
        if (opcion == "--paquete") {
            orden.carpeta = palabras.valorDe(opcion);
        } else if (opcion == "--solo-nuevos") {
            orden.soloNuevos = true;
        } else if (articulos && opcion == "--sin-precios") {
            orden.sinPrecios = true;
        } else if (articulos && opcion == "--sin-ofertas") {
            orden.sinOfertas = true;
        } else if (articulos && opcion == "--fotos") {
            orden.conFotos = true;
        } else {
            throw std::string("opción desconocida: " + opcion);
        }
    }
    if (orden.carpeta.empty()) {
        throw std::string("falta --paquete");
    }
}

// The whole text must be a positive integer. "12a", "0", "-3", an empty text and a value out of
// int range all throw.
int leerEmpresa(const std::string &texto)
{
    int empresa = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), empresa);
    if (error != std::errc{} || fin != texto.data() + texto.size() || empresa <= 0) {
        throw std::string("empresa no válida: " + texto);
    }
    return empresa;
}

} // namespace

// Leading words that start with "--" are global options; the first word without that prefix must
// be the verb. --help or --ayuda returns Accion::Ayuda at once, ignoring every word after it.
// Global options placed after the verb are rejected by the verb's own option loop.
std::variant<Orden, std::string> leerOrden(const std::vector<std::string> &argumentos,
                                           const std::string &iniPorDefecto)
{
    Orden orden;
    orden.ini = iniPorDefecto;
    Palabras palabras(argumentos);
    try {
        while (palabras.quedan() && palabras.mirar().starts_with("--")) {
            const std::string opcion = palabras.tomar();
            if (opcion == "--help" || opcion == "--ayuda") {
                orden.accion = Accion::Ayuda;
                return orden;
            }
            if (opcion == "--ini") {
                orden.ini = palabras.valorDe(opcion);
            } else if (opcion == "--bd") {
                orden.bd = palabras.valorDe(opcion);
            } else if (opcion == "--empresa") {
                orden.empresa = leerEmpresa(palabras.valorDe(opcion));
            } else {
                throw std::string("opción desconocida: " + opcion);
            }
        }
        if (!palabras.quedan()) {
            throw std::string("falta la orden");
        }
        const std::string orden1 = palabras.tomar();
        if (orden1 == "exportar") {
            leerExportacion(palabras, orden);
        } else if (orden1 == "importar") {
            leerImportacion(palabras, orden);
        } else {
            throw std::string("orden desconocida: " + orden1);
        }
    } catch (const std::string &error) {
        return error;
    }
    return orden;
}

// The exit-status paragraph follows the EstadoSalida values 0, 1 and 2 that ejecutarOrden returns.
std::string textoAyuda()
{
    return "Uso:\n"
           "  trivanta-xml-cli [--ini FICHERO] [--bd RUTA] exportar articulos --carpeta DIR\n"
           "      [--periodo quincena|mes|trimestre|semestre | --desde AAAA-MM-DD --hasta "
           "AAAA-MM-DD]\n"
           "      [--sin-costes] [--fotos] [--filtro ENTIDAD=DESDE:HASTA ...]\n"
           "  trivanta-xml-cli [--ini FICHERO] [--bd RUTA] exportar clientes --carpeta DIR\n"
           "      [--filtro ENTIDAD=DESDE:HASTA ...]\n"
           "  trivanta-xml-cli [--ini FICHERO] [--bd RUTA] [--empresa ID] importar articulos\n"
           "      --paquete RUTA [--solo-nuevos] [--sin-precios] [--sin-ofertas] [--fotos]\n"
           "  trivanta-xml-cli [--ini FICHERO] [--bd RUTA] [--empresa ID] importar clientes\n"
           "      --paquete RUTA [--solo-nuevos]\n"
           "\n"
           "  --paquete el fichero ZIP, o la carpeta que tiene Articulos_y_Precios.zip o "
           "Clientes.zip\n"
           "  --empresa empresa de trabajo (sustituye a IDEmpresa de la configuración)\n"
           "  --ini     fichero de configuración (por defecto Envio_XML.ini junto al programa)\n"
           "  --bd      base de datos (sustituye a RutaBDQM de la configuración)\n"
           "  --filtro  DESDE o HASTA pueden quedar vacíos. Entidades:\n"
           "            artículos: actividades, gruposfamilias, familias, gamas, marcas, "
           "fabricantes,\n"
           "                       iva, articulos, tarifas, intervalos\n"
           "            clientes:  regimenesiva, tarifas, bancos, carteras, formaspago, "
           "gruposclientes,\n"
           "                       tiposclientes, agentes, zonas, rutas, codigopostal, clientes\n"
           "\n"
           "Estado de salida: 0 todo exportado (o importado) sin errores; 1 alguna tabla o algún\n"
           "registro falló; 2 uso incorrecto, base de datos inaccesible, paquete no escrito o\n"
           "no encontrado.\n";
}

} // namespace trivanta::cli
