#pragma once

#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <string>

namespace trivanta::pruebas {

// A second, independent session on a test database: what it sees is what was committed.
class Observador
{
public:
    explicit Observador(const std::string &ruta);
    // The value of the first column of the first row, or null when there is none.
    Valor valor(const std::string &sql);
    std::int64_t entero(const std::string &sql) { return aEntero(valor(sql)); }

private:
    shell::RegistroMensajes mensajes_;
    db::TDatosTraspasos datos_{mensajes_};
};

// Runs a statement on the data module's main transaction without committing it.
void ejecutarSinConfirmar(db::TDatosTraspasos &datos, const std::string &sql);

} // namespace trivanta::pruebas
