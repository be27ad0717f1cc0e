#include "tktibquery.h"

#include "db/transaccion.h"
#include "shell/error.h"

namespace trivanta::db {

TktIBQuery::TktIBQuery(Conexion &conexion, Transaccion &transaccion, shell::Mensajes &mensajes)
    : sentencia_(conexion, transaccion), mensajes_(mensajes)
{
}

TktIBQuery::~TktIBQuery()
{
    if (activa_) {
        sentencia_.transaccion().consultaOlvidada();
    }
}

void TktIBQuery::ponerSql(const std::vector<std::string> &lineas)
{
    std::string texto;
    for (const auto &linea : lineas) {
        if (!texto.empty()) {
            texto += "\r\n";
        }
        texto += linea;
    }
    sentencia_.ponerSql(std::move(texto));
}

void TktIBQuery::anyadirLinea(const std::string &linea)
{
    std::string texto = sentencia_.sql();
    if (!texto.empty()) {
        texto += "\r\n";
    }
    sentencia_.ponerSql(texto + linea);
}

void TktIBQuery::ponerParametro(std::string_view nombre, Valor valor)
{
    sentencia_.ponerParametro(nombre, std::move(valor));
}

const Valor &TktIBQuery::parametro(std::string_view nombre) const
{
    return sentencia_.parametro(nombre);
}

void TktIBQuery::Preparar()
{
    sentencia_.preparar();
}

void TktIBQuery::Abrir()
{
    if (activa_) {
        return;
    }
    Transaccion &transaccion = sentencia_.transaccion();
    if (transaccion.activa()) {
        transaccion.commitRetaining();
    }
    try {
        Preparar();
        if (antesDeAbrir) {
            antesDeAbrir();
        }
    } catch (const std::exception &error) {
        // Shown and passed over: running the statement raises the error again if it is real.
        mensajes_.MostrarTexto(error.what());
    }
    sentencia_.ejecutar();
    filas_.clear();
    while (sentencia_.siguiente()) {
        filas_.push_back(sentencia_.fila());
    }
    if (filas_.empty() && !sentencia_.fila().empty()) {
        filas_.push_back(sentencia_.fila());
    }
    filaActual_ = 0;
    activa_ = true;
    transaccion.consultaAbierta();
}

void TktIBQuery::Cerrar()
{
    if (!activa_) {
        return;
    }
    activa_ = false;
    filas_.clear();
    filaActual_ = 0;
    sentencia_.cerrar();
    sentencia_.transaccion().consultaCerrada();
}

void TktIBQuery::EjecutarSql()
{
    sentencia_.ejecutar();
}

void TktIBQuery::siguiente()
{
    if (!eof()) {
        ++filaActual_;
    }
}

bool TktIBQuery::localizar(std::string_view campo, const Valor &valor)
{
    const std::size_t indice = indiceCampo(campo);
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        if (filas_[i][indice] == valor) {
            filaActual_ = i;
            return true;
        }
    }
    return false;
}

std::size_t TktIBQuery::indiceCampo(std::string_view nombre) const
{
    const auto indice = sentencia_.indiceCampo(nombre);
    if (!indice) {
        throw Error("No existe el campo " + std::string(nombre));
    }
    return *indice;
}

const Valor &TktIBQuery::campo(std::string_view nombre) const
{
    if (eof()) {
        throw Error("La consulta no tiene fila actual para leer " + std::string(nombre));
    }
    return filas_[filaActual_][indiceCampo(nombre)];
}

} // namespace trivanta::db
