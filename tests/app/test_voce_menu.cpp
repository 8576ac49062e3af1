// The launcher and icon the set-up step puts into the user's data folder:
// a desktop entry the desktop accepts, whose icon resolves in the hicolor
// theme, written again (replaced) on every run.
#include "app/Pictures.h"
#include "app/VoceMenu.h"
#include "platform/Desktop.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QMap<QString, QString> chiavi(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> out;
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &r : righe) {
        const qsizetype uguale = r.indexOf(u'=');
        if (uguale > 0)
            out.insert(r.left(uguale), r.mid(uguale + 1));
    }
    return out;
}

// desktop-file-validate's verdict: empty when the entry is sound.
QString verdetto(const QString &path)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(p, QStringLiteral("desktop-file-validate"), {path});
    if (!testenv::attendiFine(p))
        return QStringLiteral("desktop-file-validate non avviato");
    const QString out = QString::fromUtf8(p.readAll()).trimmed();
    return p.exitCode() == 0 ? out : out + QStringLiteral(" (uscita %1)").arg(p.exitCode());
}

// The icon a desktop finds for the entry's Icon key in the user's hicolor theme.
void iconaTrovata(const QString &datiUtente, const QString &nome)
{
    for (int lato : app::kProgramIconSizes) {
        const QString png = datiUtente + QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(lato).arg(nome);
        QImage img;
        ASSERT_TRUE(img.load(png)) << png.toStdString();
        EXPECT_EQ(img.size(), QSize(lato, lato));
        EXPECT_EQ(img.convertToFormat(QImage::Format_ARGB32),
                  app::emblem(lato).convertToFormat(QImage::Format_ARGB32)) << lato;
    }
}

TEST(VoceMenu, EntryValidatesAndItsIconResolves)
{
    const char *programmi[] = {"/home/utente/Bolmeris/bolmeris",
                               "/home/utente/Programmi di lavoro/Bolmeris 100%/bolmeris",
                               "/home/utente/$cartella \"strana\"/bolmeris"};
    for (const char *programma : programmi) {
        QTemporaryDir dati;
        ASSERT_TRUE(app::installaVoceMenu(QString::fromUtf8(programma), dati.path()));
        const QString voce = dati.filePath(QStringLiteral("applications/bolmeris.desktop"));
        EXPECT_EQ(app::percorsoVoceMenu(dati.path()), voce);
        EXPECT_EQ(verdetto(voce), QString()) << programma;
        const QMap<QString, QString> k = chiavi(voce);
        EXPECT_EQ(k.value(QStringLiteral("Name")), QStringLiteral("Bolmeris"));
        EXPECT_TRUE(k.value(QStringLiteral("Comment")).startsWith(QStringLiteral("Fatture, clienti")));
        EXPECT_EQ(k.value(QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
        EXPECT_EQ(k.value(QStringLiteral("StartupWMClass")), QString::fromLatin1(platform::kWindowClass));
        EXPECT_EQ(k.value(QStringLiteral("Icon")), QStringLiteral("bolmeris"));
        iconaTrovata(dati.path(), k.value(QStringLiteral("Icon")));
    }
    // A path with blanks is quoted on the Exec line.
    QTemporaryDir dati;
    ASSERT_TRUE(app::installaVoceMenu(QStringLiteral("/home/utente/Programmi di lavoro/bolmeris"), dati.path()));
    EXPECT_EQ(chiavi(app::percorsoVoceMenu(dati.path())).value(QStringLiteral("Exec")),
              QStringLiteral("\"/home/utente/Programmi di lavoro/bolmeris\""));
}

// The set-up step of the run command, in a scratch home: it writes the
// launcher beside the program store, and a second run replaces it.
TEST(VoceMenu, SetupStepWritesAndReplacesTheLauncher)
{
    QTemporaryDir casa;
    const QString cartella = casa.filePath(QStringLiteral("Bolmeris"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    auto esegui = [&] {
        const testenv::EsitoSetup e = testenv::eseguiSetup(cartella, casa.path());
        EXPECT_EQ(e.status, 0) << e.errori.toStdString();
    };
    const QString dati = casa.filePath(QStringLiteral(".local/share"));
    const QString voce = dati + QStringLiteral("/applications/bolmeris.desktop");
    esegui();
    EXPECT_EQ(verdetto(voce), QString());
    EXPECT_EQ(chiavi(voce).value(QStringLiteral("Exec")), cartella + QStringLiteral("/bolmeris"));
    iconaTrovata(dati, QStringLiteral("bolmeris"));

    {
        QFile f(voce);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Desktop Entry]\nName=vecchia\n");
    }
    esegui();
    EXPECT_EQ(chiavi(voce).value(QStringLiteral("Name")), QStringLiteral("Bolmeris"));
    EXPECT_EQ(QDir(dati + QStringLiteral("/applications")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("bolmeris.desktop")});
}

} // namespace
