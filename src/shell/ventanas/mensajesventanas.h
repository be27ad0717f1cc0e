#pragma once

#include "shell/mensajes.h"

class QWidget;

namespace trivanta::ventanas {

// The desktop's messages: the error window, the message window, the preview window, the
// standard message boxes and the login dialog.
class MensajesVentanas : public shell::Mensajes
{
public:
    explicit MensajesVentanas(QWidget *padre = nullptr) : padre_(padre) {}
    void ponerPadre(QWidget *padre) { padre_ = padre; }

    bool MostrarAviso(const std::string &corto, const std::string &largo) override;
    void MostrarMensaje(const std::string &texto, shell::TipoMensaje tipo) override;
    bool DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                        int botones) override;
    void MostrarSQL(const shell::VistaPrevia &vista) override;
    void MostrarTexto(const std::string &texto) override;
    std::optional<shell::Credenciales>
    PedirCredenciales(const std::string &baseDatos, const std::string &usuarioPropuesto) override;

private:
    QWidget *padre_;
};

} // namespace trivanta::ventanas
