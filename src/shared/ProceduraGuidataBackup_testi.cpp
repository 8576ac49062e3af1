// The backup wizard's texts: the ones every archive shares, the ones made
// from an archive's names, the dated name of a copy and the hints of the file
// errors.
#include "shared/ProceduraGuidataBackup.h"

#include "platform/core/Numbers.h"

#include <QDate>

namespace shared {

// Fills only the texts that do not depend on the archive. The file name, window names, captions
// and size sentences stay empty, lunghezzaRecord stays 1, and nomeBackup and svuota stay empty
// functions, so a caller must set nomeBackup before it is called: an empty std::function throws.
ParametriBackup parametriComuniBackup()
{
    ParametriBackup p;
    p.istruzioniScelta = QStringLiteral("Per continuare, selezionare una delle seguenti opzioni e "
                                        "premere il pulsante Avanti in fondo alla schermata.");
    p.istruzioniBackup = QStringLiteral("Per effettuare il backup è necessario selezionare la "
                                        "cartella dove si vuole salvare la copia di sicurezza del "
                                        "file, dopodiché fare clic sul pulsante Effettua backup.");
    p.domandaRipristino = QStringLiteral("Attenzione: si sta per sovrascrivere il file di archivio "
                                         "attualmente in uso con la copia di backup selezionata."
                                         "\r\n\r\nSi vuole proprio sovrascrivere il file esistente?");
    // The hints for 71, 75 and 76 are the default (suggerimentiErroriFile).
    p.successoBackup = QStringLiteral("Creazione del file di backup effettuata con successo.");
    p.successoRipristino = QStringLiteral("File di backup ripristinato con successo.");
    // Singular and plural go together: an archive whose records have another name has to replace
    // both.
    p.unRecord = QStringLiteral("scheda");
    p.tantiRecord = QStringLiteral("schede");
    p.titoloGuida = QStringLiteral("Copia di sicurezza dei dati");
    // Each element is one paragraph of the help topic; the element with the two file names holds a
    // line break of its own, so it is a single entry that shows as two lines.
    p.guida = {
        QStringLiteral("È buona norma copiare di tanto in tanto i file di archivio, per non "
                       "perdere i dati in caso di guasto o di cancellazione accidentale."),
        QStringLiteral("Il pulsante Backup delle finestre di lavoro apre questa procedura guidata "
                       "per ciascun archivio."),
        QStringLiteral("Per il backup si sceglie la cartella di destinazione con Seleziona "
                       "cartella e si conferma con Effettua backup; per cambiare cartella basta "
                       "premere di nuovo Seleziona cartella."),
        QStringLiteral("Per il ripristino si sceglie il file di backup nella sua cartella, "
                       "riconoscibile dall'estensione propria delle copie di ciascun archivio, e "
                       "si conferma con Effettua ripristino; per sceglierne un altro si usa il "
                       "pulsante Seleziona file."),
        QStringLiteral("Gli archivi anagrafici si trovano nella cartella del programma e hanno "
                       "estensione .EDB:"),
        QStringLiteral("   CLIENTI.EDB\r\n   MAGAZZINO.EDB"),
        QStringLiteral("La cartella del programma è quella in cui il programma è stato "
                       "installato."),
        QStringLiteral("Per trasferire i dati su un secondo computer basta copiarvi questi file "
                       "tramite la funzione di ripristino."),
    };
    return p;
}

// Starts from the common values and then overwrites or adds the ones built from n, so a text set
// here wins over the shared one. svuota is not set, which leaves it to the caller, and
// opzioneBackupRitorno stays empty, which means the same caption as opzioneBackup.
ParametriBackup parametriBackupSchedario(const NomiSchedario &n)
{
    ParametriBackup p = parametriComuniBackup();
    p.nomeFile = n.nomeFile;
    p.lunghezzaRecord = n.lunghezzaRecord;
    p.archivio = n.soggetto;
    // The prefix and extension are captured by value because the function is kept in p and may be
    // called after n is gone. The dot is added here, since nomeBackupDatato appends the extension
    // exactly as it receives it.
    p.nomeBackup = [prefisso = n.prefissoBackup, estensione = u'.' + n.estensione](const QDate &d) {
        return nomeBackupDatato(prefisso, d, estensione);
    };
    // Qt separates file filters with two semicolons. With oggetto "archivio clienti" and
    // estensione "bkc" the first one reads "Backup archivio clienti (*.bkc)"; estensione must
    // therefore come without a dot.
    p.filtroRipristino = QStringLiteral("Backup ") + n.oggetto + QStringLiteral(" (*.") + n.estensione +
                         QStringLiteral(");;Tutti i file (*.*)");
    p.nomeIniziale = QStringLiteral("frmBak") + n.sigla;
    p.titoloIniziale = QStringLiteral("Gestione backup ") + n.oggetto;
    // The 01 suffix keeps the backup page's object name distinct from the start page's, which has
    // the same frmBak prefix and sigla.
    p.nomePaginaBackup = QStringLiteral("frmBak") + n.sigla + QStringLiteral("01");
    p.titoloBackup = QStringLiteral("Creazione backup ") + n.oggetto;
    p.nomePaginaRipristino = QStringLiteral("frmRip") + n.sigla + QStringLiteral("01");
    p.titoloRipristino = QStringLiteral("Ripristino backup ") + n.oggetto;
    // articolato brings its own preposition ("dell'archivio clienti"), so the text before it must
    // end at the noun, with a space.
    p.benvenuto = QStringLiteral("Benvenuti nella procedura guidata che vi consentirà di effettuare "
                                 "una copia di sicurezza ") +
                  n.articolato +
                  QStringLiteral(" corrente o di ripristinare un file di backup creato in precedenza.");
    p.opzioneBackup = QStringLiteral(" Effettua il backup ") + n.articolato + QStringLiteral(" corrente. ");
    p.opzioneRipristino = QStringLiteral(" Ripristina il file di backup di ") + n.indefinito +
                          QStringLiteral(" creato precedentemente. ");
    // The names are joined with + and not with arg(), so %1 and %2 stay in the text as
    // placeholders for the byte and record counts, which are known only once the file is measured.
    p.misuraBackup = n.soggetto + QStringLiteral(" misura %1 byte e contiene %2 schede.");
    p.misuraRipristino = n.soggetto + QStringLiteral(" attualmente in uso misura %1 byte e contiene %2 schede.");
    p.istruzioniRipristino = QStringLiteral("Per effettuare il ripristino di una copia di sicurezza "
                                            "precedentemente salvata è necessario selezionare il "
                                            "file di backup con estensione .") +
                             n.estensione +
                             QStringLiteral(", dopodiché fare clic sul pulsante Effettua ripristino.");
    // The file name carries the date and no time, so two backups made on one day in the same
    // folder get the same name; that is the case this question covers.
    p.domandaBackup = QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già "
                                     "presente una copia di backup ") +
                      n.articolato +
                      QStringLiteral(" effettuata in data odierna.\r\n\r\nSi vuole sovrascrivere la "
                                     "copia esistente?");
    return p;
}

// Without zero padding the names do not sort by date: "10_3_2024" comes before "5_3_2024" in a
// plain text order. An invalid date yields "0_0_0", as QDate returns 0 for each part.
QString nomeBackupDatato(const QString &prefisso, const QDate &data, const QString &estensione)
{
    return prefisso + QString::number(data.day()) + u'_' + QString::number(data.month()) + u'_' +
           QString::number(data.year()) + estensione;
}

// lunghezzaRecord must not be zero, because the remainder is an integer operation. With records of
// 200 bytes, 1000 bytes give "5" and an empty file gives "0".
QString numeroSchede(qint64 lunghezza, int lunghezzaRecord)
{
    if (lunghezza % lunghezzaRecord == 0)
        return QString::number(lunghezza / lunghezzaRecord);
    // Both operands become double before dividing: 1100 bytes over 200 give 5.5, where an integer
    // division would hide the partial record.
    return platform::formatNumber(double(lunghezza) / double(lunghezzaRecord));
}

// The position is the meaning: the outer index is 0 for backup and 1 for restore, the inner one is
// 0, 1, 2 for errors 71, 75, 76. Reordering the strings would attach a hint to the wrong error
// without any compile error.
std::array<std::array<QString, 3>, 2> suggerimentiErroriFile()
{
    const QString disco = QStringLiteral("Accertarsi che il dischetto sia stato inserito "
                                         "nell'apposito drive.");
    return {{{disco,
              QStringLiteral("Accertarsi che la cartella e il file di destinazione non siano "
                             "protetti dalla scrittura."),
              QStringLiteral("Accertarsi che il percorso della cartella di destinazione sia "
                             "valido.")},
             {disco,
              QStringLiteral("Accertarsi che la cartella del programma e il file di archivio "
                             "attualmente in uso non siano protetti dalla scrittura."),
              QStringLiteral("Accertarsi che il percorso del file di archivio sia valido.")}}};
}

} // namespace shared
