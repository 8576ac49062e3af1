#pragma once
// The backup and restore wizard of one data file: a start page (backup or
// restore), a backup page that copies the data file into a folder the user
// picks, and a restore page that copies a backup file the user picks over the
// data file. Copies are byte copies; a restore takes only a file whose length
// is a whole number of the data file's records, and checks no content. A
// backup copies only such a file too: a data file that ends with part of a
// record (an interrupted save) has that part set aside first, with the user's
// consent, as a save does (invoices/CodaIncompleta.h), so every backup made is
// one the restore takes.
//
// Parameters (ParametriBackup):
//   nomeFile, lunghezzaRecord   the data file in the program folder and its
//                               record length (for the size sentence)
//   nomeBackup                  the backup file's name for a date
//                               ("Backup_Clienti_5_3_2024.bkc")
//   filtroRipristino            the restore page's file filter
//   nomeIniziale, titoloIniziale, nomePaginaBackup, titoloBackup,
//   nomePaginaRipristino, titoloRipristino
//                               object names and captions of the three windows
//   benvenuto, istruzioniScelta, opzioneBackup, opzioneRipristino
//                               the start page's texts
//   misuraBackup, istruzioniBackup, misuraRipristino, istruzioniRipristino
//                               the pages' size sentences (%1 bytes, %2
//                               records) and instructions
//   domandaBackup, domandaRipristino
//                               the overwrite questions
//   suggerimenti[backup/restore] the hints for errors 71, 75 and 76
//   successoBackup, successoRipristino
//                               the success messages
//   archivio, unRecord, tantiRecord
//                               the data file and its records in the question
//                               on a file that ends with part of a record
//   svuota                      what a successful restore empties (the card
//                               window shown over the data file)
//   titoloGuida, guida          help topic
#include "platform/FixedDialog.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace platform { class PictureButton; enum class FileError; }

namespace shared {

// The hints for errors 71, 75 and 76 ([0] backup page, [1] restore page),
// the same for every data file.
std::array<std::array<QString, 3>, 2> suggerimentiErroriFile();

struct ParametriBackup {
    QString nomeFile;
    int lunghezzaRecord = 1;
    std::function<QString(const QDate &)> nomeBackup;
    QString filtroRipristino;
    QString nomeIniziale, titoloIniziale;
    QString nomePaginaBackup, titoloBackup;
    QString nomePaginaRipristino, titoloRipristino;
    QString benvenuto, istruzioniScelta, opzioneBackup, opzioneRipristino;
    // The backup option's caption when the user comes back from a page
    // (empty: the same as opzioneBackup).
    QString opzioneBackupRitorno;
    QString misuraBackup, istruzioniBackup, misuraRipristino, istruzioniRipristino;
    QString domandaBackup, domandaRipristino;
    // Hints for 71, 75, 76: [0] backup page, [1] restore page.
    std::array<std::array<QString, 3>, 2> suggerimenti = suggerimentiErroriFile();
    QString successoBackup, successoRipristino;
    // The words of the question a backup asks of a data file that ends with
    // part of a record, before it sets that part aside ("L'archivio clienti",
    // "scheda", "schede").
    QString archivio, unRecord, tantiRecord;
    std::function<void()> svuota;
    QString titoloGuida;
    QStringList guida;
};

// The values every data file's wizard shares: instructions, the restore
// question, the hints for errors 71, 75 and 76, the success messages and the
// help topic. Each file's own values are set on top of them.
ParametriBackup parametriComuniBackup();

// The words that set one card file's wizard apart from another's.
struct NomiSchedario {
    QString nomeFile;        // "Clienti.edb"
    int lunghezzaRecord = 1;
    QString prefissoBackup;  // "Backup_Clienti_"
    QString estensione;      // "bkc"
    QString sigla;           // "Clienti": frmBakClienti, frmBakClienti01, frmRipClienti01
    QString oggetto;         // "archivio clienti": the titles and the file filter
    QString articolato;      // "dell'archivio clienti"
    QString soggetto;        // "L'archivio clienti"
    QString indefinito;      // "un archivio clienti"
};
// The wizard of a card file: the common values with the file's own words.
ParametriBackup parametriBackupSchedario(const NomiSchedario &n);

// "Backup_Clienti_" + "5_3_2024" + ".bkc": day and month without a leading zero.
QString nomeBackupDatato(const QString &prefisso, const QDate &data, const QString &estensione);
// The size sentence's record count: whole, or with its decimals (comma).
QString numeroSchede(qint64 lunghezza, int lunghezzaRecord);

// The copy step's outcome.
enum class EsitoCopia { Fatto, StessoFile, NoSupporto, Protetto, Percorso, Altro };
// Copies `da` over `a` through a temporary file beside `a`, renamed only when
// the copy is complete; refuses a file onto itself.
EsitoCopia copiaFile(const QString &da, const QString &a);
EsitoCopia esitoDa(platform::FileError e);
// The failure message: "Impossibile effettuare il backup." (or "il
// ripristino."), an empty line and the hint.
QString messaggioErrore(bool ripristino, EsitoCopia esito, const std::array<QString, 3> &suggerimenti);

class PaginaInizialeBackup : public platform::FixedDialog {
    Q_OBJECT
public:
    PaginaInizialeBackup(const ParametriBackup &p, QWidget *parent);
    QRadioButton *optBakDDT = nullptr;
    QRadioButton *optRipDDT = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *cmdAvanti = nullptr;
    QLabel *imgDex = nullptr;
    platform::PictureButton *imgGuida = nullptr;
    bool ripristino() const;

public slots:
    void optBakDDT_Click();
    void optRipDDT_Click();
    void cmdAvanti_Click();
    void cmdEsci_Click();
    void imgGuida_Click();

private:
    const ParametriBackup m_p; // its own copy: the caller's may be gone before the page
};

class PaginaCopiaBackup : public platform::FixedDialog {
    Q_OBJECT
public:
    // Result of exec when the user goes back to the start page.
    static constexpr int kIndietro = 2;
    PaginaCopiaBackup(const ParametriBackup &p, bool ripristino, QWidget *parent);
    QLabel *lblInfo01 = nullptr;
    QPushButton *cmdSelect = nullptr;
    QLabel *imgMano01 = nullptr;
    QLabel *lblCartella = nullptr;
    QPushButton *cmdEffettua = nullptr;
    QLabel *imgMano02 = nullptr;
    QPushButton *cmdIndietro = nullptr;
    QPushButton *cmdEsci = nullptr;

public slots:
    void cmdSelect_Click();
    void cmdEffettua_Click();
    void cmdIndietro_Click();
    void cmdEsci_Click();

private:
    void Form_Load();
    // Makes `percorso` the chosen file or folder (empty: none), shown in
    // lblCartella, and enables the copy for one.
    void mostraScelta(const QString &percorso);
    QString nessunaScelta() const;
    // Sets aside, with consent, the part of a record that dati ends with;
    // true when dati is whole and the backup may go on.
    bool separaCoda(const QString &dati);

    const ParametriBackup m_p; // its own copy: the caller's may be gone before the page
    bool m_ripristino;
    QString m_scelta; // the chosen backup file (restore) or folder (backup)
};

// Runs the wizard modally over `parent` until it ends.
void ProceduraGuidataBackup(const ParametriBackup &p, QWidget *parent);

} // namespace shared
