/*
 * Qt tests for DialogoLogin, which asks for a user and password for a given database path. The
 * user field starts filled and the password is hidden. Aceptar hands back what was typed through
 * credenciales, and the static pedir returns nothing when the dialog is rejected.
 */
#include "shell/ventanas/dialogologin.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using trivanta::ventanas::DialogoLogin;

class TestDialogoLogin : public QObject
{
    Q_OBJECT

private slots:
    void valoresIniciales()
    {
        DialogoLogin dialogo(QStringLiteral("/datos/empresa.fdb"), QStringLiteral("SYSDBA"));
        QCOMPARE(dialogo.campoUsuario()->text(), QStringLiteral("SYSDBA"));
        QVERIFY(dialogo.campoClave()->text().isEmpty());
        QCOMPARE(dialogo.campoClave()->echoMode(), QLineEdit::Password);
        auto *botones = dialogo.findChild<QDialogButtonBox *>();
        QVERIFY(botones != nullptr);
        // Both buttons carry Spanish captions, the OK one with a keyboard accelerator.
        QCOMPARE(botones->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    }

    void aceptarDevuelveLoEscrito()
    {
        DialogoLogin dialogo(QStringLiteral("servidor:/datos/empresa.fdb"),
                             QStringLiteral("SYSDBA"));
        dialogo.show();
        // The password mixes typed keys with a direct insert of ñ and keeps the inner space,
        // showing that credenciales neither trims the text nor loses the non-ASCII letter.
        QTest::keyClicks(dialogo.campoClave(), QStringLiteral("clave "));
        dialogo.campoClave()->insert(QStringLiteral("ñ"));
        dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        const auto credenciales = dialogo.credenciales();
        QCOMPARE(QString::fromStdString(credenciales.usuario), QStringLiteral("SYSDBA"));
        QCOMPARE(QString::fromStdString(credenciales.clave), QStringLiteral("clave ñ"));
    }

    void cancelarNoDevuelveNada()
    {
        // pedir blocks until the dialog closes, so the rejection is queued on the event loop first
        // and finds the dialog among the top-level windows once it is shown.
        QTimer::singleShot(0, [] {
            for (QWidget *ventana : QApplication::topLevelWidgets()) {
                if (auto *dialogo = qobject_cast<DialogoLogin *>(ventana)) {
                    dialogo->reject();
                }
            }
        });
        // A rejected dialog makes pedir return an empty result.
        QVERIFY(!DialogoLogin::pedir(QStringLiteral("/x.fdb"), QStringLiteral("SYSDBA")));
    }
};

QTEST_MAIN(TestDialogoLogin)
#include "test_dialogologin.moc"
