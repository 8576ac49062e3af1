/*
 * Builds the Italian texts of the program's failure messages: titles, whole messages, and
 * fragments that other messages take in. A system error number goes through causeOf() to a Cause
 * and through wordsOf() to a pair of phrases, which writeCause() and writeRemedy() hand out one at
 * a time. withCause() joins them to a lead sentence for files of the program folder, while
 * causeOfRecordWrite() does so for the record file, after looking on disk for a folder that blocks
 * the write. An unlisted error gives empty strings all along this path, and the function that
 * builds the message then puts general advice in their place. The functions share no state, so
 * they can be called in any order.
 */
#include "platform/core/FailureTexts.h"

#include "storage/Journal.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace platform::failures {

namespace {
// The empty line between two paragraphs of a message; the year archive's
// failed save and the incomplete end not set aside break with line feeds only.
constexpr QLatin1String kParagraph("\r\n\r\n");
constexpr QLatin1String kParagraphLf("\n\n");

// Both forms are in use: the year archive and the article card take the capital, the customer card
// does not.
QString systemRefusesSave(bool capitalised)
{
    return capitalised ? QStringLiteral("Il Sistema non permette di salvare i dati.")
                       : QStringLiteral("Il sistema non permette di salvare i dati.");
}

// The causes a system error can name, and the words of each.
enum class Cause { Unknown, NoSpace, ReadOnlyDisk, Denied, Folder, DiskError, TooLarge };

// Takes the number as an argument and never reads errno, so the caller must keep the value from
// the failed call before another call changes it. Zero and unlisted numbers give Unknown.
Cause causeOf(int error)
{
    switch (error) {
    // A user's exhausted disk quota is told as a full disk, since freeing space is the remedy for
    // both.
    case ENOSPC:
    case EDQUOT: return Cause::NoSpace;
    case EROFS: return Cause::ReadOnlyDisk;
    // EPERM and EACCES share one text, which speaks of permissions on the file and on its folder.
    case EACCES:
    case EPERM: return Cause::Denied;
    case EISDIR: return Cause::Folder;
    case EIO: return Cause::DiskError;
    case EFBIG: return Cause::TooLarge;
    default: return Cause::Unknown;
    }
}

// The two phrases are cut to fit their sentences: cause starts in lower case because it follows a
// colon, remedy starts with a capital because it opens a sentence. Neither has a full stop, since
// the callers add what follows. A new phrase must keep to this.
struct CauseWords {
    QString cause, remedy;
};

// Both phrases are filled for each known cause and both are empty for Unknown. The callers rely on
// this pairing: they test one phrase and take the other as present. There is no default label, so
// a compiler that checks enum switches can point out a Cause added without words.
CauseWords wordsOf(Cause c)
{
    switch (c) {
    case Cause::NoSpace: return {QStringLiteral("il disco è pieno"), QStringLiteral("Liberare spazio sul disco")};
    case Cause::ReadOnlyDisk:
        return {QStringLiteral("il disco è in sola lettura"), QStringLiteral("Rendere il disco scrivibile")};
    case Cause::Denied:
        return {QStringLiteral("il sistema non l'ha permesso"),
                QStringLiteral("Verificare i permessi del file e della sua cartella")};
    case Cause::Folder:
        return {QStringLiteral("al suo posto c'è una cartella con lo stesso nome"),
                QStringLiteral("Rimuovere o rinominare la cartella")};
    case Cause::DiskError:
        return {QStringLiteral("il disco ha dato un errore di scrittura"), QStringLiteral("Verificare il disco")};
    case Cause::TooLarge:
        // This remedy already offers a choice, and writeRemedy() still adds ", poi" and the next
        // step after it.
        return {QStringLiteral("il file è troppo grande"),
                QStringLiteral("Sostituire il file con una copia di sicurezza, oppure spostarlo o rinominarlo")};
    case Cause::Unknown: break;
    }
    return {};
}

// What the user does once the cause is gone.
QString nextStep(RecordWrite what)
{
    // The phrases are infinitives in lower case without a full stop, because they are placed after
    // "poi". Save leaves the switch and takes the return at the end.
    switch (what) {
    case RecordWrite::Deletion: return QStringLiteral("ripetere la cancellazione");
    case RecordWrite::StockUpdate: return QStringLiteral("importare di nuovo l'articolo");
    case RecordWrite::Save: break;
    }
    return QStringLiteral("salvare di nuovo");
}

// A folder beside the record file at the name of a file its write makes:
// named, with what that file is for.
QString folderInTheWay(const QString &name, const QString &purpose, RecordWrite what)
{
    // The three texts go in through one arg() call, which replaces the markers in a single pass. A
    // "%2" inside a folder's name is therefore left as it is, where chained calls would fill it
    // in.
    return QStringLiteral("Accanto al file di archivio c'è una cartella di nome \"%1\", il nome del file che "
                          "il programma scrive %2. Rimuovere o rinominare la cartella, poi %3.")
        .arg(name, purpose, nextStep(what));
}

// isDir() follows links, so the second test is what keeps a link to a folder from counting as one.
// A path where nothing exists gives false.
bool isFolder(const QString &path) { return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); }

// A failed write of a file of the program folder: `lead` (a sentence without
// its full stop), then the cause that `error` gives and what to do, then
// `next`, or `advice` when the system gave no cause the table names.
QString withCause(const QString &lead, int error, const QString &advice,
                  const QString &next = QStringLiteral("riprovare"))
{
    // The cause decides the whole layout. With ENOSPC and the default next, the lead is followed
    // by ": il disco è pieno.", an empty line and "Liberare spazio sul disco, poi riprovare.";
    // with an unlisted error it is followed by a full stop, an empty line and the advice, and next
    // is not used.
    const QString cause = writeCause(error);
    if (cause.isEmpty())
        return lead + QLatin1Char('.') + kParagraph + advice;
    // The remedy cannot be empty here, because wordsOf() fills it wherever it fills the cause.
    return lead + QStringLiteral(": ") + cause + QLatin1Char('.') + kParagraph + writeRemedy(error, next);
}

QString programFolderAdvice()
{
    return QStringLiteral("Verificare che la cartella del programma sia accessibile in scrittura e "
                          "che il disco non sia pieno.");
}
} // namespace

QString errorTitle() { return QStringLiteral("Messaggio di errore"); }

QString errorTitleCapitalised() { return QStringLiteral("Messaggio di Errore"); }

QString warningErrorTitle() { return QStringLiteral("Attenzione: messaggio di errore"); }

// The text in what must bring its own article, as "le annotazioni" does, because it follows the
// verb directly. The general advice is worded differently from programFolderAdvice(), which
// settingNotSaved() uses.
QString notSaved(const QString &what, const QString &fileName, int error)
{
    return withCause(QStringLiteral("Impossibile salvare %1 nel file %2").arg(what, fileName), error,
                     QStringLiteral("Accertarsi che la cartella del programma non sia protetta dalla scrittura "
                                    "e che il disco non sia pieno."));
}

// notesNotSaved() and passwordNotChanged() build on this text, so a change of wording here shows
// in their messages too.
QString settingNotSaved(const QString &what, const QString &fileName, int error)
{
    return withCause(QStringLiteral("Non è stato possibile salvare %1 nel file %2").arg(what, fileName), error,
                     programFolderAdvice());
}

QString dialogStateNotSaved(const QString &fileName, int error)
{
    const QString lead = QStringLiteral("Non è stato possibile salvare le cartelle recenti della finestra di "
                                        "scelta dei file nel file %1")
                             .arg(fileName);
    // The way to try again is to open and close a file dialog, so that step replaces the default
    // "riprovare". It appears only when the cause is known; the paragraph on the recent folders is
    // added in both cases.
    return withCause(lead, error, programFolderAdvice(),
                     QStringLiteral("aprire e chiudere una finestra di scelta dei file")) +
           kParagraph +
           QStringLiteral("Finché il programma resta aperto le cartelle recenti non vanno perse: il programma "
                          "riprova a salvarle alla chiusura di ogni finestra di scelta dei file.");
}

QString settingsNotSavedTitle() { return QStringLiteral("Impostazioni non salvate"); }

QString notesNotSavedTitle() { return QStringLiteral("Annotazioni non salvate"); }

QString notesNotSaved(const QString &fileName, bool keptOpen, int error)
{
    QString text = settingNotSaved(QStringLiteral("le annotazioni"), fileName, error);
    // The extra paragraph describes what the window does: it stays open this once, and closes
    // without saving if the next attempt fails too. The caller must pass true only for the attempt
    // that leaves it open.
    if (keptOpen)
        text += kParagraph + QStringLiteral("La finestra resta aperta con le annotazioni digitate, "
                                            "per poterle copiare o riprovare a salvarle chiudendola di "
                                            "nuovo. Se il salvataggio non riesce ancora, la finestra si "
                                            "chiude senza salvarle.");
    return text;
}

QString passwordNotChangedTitle() { return QStringLiteral("Modifica password non riuscita"); }

QString passwordNotChanged(const QString &fileName, int error)
{
    // The text from settingNotSaved() ends with a full stop in both of its layouts, so the last
    // sentence can follow after a space, in the same paragraph as the remedy.
    return settingNotSaved(QStringLiteral("la nuova password"), QStringLiteral("\"%1\"").arg(fileName), error) +
           QStringLiteral(" La password precedente resta in vigore.");
}

QString documentNotWritten(const QString &lead, const QString &path)
{
    // The lead comes without a full stop, as the path follows on a line of its own. No error
    // number reaches this function, so the advice names the folder, the protection and the space
    // together. The path is joined with + and not through arg(), so a percent sign in it has no
    // effect.
    return lead + QStringLiteral("\r\n") + path + kParagraph +
           QStringLiteral("Accertarsi che la cartella esista, che non sia protetta dalla scrittura e "
                          "che il disco non sia pieno.");
}

QString workbookNotRead()
{
    return QStringLiteral("Impossibile leggere l'archivio delle fatture: il foglio di lavoro non è "
                          "stato creato.");
}

QString workbookNotWritten(const QString &path)
{
    return documentNotWritten(QStringLiteral("Impossibile salvare il foglio di lavoro"), path);
}

QString labelsNotExportedTitle() { return QStringLiteral("Impossibile esportare nel programma di videoscrittura"); }

QString labelPictureNotWritten()
{
    return QStringLiteral("Non è stato possibile scrivere l'immagine del codice a barre nella cartella "
                          "del programma.");
}

QString labelsNotWritten(const QString &path)
{
    return documentNotWritten(QStringLiteral("Non è stato possibile scrivere il documento delle etichette"),
                              path);
}

QString printNotSaved(const QString &path, const QString &cause)
{
    return QStringLiteral("Impossibile salvare la stampa nel file\r\n") + path + kParagraph + cause;
}

QString archiveNotRead(bool advice)
{
    // Without advice the text is one sentence with no line break.
    const QString text = QStringLiteral("Impossibile leggere il file di archivio.");
    if (!advice)
        return text;
    return text + kParagraph + QStringLiteral("Accertarsi che il file esista e non sia protetto dalla lettura.");
}

QString fileNotOpened() { return QStringLiteral("Impossibile aprire il file."); }

QString passwordStoreNotWritten(const QString &folder)
{
    return QStringLiteral("Impossibile scrivere il file della password in %1.").arg(folder);
}

QString manualNotWritten(const QString &path)
{
    return QStringLiteral("Impossibile scrivere la guida ") + path + QLatin1Char('.');
}

QString launcherNotWritten(const QString &folder)
{
    return QStringLiteral("Impossibile scrivere l'icona di avvio in %1.").arg(folder);
}

QString backupNotMade(bool restore, const QString &hint)
{
    // The hint becomes the second paragraph as it stands. backupSameFile() and backupNoRoom()
    // return bare sentences without this heading, which suit that place.
    return (restore ? QStringLiteral("Impossibile effettuare il ripristino.")
                    : QStringLiteral("Impossibile effettuare il backup.")) +
           kParagraph + hint;
}

QString backupSameFile()
{
    return QStringLiteral("Il file scelto e il file di destinazione coincidono: scegliere un'altra "
                          "cartella o un altro file.");
}

QString backupNoRoom(bool restore)
{
    // The two cases look at opposite ends of the copy: a restore reads the chosen backup and needs
    // room in the program's folder, a backup needs room and write access in the destination.
    return restore ? QStringLiteral("Accertarsi che il file di backup selezionato esista e sia leggibile, "
                                    "e che nella cartella del programma ci sia spazio sufficiente.")
                   : QStringLiteral("Accertarsi che nella cartella di destinazione ci sia spazio "
                                    "sufficiente e che sia possibile scrivervi.");
}

QString backupFailedTitle(bool restore)
{
    return restore ? QStringLiteral("Ripristino non riuscito") : QStringLiteral("Backup non riuscito");
}

QString restoreNotWhole(qint64 length, int recordLength)
{
    // The check itself is the caller's; this only reports the two lengths. A file of 1000 bytes
    // with cards of 300, for example, holds three cards and 100 bytes over, and the message shows
    // 1000 and 300. The closing sentence promises that the archive in use is unchanged, so the
    // call belongs before anything is written to it.
    return backupNotMade(true, QStringLiteral("Il file selezionato (%1 byte) non è una copia di sicurezza "
                                              "di questo archivio: la sua lunghezza non corrisponde a un "
                                              "numero intero di schede da %2 byte.")
                                   .arg(length)
                                   .arg(recordLength)) +
           kParagraph + QStringLiteral("Il file di archivio attualmente in uso non è stato modificato.");
}

QString stockNotUpdated(const QString &cause)
{
    // With an empty cause the separator is left out as well, so the message does not end in blank
    // lines. The second paragraph states that neither the import nor the stock change took place,
    // which must be true when this is called.
    return QStringLiteral("Impossibile aggiornare la giacenza nel file di archivio.") + kParagraph +
           QStringLiteral("L'articolo non è stato importato e la giacenza non è cambiata.") +
           (cause.isEmpty() ? QString() : kParagraph + cause);
}

QString yearArchiveNotSaved(const QString &cause)
{
    // The cause replaces the general advice and is not added to it. The texts causeOfRecordWrite()
    // makes hold no line breaks, so they fit here between line feeds as well as in the messages
    // that use carriage returns.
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

// An empty result means that the error is not in the table; withCause() uses it as that test.
QString writeCause(int error) { return wordsOf(causeOf(error)).cause; }

// Gives a complete sentence: EROFS with "riprovare" becomes "Rendere il disco scrivibile, poi
// riprovare." An unlisted error gives an empty string, not a sentence made of the next step alone.
QString writeRemedy(int error, const QString &next)
{
    const QString remedy = wordsOf(causeOf(error)).remedy;
    return remedy.isEmpty() ? QString() : remedy + QStringLiteral(", poi ") + next + QLatin1Char('.');
}

QString systemError(int error)
{
    // strerror() gives bytes in the encoding of the locale, hence the conversion. The number is
    // filled in first and the system's words last, so a percent sign in those words is not read as
    // a marker. The result is a clause without a capital or a full stop.
    return QStringLiteral("il sistema ha dato l'errore n. %1 (%2)")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

namespace {
// The cause of a failed write of the record file at `path` (see
// recordNotWrittenCause()); `copyName` the copy a deletion writes, `shown`
// the file as the message names it.
QString causeOfRecordWrite(const QString &path, int error, RecordWrite what, const QString &copyName,
                           const QString &shown)
{
    // The files a write makes beside the record file sit beside a link's target.
    const QString file = storage::resolvedFile(path);
    const Cause cause = causeOf(error);
    // A full disk or a denied access explains itself, so the disk is searched for a folder in the
    // way only when the error is unlisted or EISDIR. This comes before the table's words for
    // Folder, which would place the folder at the record file's own name. The journal's name is
    // tried first and wins if both names are taken. An empty copyName must skip the second test,
    // since filePath() would then give the folder that holds the archive.
    if (cause == Cause::Unknown || cause == Cause::Folder) {
        if (storage::journalNameTaken(file))
            return folderInTheWay(QFileInfo(storage::journalPath(file)).fileName(),
                                  QStringLiteral("a ogni salvataggio per proteggere i dati"), what);
        // The copy has a fixed name only beside a file that is no link.
        if (!copyName.isEmpty() && file == path && isFolder(QFileInfo(file).dir().filePath(copyName)))
            return folderInTheWay(copyName, QStringLiteral("a ogni cancellazione"), what);
    }
    // Empty tells the caller that nothing definite is known; customerCardNotSaved() and the others
    // that take a cause then show their own advice. A Folder error for which neither name was
    // blocked goes on and gets the table's words.
    if (cause == Cause::Unknown)
        return QString();
    // The lead ends in a space because the remedy follows in the same paragraph. With a shown name
    // both texts go in through one arg() call, so a percent sign in the name is harmless.
    const QString lead = shown.isEmpty()
                             ? QStringLiteral("Non è stato possibile scrivere il file di archivio: %1. ")
                                   .arg(writeCause(error))
                             : QStringLiteral("Non è stato possibile scrivere il file di archivio (%1): %2. ")
                                   .arg(shown, writeCause(error));
    // For EROFS in a deletion this ends with "Rendere il disco scrivibile, poi ripetere la
    // cancellazione."
    return lead + writeRemedy(error, nextStep(what));
}
} // namespace

QString recordNotWrittenCause(const QString &path, int error, RecordWrite what)
{
    // The empty copy name turns off the search for a folder at the copy's name, even when what is
    // Deletion; recordNotDeletedCause() is the one that makes it.
    return causeOfRecordWrite(path, error, what, QString(), QString());
}

QString recordNotDeletedCause(const QString &path, int error, const QString &copyName, const QString &shown)
{
    return causeOfRecordWrite(path, error, RecordWrite::Deletion, copyName, shown);
}

QString changesNotSaved() { return QStringLiteral("Impossibile salvare le modifiche."); }

QString tailNotSetAside(const QString &consequence)
{
    // The consequence is a clause in lower case without a full stop, the form recordNotSaved()
    // returns, since it stands between the colon and the full stop.
    return QStringLiteral("Non è stato possibile togliere la parte incompleta dall'archivio: %1.")
               .arg(consequence) +
           kParagraphLf +
           QStringLiteral("Verificare che il disco non sia pieno e che la cartella del programma sia "
                          "accessibile in scrittura.");
}

QString recordNotSaved(const QString &record)
{
    // The fixed article and participle are feminine singular, so record must be such a noun, for
    // example "fattura".
    return QStringLiteral("la %1 non è stata salvata").arg(record);
}

QString cardNotDeleted(const QString &reason)
{
    return QStringLiteral("Impossibile eliminare la scheda.") + kParagraph + reason;
}

// A complete sentence that serves as the second paragraph of the customer and article card
// messages when no cause is known.
QString archiveProtected()
{
    return QStringLiteral("Accertarsi che il file di archivio non abbia attributi di protezione.");
}

QString notAFileTitle() { return QStringLiteral("File non utilizzabile"); }

QString notAFile(const QString &path, bool danglingLink)
{
    // A dangling link gets its own text because the remedy differs: there is nothing at that name
    // to move, but a target to restore or a link to delete.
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

QString fileTooLong(const QString &path)
{
    return QStringLiteral("Il file \"%1\" è molto più lungo di qualsiasi file del suo tipo: il programma non lo "
                          "legge e non lo modifica.")
               .arg(path) +
           kParagraph +
           QStringLiteral("Sostituirlo con una copia di sicurezza, oppure spostarlo o rinominarlo, poi riprovare.");
}

QString refusedFile(const QString &path, storage::NotAFile why)
{
    // Any reason other than TooLong and DanglingLink gets the text about a folder, pipe or device,
    // so a value added to NotAFile needs its own case here if that text does not suit it.
    return why == storage::NotAFile::TooLong ? fileTooLong(path)
                                             : notAFile(path, why == storage::NotAFile::DanglingLink);
}

QString textNotRead(const QString &path, bool unicode)
{
    // The form starts with a verb because the file is the subject of the sentence it enters. The
    // flag chooses both form and remedy, so the two must be changed together.
    const QString form = unicode ? QStringLiteral("è salvato con la codifica Unicode (UTF-16)")
                                 : QStringLiteral("ha le righe terminate dal solo ritorno a capo (CR), come i file "
                                                  "dei vecchi Macintosh");
    const QString remedy = unicode ? QStringLiteral("con la codifica ANSI")
                                   : QStringLiteral("con i fine riga di Windows (CR LF)");
    // The last arg() belongs to the second literal alone, whose %1 is the remedy. The path has
    // already been placed in the first literal and is not searched again for markers.
    return QStringLiteral("Il file \"%1\" %2, che il programma non sa leggere: il programma non lo legge e non "
                          "lo modifica.")
               .arg(path, form) +
           kParagraph +
           QStringLiteral("Aprirlo con un editor di testo e salvarlo di nuovo %1, poi riprovare.").arg(remedy);
}

QString invoiceNotDeleted(const QString &archive, const QString &cause)
{
    // The archive's name appears only in the general advice; a given cause replaces that whole
    // paragraph, name included.
    return QStringLiteral("Il sistema non permette di cancellare i dati.") + kParagraph +
           (cause.isEmpty() ? QStringLiteral("Verificare che il file di archivio (") + archive +
                                  QStringLiteral(") non abbia attributi di protezione.")
                            : cause);
}

QString invoiceNotRemovedTitle() { return QStringLiteral("Impossibile rimuovere la fattura dall'archivio"); }

QString invoiceNotRemovedIncomplete(const QString &archive)
{
    // The message says that nothing was deleted, so it suits a deletion given up before the
    // archive is touched. It also gives the order to follow: save an invoice to set the incomplete
    // end aside, then repeat the deletion.
    return QStringLiteral("L'archivio (") + archive +
           QStringLiteral(") termina con una fattura incompleta, lasciata da un salvataggio interrotto: "
                          "nessun dato è stato cancellato.") +
           kParagraph +
           QStringLiteral("Salvando una fattura si potrà mettere da parte la parte incompleta; poi si "
                          "potrà ripetere la cancellazione.");
}

QString invoiceNotRemovedGone(const QString &archive)
{
    // Like the incomplete case, this states that no data was deleted, but the way out is to
    // refresh the screen and not to repeat the deletion.
    return QStringLiteral("La fattura visualizzata non si trova più nell'archivio (") + archive +
           QStringLiteral("): nessun dato è stato cancellato.") + kParagraph +
           QStringLiteral("Per aggiornare la schermata scorrere le fatture salvate o fare clic su Nuovo.");
}

QString pictureTooLarge(int width, int height, int millions, int jpegMillions)
{
    // The picture is given by its sides and the limits in millions of pixels, so they compare
    // through the product: 12000 x 9000 is 108 million. The two literals are filled separately,
    // which is why the markers start again from %1 in the second.
    return QStringLiteral("L'immagine selezionata è troppo grande per essere caricata: %1 x %2 pixel.")
               .arg(width)
               .arg(height) +
           kParagraph +
           QStringLiteral("Si possono caricare immagini fino a %1 milioni di pixel e foto JPEG fino a %2 milioni. "
                          "Ridurre l'immagine, o salvarla in formato JPEG non progressivo, con un programma di "
                          "grafica e selezionarla di nuovo.")
               .arg(millions)
               .arg(jpegMillions);
}

} // namespace platform::failures
