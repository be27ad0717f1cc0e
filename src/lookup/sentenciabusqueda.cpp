/*
 * Takes the SQL of a lookup field, given as lines, apart once in the constructor and then builds
 * from it the statements the lookup runs. The constructor sets the GROUP and ORDER lines aside. It
 * reads the code and name columns, the table and alias, whether a WHERE exists and whether this is
 * a purchases lookup. condicion and cuerpo are shared by the builders: buscarCodigo for a direct
 * code look-up, lista and ordenada for the search window, and cuenta for its count.
 * mayusculasLatinas and minusculasLatinas supply the case changes for SQL patterns and for row
 * matching.
 */
#include "sentenciabusqueda.h"

#include "db/parametrosnombrados.h"
#include "shell/nombres.h"

#include <cctype>

namespace trivanta::busqueda {
namespace {

// Position of a word of SQL (case-blind) in a line, or npos.
std::size_t buscarPalabra(const std::string &linea, const std::string &palabra)
{
    // palabra must already be upper case, and a hit counts only as a whole word. The character
    // before it must not be a letter or digit, and the one after must not be either, nor '_'. So
    // "GROUP" is not found in "GROUPS" or "GROUP_ID", and after a miss the search resumes past
    // that occurrence.
    const std::string mayusculas = enMayusculas(linea);
    std::size_t desde = 0;
    while ((desde = mayusculas.find(palabra, desde)) != std::string::npos) {
        const bool inicio =
            desde == 0 || std::isalnum(static_cast<unsigned char>(mayusculas[desde - 1])) == 0;
        const std::size_t fin = desde + palabra.size();
        const bool final = fin == mayusculas.size() ||
                           (std::isalnum(static_cast<unsigned char>(mayusculas[fin])) == 0 &&
                            mayusculas[fin] != '_');
        if (inicio && final) {
            return desde;
        }
        desde = fin;
    }
    return std::string::npos;
}

// A column as written in the select list, without its trailing comma and " AS " alias.
std::string columna(std::string texto)
{
    texto = std::string(recortar(texto));
    // Cuts at the first comma, then at the word AS: "  A.CODIGO AS Codigo," gives "A.CODIGO".
    if (const std::size_t coma = texto.find(','); coma != std::string::npos) {
        texto = texto.substr(0, coma);
    }
    if (const std::size_t alias = buscarPalabra(texto, "AS"); alias != std::string::npos) {
        texto = texto.substr(0, alias);
    }
    return std::string(recortar(texto));
}

std::string cambiarLetras(const std::string &utf8, bool aMayusculas)
{
    std::string resultado;
    resultado.reserve(utf8.size());
    // Bytes are handled one by one. Only ASCII letters and two-byte sequences led by 0xC3 change;
    // every other byte is copied unchanged.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            resultado += static_cast<char>(aMayusculas ? std::toupper(b) : std::tolower(b));
        } else if (b == 0xC3 && i + 1 < utf8.size()) {
            // U+00C0..U+00FF: upper and lower case letters lie 0x20 apart, but for × and ÷.
            auto segundo = static_cast<unsigned char>(utf8[i + 1]);
            // The code point comes from the second byte. ñ is C3 B1, so punto is 0xF1;
            // upper-casing subtracts 0x20 from B1, giving C3 91, which is Ñ.
            const unsigned punto = 0xC0u + (segundo & 0x3Fu);
            // ÿ (0xFF) and ß (0xDF) fall outside both ranges and stay as they are.
            if (aMayusculas && punto >= 0xE0 && punto <= 0xFE && punto != 0xF7) {
                segundo = static_cast<unsigned char>(segundo - 0x20);
            } else if (!aMayusculas && punto >= 0xC0 && punto <= 0xDE && punto != 0xD7) {
                segundo = static_cast<unsigned char>(segundo + 0x20);
            }
            resultado += static_cast<char>(b);
            resultado += static_cast<char>(segundo);
            ++i;
        } else {
            resultado += static_cast<char>(b);
        }
    }
    return resultado;
}

} // namespace

std::string mayusculasLatinas(const std::string &utf8)
{
    return cambiarLetras(utf8, true);
}

std::string minusculasLatinas(const std::string &utf8)
{
    return cambiarLetras(utf8, false);
}

SentenciaBusqueda::SentenciaBusqueda(std::vector<std::string> lineas, OpcionesBusqueda opciones,
                                     int valorGrupoEmpresas)
    : opciones_(opciones), valorGrupoEmpresas_(valorGrupoEmpresas)
{
    // Only the first line with the word GROUP and the first with ORDER are set aside, each as a
    // whole line. A line holding both goes to grupo_ while it is still empty. All other lines keep
    // their order.
    for (auto &linea : lineas) {
        if (grupo_.empty() && buscarPalabra(linea, "GROUP") != std::string::npos) {
            grupo_ = linea;
        } else if (orden_.empty() && buscarPalabra(linea, "ORDER") != std::string::npos) {
            orden_ = linea;
        } else {
            lineas_.push_back(std::move(linea));
        }
    }
    // With no lines left, the columns, table and alias stay empty.
    if (lineas_.empty()) {
        return;
    }
    std::string primera(recortar(lineas_.front()));
    if (const std::size_t select = buscarPalabra(primera, "SELECT"); select != std::string::npos) {
        // Skips the six letters of SELECT so the first column follows.
        primera = primera.substr(select + 6);
    }
    codigo_ = columna(primera);
    // With a single line, the code column is also the name column.
    nombre_ = lineas_.size() > 1 ? columna(lineas_[1]) : codigo_;
    for (const auto &linea : lineas_) {
        // Only the first FROM sets the table; later ones, for example in subqueries, are ignored
        // for it.
        if (const std::size_t desde = buscarPalabra(linea, "FROM");
            desde != std::string::npos && tabla_.empty()) {
            std::string resto(recortar(linea.substr(desde + 4)));
            const std::size_t blanco = resto.find_first_of(" \t");
            // The word after FROM is the table. The next word becomes the alias unless it is WHERE
            // or a join keyword. "FROM CLIENTES C WHERE ..." gives table CLIENTES and alias C,
            // while "FROM CLIENTES WHERE ..." keeps CLIENTES as both.
            tabla_ = resto.substr(0, blanco);
            alias_ = tabla_;
            if (blanco != std::string::npos) {
                const std::string siguiente = columna(resto.substr(blanco));
                const std::string palabra = siguiente.substr(0, siguiente.find_first_of(" \t"));
                const std::string mayusculas = enMayusculas(palabra);
                if (!palabra.empty() && mayusculas != "WHERE" && mayusculas != "LEFT" &&
                    mayusculas != "INNER" && mayusculas != "JOIN" && mayusculas != "RIGHT") {
                    alias_ = palabra;
                }
            }
        }
        // A WHERE on any line counts, so condicion then appends with AND.
        tieneWhere_ = tieneWhere_ || buscarPalabra(linea, "WHERE") != std::string::npos;
        deCompras_ = deCompras_ ||
                     enMayusculas(linea).find("REFERENCIA_PROVEEDOR") != std::string::npos ||
                     enMayusculas(linea).find("REFERENCIAPROVEEDOR") != std::string::npos;
    }
    // Both are needed: a provider reference column in the SQL and the Es_Compras option.
    deCompras_ = deCompras_ && opciones_.tiene(OpcionBusqueda::Es_Compras);
}

std::string SentenciaBusqueda::condicion(const std::string &columnaBuscada,
                                         const std::string &patron) const
{
    // The column is matched three ways: against the pattern as typed, UPPER(column) against its
    // Latin upper case, and against its Latin lower case. Every pattern enters through
    // db::literalSql.
    std::string linea = std::string(tieneWhere_ ? "AND" : "WHERE") + " ( ( (" + columnaBuscada +
                        " LIKE " + db::literalSql(patron) + ") OR (UPPER(" + columnaBuscada +
                        ") LIKE " + db::literalSql(mayusculasLatinas(patron)) + ") OR (" +
                        columnaBuscada + " LIKE " + db::literalSql(minusculasLatinas(patron)) + ")";
    // For purchases, a null column also matches.
    linea += deCompras_ ? " OR (" + columnaBuscada + " IS NULL) )" : " )";
    linea += " ) ";
    const std::string valor = std::to_string(valorGrupoEmpresas_);
    // OpcionesBusqueda drops both company filters when both are given, so at most one applies
    // here, qualified by the alias.
    if (opciones_.tiene(OpcionBusqueda::Filtrar_por_Empresa)) {
        linea += "AND (" + alias_ + ".Empresa = " + valor + ")";
    } else if (opciones_.tiene(OpcionBusqueda::Filtrar_por_Grupo_de_Empresas)) {
        linea += "AND (" + alias_ + ".GrupoEmpresas = " + valor + ")";
    }
    return linea;
}

std::string SentenciaBusqueda::cuerpo(bool distinto) const
{
    std::string texto;
    for (std::size_t i = 0; i < lineas_.size(); ++i) {
        std::string linea = lineas_[i];
        if (i == 0 && distinto) {
            if (const std::size_t select = buscarPalabra(linea, "SELECT");
                select != std::string::npos) {
                // "SELECT CODIGO," becomes "SELECT DISTINCT CODIGO,"; only the first line is
                // changed.
                linea.insert(select + 6, " DISTINCT");
            }
        }
        texto += linea + "\r\n";
    }
    return texto;
}

std::string SentenciaBusqueda::buscarCodigo(const std::string &texto) const
{
    std::string sentencia = cuerpo(false);
    const std::string mayusculas = enMayusculas(codigo_);
    // An aggregate code column gets no condition, since WHERE cannot filter on an aggregate, and
    // the text is then ignored.
    if (mayusculas.find("MIN(") == std::string::npos &&
        mayusculas.find("MAX(") == std::string::npos) {
        // A trailing % only, so the code must start with the text.
        sentencia += condicion(codigo_, texto + "%") + "\r\n";
    }
    if (!grupo_.empty()) {
        sentencia += grupo_ + "\r\n";
    }
    // The statement's own ORDER line wins; otherwise rows are ordered by the code column. No
    // DISTINCT is added here.
    return sentencia + (orden_.empty() ? "ORDER BY " + codigo_ : orden_);
}

std::string SentenciaBusqueda::listaSinOrden(ModoBusqueda modo, const std::string &texto,
                                             const std::string &columnaBuscada) const
{
    // DISTINCT is added unless repeated values are asked for.
    std::string sentencia = cuerpo(!opciones_.tiene(OpcionBusqueda::Incluir_Valores_Repetidos));
    const std::string &buscada = !columnaBuscada.empty()
                                     ? columnaBuscada
                                     : (modo == ModoBusqueda::Codigo ? codigo_ : nombre_);
    // Scan puts % on both sides, so "ab" gives "%ab%", while Codigo and Nombre give "ab%".
    const std::string patron = (modo == ModoBusqueda::Scan ? "%" : "") + texto + "%";
    sentencia += condicion(buscada, patron) + "\r\n";
    if (!grupo_.empty()) {
        sentencia += grupo_ + "\r\n";
    }
    return sentencia;
}

std::string SentenciaBusqueda::lista(ModoBusqueda modo, const std::string &texto,
                                     const std::string &columnaBuscada) const
{
    // The default order follows the mode even when another column is searched.
    const std::string &porDefecto = modo == ModoBusqueda::Codigo ? codigo_ : nombre_;
    return listaSinOrden(modo, texto, columnaBuscada) +
           (orden_.empty() ? "ORDER BY " + porDefecto : orden_);
}

std::string SentenciaBusqueda::cuenta(ModoBusqueda modo, const std::string &texto,
                                      const std::string &columnaBuscada) const
{
    const std::string sentencia = listaSinOrden(modo, texto, columnaBuscada);
    // Everything before the first whole word FROM, the select list with any DISTINCT, is replaced
    // by the count.
    const std::size_t desde = buscarPalabra(sentencia, "FROM");
    return "Select count(*) as contador " + sentencia.substr(desde);
}

std::string SentenciaBusqueda::ordenada(ModoBusqueda modo, const std::string &texto,
                                        const std::string &columnaOrden, bool ascendente) const
{
    // Any ORDER line of the statement is replaced, and the result ends with a semicolon.
    return listaSinOrden(modo, texto, {}) + "ORDER BY " + columnaOrden +
           (ascendente ? " ASC" : " DESC") + ";";
}

} // namespace trivanta::busqueda
