// The desktop program: the data module first, the main window second, then the message loop.
#include "app/operacionesprograma.h"
#include "app/tformprincipal.h"
#include "db/tdatostraspasos.h"
#include "shell/ventanas/mensajesventanas.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Trivanta XML"));

    trivanta::ventanas::MensajesVentanas mensajes;
    // The data module takes the message sink, so mensajes must be built first.
    trivanta::db::TDatosTraspasos datos(mensajes);
    trivanta::Configuracion configuracion;
    // Built with an empty operation list because each operation's Entorno needs a reference to
    // this window; the real list is given just below.
    trivanta::app::TFormPrincipal principal(datos, configuracion, mensajes,
                                            QApplication::applicationDirPath().toStdString(), {});
    mensajes.ponerPadre(&principal);
    principal.ponerOperaciones(trivanta::app::operacionesDelPrograma(
        trivanta::ventanas::Entorno{datos, configuracion, principal, mensajes}));
    // Reads the connection, or opens the settings window when the file is missing, before the
    // window is shown.
    principal.FormCreate();
    principal.show();
    return QApplication::exec();
}
