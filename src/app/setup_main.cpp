// The installation step: puts the password store with the first-access
// password into a program folder that has none, and the manual "Guida.pdf"
// when it is missing. An existing store is left as it is, so a password the
// user chose stays in force. Then it writes the launcher of the desktop's
// applications menu and the program's icon into the user's data folder,
// replacing the ones an earlier run wrote.
#include "app/Manuale.h"
#include "app/VoceMenu.h"
#include "app/core/PasswordStore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts and the PDF writer need a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: bolmeris-setup CARTELLA-DEL-PROGRAMMA\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "La cartella %s non esiste.\n", qPrintable(folder));
        return 1;
    }
    if (!app::installFirstAccessStore(folder)) {
        std::fprintf(stderr, "Impossibile scrivere il file della password in %s.\n", qPrintable(folder));
        return 1;
    }
    const QString manual = QDir(folder).filePath(QStringLiteral("Guida.pdf"));
    if (!QFileInfo::exists(manual) && !app::writeManual(manual))
        std::fprintf(stderr, "Impossibile scrivere la guida %s.\n", qPrintable(manual));
    const QString datiUtente = app::cartellaDatiUtente();
    if (!app::installaVoceMenu(QDir(folder).filePath(QStringLiteral("bolmeris")), datiUtente))
        std::fprintf(stderr, "Impossibile scrivere l'icona di avvio in %s.\n", qPrintable(datiUtente));
    return 0;
}
