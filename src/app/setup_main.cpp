// The installation step: puts the password store with the first-access
// password into a program folder that has none, and the manual "Guida.pdf"
// when it is missing or does not read whole (a run on a full disk left it
// cut). An existing store is left as it is, so a password the user chose stays
// in force. Then it writes the launcher of the desktop's applications menu and
// the program's icon into the user's data folder, replacing the ones an
// earlier run wrote. Any of these that cannot be written is told with its
// cause (what stands at its name, when no write was tried), and the step ends
// with a non-zero status.
#include "app/Manuale.h"
#include "app/VoceMenu.h"
#include "app/core/GuidaPdf.h"
#include "app/core/PasswordStore.h"
#include "platform/Printer.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/FileErrors.h"
#include "platform/core/Profile.h"
#include "storage/SafeWrite.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
// Says text on the standard error, its paragraphs apart by one empty line.
void tell(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
} // namespace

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
        // Why: what stands at the store's name, or the text it holds, when the
        // program cannot use it (then no write was tried); otherwise the words
        // every failed write of a file of the user's gets (the store is a few
        // lines: under one kilobyte).
        const QString store = QDir(folder).filePath(QString::fromLatin1(app::kPasswordStoreFile));
        QString cause = platform::profileUnusable(store);
        if (cause.isEmpty())
            cause = platform::writeFailureCause(store, 1024);
        tell(platform::failures::passwordStoreNotWritten(folder) + QStringLiteral("\n\n") + cause);
        return 1;
    }
    int status = 0;
    const QString manual = QDir(folder).filePath(QStringLiteral("Guida.pdf"));
    // Something other than a file at the guide's name (a pipe, a folder, a
    // link to a device or to nothing) is named, and no write is tried.
    if (const storage::NotAFile standing = storage::notAFileAt(manual); standing != storage::NotAFile::None) {
        tell(platform::failures::manualNotWritten(manual) + QStringLiteral("\n\n") +
             platform::failures::refusedFile(manual, standing));
        status = 1;
    } else if (!app::guidaIntegra(manual) && !app::writeManual(manual)) {
        tell(platform::printFailureText(platform::failures::manualNotWritten(manual)));
        status = 1;
    }
    const QString datiUtente = app::cartellaDatiUtente();
    if (!app::installaVoceMenu(QDir(folder).filePath(QStringLiteral("bolmeris")), datiUtente)) {
        std::fprintf(stderr, "%s\n", qPrintable(platform::failures::launcherNotWritten(datiUtente)));
        status = 1;
    }
    return status;
}
