// The set-up program names the real cause of a file it did not write: a
// password store longer than any store, something other than a file at
// the store's or the guide's name (a pipe, a folder, a link to a device or
// to nothing), a store whose text the program cannot read. No write was
// tried, so no disk is blamed; the guide is no printout; and what stands
// there stays as it was.
#include "platform/core/Ansi.h"
#include "platform/core/LongestFiles.h"
#include "support/NotAFile.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kNonUtilizzabile =
    QStringLiteral("Il file \"%1\" non è un file che il programma possa usare: con quel nome c'è una cartella, una "
                   "pipe o un dispositivo.\n\nSpostare o rinominare ciò che occupa quel nome, poi riprovare.");
const QString kCollegamentoANulla =
    QStringLiteral("Il file \"%1\" è un collegamento a un file che non esiste: il programma non lo usa e non crea "
                   "nessun file al suo posto.\n\nRipristinare il file a cui il collegamento rimanda, oppure eliminare "
                   "il collegamento.");

QString perCosa(testenv::NotAFileKind kind)
{
    return kind == testenv::NotAFileKind::DanglingLink ? kCollegamentoANulla : kNonUtilizzabile;
}

QByteArray inUnicode(const QString &testo, QStringEncoder::Encoding codifica)
{
    QStringEncoder encoder(codifica, QStringEncoder::Flag::WriteBom);
    return encoder(testo);
}

class SetupCausaTest : public ::testing::Test {
protected:
    QTemporaryDir casa;
    QTemporaryDir cartella;

    QString store() const { return cartella.filePath(QStringLiteral("unins000.dll")); }
    QString guida() const { return cartella.filePath(QStringLiteral("Guida.pdf")); }
    testenv::EsitoSetup setup() const { return testenv::eseguiSetup(cartella.path(), casa.path()); }
};

// A store the set-up cannot use: it says which and why, and ends at once.
TEST_F(SetupCausaTest, AStoreItCannotUseIsNamedWithItsCause)
{
    const QString testo = QStringLiteral("[Uninstall]\r\nSettings=I{e.6W{v#ZWA@]\r\n");
    QByteArray soloCr = platform::toAnsi(testo);
    soloCr.replace("\r\n", "\r");
    const QString nonSaLeggere = QStringLiteral("Il file \"%1\" %2, che il programma non sa leggere: il programma non "
                                                "lo legge e non lo modifica.\n\nAprirlo con un editor di testo e "
                                                "salvarlo di nuovo %3, poi riprovare.");
    const QString unicode = QStringLiteral("è salvato con la codifica Unicode (UTF-16)");
    const QString ansi = QStringLiteral("con la codifica ANSI");
    struct Caso {
        const char *name;
        QByteArray bytes; // a file of these bytes...
        qint64 size;      // ...made this long (sparse)
        QString cause;    // %1: the store
    };
    const QString troppoLungo = QStringLiteral(
        "Il file \"%1\" è molto più lungo di qualsiasi file del suo tipo: il programma non lo legge e non lo "
        "modifica.\n\nSostituirlo con una copia di sicurezza, oppure spostarlo o rinominarlo, poi riprovare.");
    const Caso casi[] = {
        {"longer than any store", testo.toLatin1(), platform::longest::kSettingsFile + 1, troppoLungo},
        {"of 8 GB", testo.toLatin1(), qint64(8) << 30, troppoLungo},
        {"UTF-16 LE", inUnicode(testo, QStringEncoder::Utf16LE), 0,
         nonSaLeggere.arg(QStringLiteral("%1"), unicode, ansi)},
        {"UTF-16 BE", inUnicode(testo, QStringEncoder::Utf16BE), 0,
         nonSaLeggere.arg(QStringLiteral("%1"), unicode, ansi)},
        {"lines ended by a CR alone", soloCr, 0,
         nonSaLeggere.arg(QStringLiteral("%1"),
                          QStringLiteral("ha le righe terminate dal solo ritorno a capo (CR), come i file dei vecchi "
                                         "Macintosh"),
                          QStringLiteral("con i fine riga di Windows (CR LF)"))},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.name);
        testenv::put(store(), c.bytes);
        if (c.size > 0) {
            QFile f(store());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(c.size));
        }
        const testenv::EsitoSetup e = setup();
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.errori.toStdString(),
                  (QStringLiteral("Impossibile scrivere il file della password in %1.\n\n").arg(cartella.path()) +
                   c.cause.arg(store()) + QLatin1Char('\n'))
                      .toStdString());
        EXPECT_EQ(QFileInfo(store()).size(), c.size > 0 ? c.size : c.bytes.size());
        QFile f(store());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(c.bytes.size() + 1), c.size > 0 ? c.bytes + QByteArray(1, '\0') : c.bytes);
        EXPECT_FALSE(QFile::exists(guida()));
    }
}

// Something other than a file at the store's name: named, and the set-up
// ends at once. At the guide's name, with the store written: the guide is
// named, the rest of the set-up is done, and the status says something was
// not. Either way what stands there stays, and nothing is made where a link
// points.
TEST_F(SetupCausaTest, WhatStandsAtTheStoresOrTheGuidesNameIsNamed)
{
    struct Nome {
        const char *name;
        QString path;
        QString lead; // the sentence before the cause
        bool rest;    // the rest of the set-up done
    };
    const Nome nomi[] = {
        {"the store", store(),
         QStringLiteral("Impossibile scrivere il file della password in %1.").arg(cartella.path()), false},
        {"the guide", guida(), QStringLiteral("Impossibile scrivere la guida %1.").arg(guida()), true},
    };
    for (const Nome &n : nomi) {
        for (const auto &kind : testenv::kNotAFiles) {
            SCOPED_TRACE(testing::Message() << n.name << ", " << kind.name);
            for (const QString &p : {store(), guida()}) {
                QDir(p).removeRecursively();
                QFile::remove(p);
            }
            const QString altrove = cartella.filePath(QStringLiteral("altrove/") + QFileInfo(n.path).fileName());
            ASSERT_TRUE(testenv::makeNotAFile(kind.kind, n.path, altrove));
            const testenv::EsitoSetup e = setup();
            EXPECT_EQ(e.status, 1);
            const QString detto = n.lead + QStringLiteral("\n\n") + perCosa(kind.kind).arg(n.path) + QLatin1Char('\n');
            EXPECT_EQ(e.errori.toStdString(), detto.toStdString());
            EXPECT_TRUE(testenv::stillThere(kind.kind, n.path));
            EXPECT_FALSE(QFile::exists(altrove));
            EXPECT_EQ(QFileInfo(store()).isFile(), n.rest);
            EXPECT_EQ(QFileInfo(casa.filePath(QStringLiteral(".local/share/applications/bolmeris.desktop"))).isFile(),
                      n.rest);
        }
    }
}

} // namespace
