/*
 * Tells the storage layer which leftovers and record files belong to the program, and words the
 * message for a journal that could not be applied. The names and lengths come from the areas'
 * record layouts, so a changed layout is followed here without edits. pulisciCartellaProgramma
 * hands both to storage::cleanUpFolder, the length as a function to be asked by file name. It
 * deletes files, so start-up calls it only once the folder's lock is held.
 */
#include "app/core/Avvio.h"

#include "articles/core/Ean13.h"
#include "articles/core/RecordArticolo.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/QtState.h"
#include "storage/Journal.h"
#include "storage/SafeWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace app {

QStringList fileDiCompattazione()
{
    QStringList nomi;
    // A new kind of record file must be added to this list, to the assertion below and to
    // lunghezzaRecord.
    for (const storage::RecordLayout *l :
         {&customers::kLayoutCliente, &articles::kLayoutArticolo, &invoices::kLayoutFattura})
        nomi.append(QString::fromLatin1(l->tempName));
    return nomi;
}

QStringList fileLasciatiDaUnaChiusura()
{
    return fileDiCompattazione() << QString::fromLatin1(articles::kNomeImmagineEtichetta);
}

// The journals' bound is the longest record of the layouts.
static_assert(std::max({customers::kLayoutCliente.length, articles::kLayoutArticolo.length,
                        invoices::kLayoutFattura.length}) == storage::kLongestRecord);

int lunghezzaRecord(const QString &nomeFile)
{
    // Names are compared without regard to case, so "CLIENTI.EDB" is still recognised.
    for (const storage::RecordLayout *l : {&customers::kLayoutCliente, &articles::kLayoutArticolo})
        if (nomeFile.compare(QLatin1String(l->fileName), Qt::CaseInsensitive) == 0)
            return l->length;
    // The year archives: four digits and ".iva".
    static const QRegularExpression anno(QStringLiteral("^\\d{4}\\.iva$"), QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at both ends: "2025.iva" gives the invoice length, while "25.iva"
    // and "2025.iva.bak" give 0, the mark of a file without records.
    return anno.match(nomeFile).hasMatch() ? invoices::kLayoutFattura.length : 0;
}

void pulisciCartellaProgramma()
{
    storage::cleanUpFolder(platform::programFolder(), fileLasciatiDaUnaChiusura(), lunghezzaRecord);
    platform::removeQtStateOfDeadRuns();
}

// Builds the message in two parts: why the file was left alone, then where the journal is now. The
// reasons are sentence fragments without a final stop, because the text around them adds the
// ending.
QString testoDiarioNonApplicato(const storage::UnappliedJournal &u)
{
    using storage::Misfit;
    // Filled by each case of the switch, the default included, so the message always has a reason.
    QString perche;
    // Whether what changed is the file (another copy put in) or its journal.
    bool sostituito = true;
    switch (u.why) {
    case Misfit::LengthDiffers:
        perche = QStringLiteral("la sua lunghezza non è quella che il salvataggio interrotto può aver lasciato");
        break;
    case Misfit::OffsetBeyondEnd:
        perche = QStringLiteral("il file finisce prima dei dati che andrebbero rimessi");
        break;
    case Misfit::BytesDiffer:
        perche = QStringLiteral("nel punto del salvataggio interrotto contiene dati che quel salvataggio non ha "
                                "scritto");
        break;
    case Misfit::NotAJournal:
        perche = QStringLiteral("il diario del salvataggio interrotto non è uno di quelli che il programma scrive");
        // The fault lies with the journal here, so the guess that the file was replaced by another
        // copy is left out.
        sostituito = false;
        break;
    case Misfit::Link:
        perche = QStringLiteral("al posto del diario del salvataggio interrotto c'è un collegamento");
        sostituito = false;
        break;
    default:
        perche = QStringLiteral("il diario del salvataggio interrotto non è coerente");
        break;
    }
    // One arg call with three values fills the places in a single pass, so a percent sign in a
    // file name is not taken for a place to fill.
    QString testo = QStringLiteral("Il file \"%1\" non è stato riportato allo stato precedente al salvataggio "
                                   "interrotto, perché %2%3 Il file è stato lasciato com'è.")
                        .arg(QFileInfo(u.file).fileName(), perche,
                             sostituito ? QStringLiteral(": probabilmente è stato sostituito con un'altra copia.")
                                        : QStringLiteral("."));
    // An empty keptAs means the journal could not be set aside and still stands beside its file;
    // the user is then given its name instead of a new path.
    if (!u.keptAs.isEmpty())
        testo += QStringLiteral("\n%1 è conservato come \"%2\".")
                     .arg(u.why == Misfit::Link ? QStringLiteral("Il collegamento")
                                                : QStringLiteral("Il diario del salvataggio interrotto"),
                          QDir::toNativeSeparators(u.keptAs));
    else
        testo += QStringLiteral("\nLa cartella non è scrivibile: il file non verrà modificato finché il diario "
                                "\"%1\" resta accanto a esso.")
                     .arg(QFileInfo(storage::journalPath(u.file)).fileName());
    return testo;
}

} // namespace app
