/*
 * Builds the text of a freedesktop desktop entry and writes it, with a PNG of the emblem per icon
 * size, under a given data folder. The entry's file name, its Icon value and the icon files' names
 * share platform::kDesktopFileName, which is how the desktop matches them up. installaVoceMenu
 * drives the rest: it asks the path functions where to write and passes the content to
 * storage::replaceFile.
 */
#include "app/VoceMenu.h"

#include "app/Pictures.h"
#include "platform/Desktop.h"
#include "storage/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

// One argument of an Exec line: quoted when it holds a character the desktop
// would read otherwise, with the quoting's own escapes, then the escapes of a
// desktop entry's string value; a percent sign is doubled.
QString argomentoExec(const QString &arg)
{
    static const QString riservati = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quota = arg.isEmpty();
    for (QChar c : arg)
        quota = quota || riservati.contains(c);
    QString out;
    for (QChar c : arg) {
        // These four stay special inside double quotes, so each gets a backslash of its own.
        if (quota && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
    }
    if (quota)
        out = u'"' + out + u'"';
    // This must follow the quoting, because it doubles the backslashes added there too: a dollar
    // sign becomes \$ above and \\$ here. The desktop undoes the two layers in the opposite order.
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'%', QStringLiteral("%%"));
    return out;
}

} // namespace

QString cartellaDatiUtente()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path counts as unset, as the XDG rules ask.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::home().filePath(QStringLiteral(".local/share"));
}

QByteArray voceMenu(const QString &programma)
{
    const QString nome = QString::fromLatin1(platform::kDesktopFileName);
    // Exec is a command line and needs the quoting; TryExec is a bare path, so only its
    // backslashes are doubled. The path is copied first because replace changes the string in
    // place.
    const QStringList righe = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=Bolmeris"),
        QStringLiteral("GenericName=Fatturazione"),
        QStringLiteral("Comment=Fatture, clienti, magazzino e riepiloghi IVA per professionisti "
                       "e piccole imprese"),
        QStringLiteral("Keywords=fatture;fatturazione;clienti;magazzino;IVA;ritenuta d'acconto;"),
        QStringLiteral("Exec=") + argomentoExec(programma),
        QStringLiteral("TryExec=") + QString(programma).replace(u'\\', QStringLiteral("\\\\")),
        QStringLiteral("Icon=") + nome,
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Office;Finance;"),
        QStringLiteral("StartupNotify=true"),
        QStringLiteral("StartupWMClass=") + QString::fromLatin1(platform::kWindowClass),
    };
    return (righe.join(u'\n') + u'\n').toUtf8();
}

QString percorsoVoceMenu(const QString &datiUtente)
{
    return QDir(datiUtente).filePath(QStringLiteral("applications/") +
                                     QString::fromLatin1(platform::kDesktopFileName) +
                                     QStringLiteral(".desktop"));
}

QString percorsoIcona(const QString &datiUtente, int lato)
{
    // The first arg fills both %1 places: 48 gives icons/hicolor/48x48/apps.
    return QDir(datiUtente).filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                         .arg(lato)
                                         .arg(QString::fromLatin1(platform::kDesktopFileName)));
}

bool installaVoceMenu(const QString &programma, const QString &datiUtente)
{
    bool ok = true;
    for (int lato : app::kProgramIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const QString icona = percorsoIcona(datiUtente, lato);
        // The earlier result stands last in the chain, so a failed size does not stop the next
        // ones from being written, yet still makes the final answer false.
        ok = app::emblem(lato).save(&buffer, "PNG") &&
             QDir().mkpath(QFileInfo(icona).absolutePath()) && storage::replaceFile(icona, png) && ok;
    }
    const QString voce = percorsoVoceMenu(datiUtente);
    // The entry is written even when an icon failed, since ok is tested last.
    return QDir().mkpath(QFileInfo(voce).absolutePath()) &&
           storage::replaceFile(voce, voceMenu(programma)) && ok;
}

} // namespace app
