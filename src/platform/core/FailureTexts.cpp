#include "platform/core/FailureTexts.h"

#include "storage/Journal.h"

#include <QFileInfo>

namespace platform::failures {

namespace {
// The empty line between two paragraphs of a message; the year archive's
// failed save and the incomplete end not set aside break with line feeds only.
constexpr QLatin1String kParagraph("\r\n\r\n");
constexpr QLatin1String kParagraphLf("\n\n");

QString systemRefusesSave(bool capitalised)
{
    return capitalised ? QStringLiteral("Il Sistema non permette di salvare i dati.")
                       : QStringLiteral("Il sistema non permette di salvare i dati.");
}
} // namespace

QString errorTitle() { return QStringLiteral("Messaggio di errore"); }

QString errorTitleCapitalised() { return QStringLiteral("Messaggio di Errore"); }

QString notSaved(const QString &what, const QString &fileName)
{
    return QStringLiteral("Impossibile salvare %1 nel file %2.").arg(what, fileName) + kParagraph +
           QStringLiteral("Accertarsi che la cartella del programma non sia protetta dalla scrittura "
                          "e che il disco non sia pieno.");
}

QString settingNotSaved(const QString &what, const QString &fileName)
{
    return QStringLiteral("Non è stato possibile salvare %1 nel file %2.").arg(what, fileName) +
           kParagraph +
           QStringLiteral("Verificare che la cartella del programma sia accessibile in scrittura e "
                          "che il disco non sia pieno.");
}

QString documentNotWritten(const QString &lead, const QString &path)
{
    return lead + QStringLiteral("\r\n") + path + kParagraph +
           QStringLiteral("Accertarsi che la cartella esista, che non sia protetta dalla scrittura e "
                          "che il disco non sia pieno.");
}

QString yearArchiveNotSaved(const QString &cause)
{
    return systemRefusesSave(true) + kParagraphLf +
           (cause.isEmpty() ? QStringLiteral("Accertarsi che il file di archivio relativo all'anno solare "
                                             "selezionato sia presente nella directory del programma e che "
                                             "non abbia attributi di protezione.")
                            : cause);
}

QString customerCardNotSaved(const QString &cause)
{
    return systemRefusesSave(false) + kParagraph + (cause.isEmpty() ? archiveProtected() : cause);
}

QString articleCardNotSaved(const QString &cause)
{
    return systemRefusesSave(true) + kParagraph + (cause.isEmpty() ? archiveProtected() : cause);
}

QString recordNotWrittenCause(const QString &path)
{
    if (!storage::journalNameTaken(path))
        return QString();
    return QStringLiteral("Accanto al file di archivio c'è una cartella di nome \"%1\", il nome del file "
                          "che il programma scrive a ogni salvataggio per proteggere i dati. Rimuovere o "
                          "rinominare la cartella, poi salvare di nuovo.")
        .arg(QFileInfo(storage::journalPath(path)).fileName());
}

QString changesNotSaved() { return QStringLiteral("Impossibile salvare le modifiche."); }

QString tailNotSetAside(const QString &consequence)
{
    return QStringLiteral("Non è stato possibile togliere la parte incompleta dall'archivio: %1.")
               .arg(consequence) +
           kParagraphLf +
           QStringLiteral("Verificare che il disco non sia pieno e che la cartella del programma sia "
                          "accessibile in scrittura.");
}

QString cardNotDeleted(const QString &reason)
{
    return QStringLiteral("Impossibile eliminare la scheda.") + kParagraph + reason;
}

QString archiveProtected()
{
    return QStringLiteral("Accertarsi che il file di archivio non abbia attributi di protezione.");
}

QString notAFileTitle() { return QStringLiteral("File non utilizzabile"); }

QString notAFile(const QString &path, bool danglingLink)
{
    if (danglingLink)
        return QStringLiteral("Il file \"%1\" è un collegamento a un file che non esiste: il programma non lo "
                              "usa e non crea nessun file al suo posto.")
                   .arg(path) +
               kParagraph +
               QStringLiteral("Ripristinare il file a cui il collegamento rimanda, oppure eliminare il "
                              "collegamento.");
    return QStringLiteral("Il file \"%1\" non è un file che il programma possa usare: con quel nome c'è una "
                          "cartella, una pipe o un dispositivo.")
               .arg(path) +
           kParagraph +
           QStringLiteral("Spostare o rinominare ciò che occupa quel nome, poi riprovare.");
}

QString invoiceNotDeleted(const QString &archive)
{
    return QStringLiteral("Il sistema non permette di cancellare i dati.") + kParagraph +
           QStringLiteral("Verificare che il file di archivio (") + archive +
           QStringLiteral(") non abbia attributi di protezione.");
}

} // namespace platform::failures
