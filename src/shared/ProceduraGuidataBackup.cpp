// The backup wizard: its first page (backup or restore) and its copy page.
// Its texts are in ProceduraGuidataBackup_testi.cpp.
#include "shared/ProceduraGuidataBackup.h"
#include "storage/SafeWrite.h"

#include "platform/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/core/FileErrors.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/core/Numbers.h"
#include "platform/Pictures.h"
#include "shared/Aspetto.h"
#include "platform/core/ProgramFolder.h"
#include "invoices/CodaIncompleta.h"
#include "storage/RecordArchive.h"
#include "storage/RecordFile.h"
#include "platform/core/FailureTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace shared {

using platform::arial;
using platform::verdana;

using platform::place;

// Maps a file error to the wizard's outcome; Other leaves the switch and ends as Altro, the
// outcome without a specific cause.
EsitoCopia esitoDa(platform::FileError e)
{
    switch (e) {
    case platform::FileError::None: return EsitoCopia::Fatto;
    case platform::FileError::NoMedium: return EsitoCopia::NoSupporto;
    case platform::FileError::Denied: return EsitoCopia::Protetto;
    case platform::FileError::NoPath: return EsitoCopia::Percorso;
    case platform::FileError::Other: break;
    }
    return EsitoCopia::Altro;
}

// Copies `da` over `a` and says how it went. The checks run from the cheapest to the copy itself:
// same file, unreadable source, then the copy, and only when that fails is the destination asked
// for the cause.
EsitoCopia copiaFile(const QString &da, const QString &a)
{
    const QFileInfo from(da), to(a);
    // Canonical paths see through links and relative parts, so two spellings of one file are
    // caught. Both must exist, because the canonical path of a missing file is empty and two
    // missing files would compare equal.
    if (from.exists() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return EsitoCopia::StessoFile;
    // A trial opening of the source, so that a failure here is not blamed on the destination by
    // writeFailure below. The QFile lives only as long as this statement and is closed before the
    // copy starts.
    if (QFile f; !storage::openRegular(f, da, QIODevice::ReadOnly))
        return EsitoCopia::Altro;
    if (storage::copyFile(da, a))
        return EsitoCopia::Fatto;
    // The copy has already failed here, so a probe that finds nothing wrong with the destination
    // must not turn into Fatto: that answer becomes Altro, and the caller still shows an error.
    const EsitoCopia e = esitoDa(platform::writeFailure(a));
    return e == EsitoCopia::Fatto ? EsitoCopia::Altro : e;
}

// The order of `s` is fixed: no medium, write-protected, bad path. The other outcomes do not use
// it: the same-file text and the no-room text, which also serves Altro, come from the shared
// failure texts. Call it only for a failed outcome, since Fatto would get the no-room hint too.
QString messaggioErrore(bool ripristino, EsitoCopia esito, const std::array<QString, 3> &s)
{
    QString hint;
    switch (esito) {
    case EsitoCopia::NoSupporto: hint = s[0]; break;
    case EsitoCopia::Protetto: hint = s[1]; break;
    case EsitoCopia::Percorso: hint = s[2]; break;
    case EsitoCopia::StessoFile: hint = platform::failures::backupSameFile(); break;
    default: hint = platform::failures::backupNoRoom(ripristino); break;
    }
    return platform::failures::backupNotMade(ripristino, hint);
}

namespace {

// The window every page shares: grey, a title without a close box.
platform::FixedWindowDesign pagina(const QString &name, const QString &title)
{
    // CustomizeWindowHint switches off the default title bar buttons, so the title hint beside it
    // brings back the caption alone.
    return {name, title, 9270, 5790, platform::bgr(0xC0C0C0),
            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, std::nullopt};
}

// The white panel every page shows above its two bottom buttons.
QWidget *pannello(QWidget *page)
{
    // The panel ends at 120 + 4920 = 5040, which leaves a gap of 90 above the bottom buttons that
    // both pages place at 5130.
    return platform::makeColouredFrame(page, QStringLiteral("picContainer"), {120, 120, 9030, 4920},
                                       Qt::white);
}

QPushButton *pulsante(QWidget *parent, const char *name, const QString &text, const char *meaning,
                      platform::Twips at)
{
    return platform::makeIconButton(parent, QString::fromLatin1(name), text, QString(),
                                    QString::fromLatin1(meaning), 24, at, arial());
}

QLabel *mano(QWidget *parent, const char *name, double l, double t)
{
    return platform::makePictureLabel(parent, QString::fromLatin1(name), QStringLiteral("mano"), 28,
                                      {l, t, 540, 480});
}

QLabel *testo(QWidget *parent, const char *name, const QString &t, platform::Twips at)
{
    return platform::makeParagraph(parent, QString::fromLatin1(name), t, at, arial());
}

QLabel *logo(QWidget *parent, const char *meaning)
{
    return platform::makePictureLabel(parent, QStringLiteral("imgLogo"), QString::fromLatin1(meaning),
                                      64, {240, 240, 1200, 1200});
}

const QColor kBluScuro = platform::bgr(0x400000);
const QColor kRosso = platform::bgr(0x0000FF);

// The folder the restore's file dialog opens in: the last chosen file's
// folder, remembered here rather than by changing the process's folder.
QString &cartellaRipristino()
{
    // One string for the whole run of the program, empty until a first file is chosen. It is
    // returned by reference so that cmdSelect_Click can write the new folder straight into it, and
    // it outlives the pages, which are rebuilt at each round of the wizard.
    static QString folder;
    return folder;
}

} // namespace

// ------------------------------------------------------------------ start page

PaginaInizialeBackup::PaginaInizialeBackup(const ParametriBackup &p, QWidget *parent)
    : platform::FixedDialog(pagina(p.nomeIniziale, p.titoloIniziale), parent), m_p(p)
{
    QWidget *panel = pannello(this);
    logo(panel, "backup");
    QLabel *titolo = platform::makeLabel(panel, QStringLiteral("imgTitolo"),
                                         QStringLiteral("Gestione backup"), {1680, 240, 6000, 600},
                                         arial(20, true));
    platform::setForeground(titolo, QColor(220, 0, 0));
    imgGuida = platform::makePictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral(" Guida "),
                                           QStringLiteral("aiuto"), 24, {8400, 180, 450, 450});
    // The mark sits at the left of its place.
    imgGuida->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(imgGuida, &platform::PictureButton::released, this, &PaginaInizialeBackup::imgGuida_Click);
    testo(panel, "lblInfo01", p.benvenuto, {1680, 960, 7080, 900});
    testo(panel, "lblInfo02", p.istruzioniScelta, {1680, 1860, 7080, 600});
    QGroupBox *fra = platform::makeFrame(panel, QStringLiteral("fraOpzioni"), QString(),
                                         {240, 2640, 8550, 2040});
    // Both options get the same frame as parent, which is what makes Qt treat them as exclusive:
    // checking one unchecks the other.
    auto opzione = [&](const char *name, const QString &t, double top) {
        QRadioButton *o = platform::makeOptionButton(fra, QString::fromLatin1(name), t,
                                                     {360, top, 7900, 600}, arial());
        o->setCursor(Qt::PointingHandCursor);
        platform::setForeground(o, kBluScuro);
        return o;
    };
    optBakDDT = opzione("optBakDDT", p.opzioneBackup, 360);
    optRipDDT = opzione("optRipDDT", p.opzioneRipristino, 1080);
    // Connected to clicked rather than toggled: the handlers call setChecked themselves, and
    // clicked is not emitted for a change made by code, so they do not call each other.
    connect(optBakDDT, &QRadioButton::clicked, this, &PaginaInizialeBackup::optBakDDT_Click);
    connect(optRipDDT, &QRadioButton::clicked, this, &PaginaInizialeBackup::optRipDDT_Click);

    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("Esci"), "esci", {120, 5130, 1800, 540});
    cmdAvanti = pulsante(this, "cmdAvanti", QStringLiteral("Avanti"), "successivo",
                         {7350, 5130, 1800, 540});
    // Neither option is checked at the start, so Avanti stays disabled and its hand hidden until
    // one of the option handlers runs.
    cmdAvanti->setEnabled(false);
    imgDex = immagineASinistra(this, QStringLiteral("imgDex"), QStringLiteral("mano"), 28,
                               {6750, 5160, 540, 480});
    imgDex->hide();
    connect(cmdEsci, &QPushButton::clicked, this, &PaginaInizialeBackup::cmdEsci_Click);
    connect(cmdAvanti, &QPushButton::clicked, this, &PaginaInizialeBackup::cmdAvanti_Click);
    // The page opens with the focus on Esci, as the wizard's design has it;
    // Tab goes on from it to the help mark and the options.
    cmdEsci->setFocus();
}

// False also when nothing is chosen, so the answer counts only after the page was accepted, which
// needs one option checked.
bool PaginaInizialeBackup::ripristino() const { return optRipDDT->isChecked(); }

void PaginaInizialeBackup::optBakDDT_Click()
{
    // Already true after a real click; it matters when the slot is called from code, so that the
    // check mark, the colours and Avanti agree.
    optBakDDT->setChecked(true);
    // Exclusivity moves the check mark but not the colour, so the other option is put back to dark
    // blue by hand before this one turns red.
    platform::setForeground(optRipDDT, kBluScuro);
    platform::setForeground(optBakDDT, kRosso);
    cmdAvanti->setEnabled(true);
    imgDex->show();
}

void PaginaInizialeBackup::optRipDDT_Click()
{
    optRipDDT->setChecked(true);
    platform::setForeground(optBakDDT, kBluScuro);
    platform::setForeground(optRipDDT, kRosso);
    cmdAvanti->setEnabled(true);
    imgDex->show();
}

void PaginaInizialeBackup::cmdAvanti_Click()
{
    // The same condition that enables the button, checked again so that a direct call of the slot
    // cannot accept the page without a choice.
    if (optBakDDT->isChecked() || optRipDDT->isChecked())
        accept();
}

void PaginaInizialeBackup::cmdEsci_Click() { reject(); }

void PaginaInizialeBackup::imgGuida_Click() { platform::showHelp(this, m_p.titoloGuida, m_p.guida); }

// ------------------------------------------------------------------ copy pages

PaginaCopiaBackup::PaginaCopiaBackup(const ParametriBackup &p, bool ripristino, QWidget *parent)
    : platform::FixedDialog(pagina(ripristino ? p.nomePaginaRipristino : p.nomePaginaBackup,
                                   ripristino ? p.titoloRipristino : p.titoloBackup),
                            parent),
      m_p(p), m_ripristino(ripristino)
{
    QWidget *panel = pannello(this);
    logo(panel, ripristino ? "ripristina" : "backup");
    lblInfo01 = testo(panel, "lblInfo01", QString(), {1680, 240, 7080, 1320});
    cmdSelect = pulsante(panel, "cmdSelect",
                         ripristino ? QStringLiteral("Seleziona file")
                                    : QStringLiteral("Seleziona cartella"),
                         ripristino ? "importa" : "cartella", {3060, 1680, 2880, 600});
    imgMano01 = mano(panel, "imgMano01", 6060, 1740);
    QGroupBox *fraPath = platform::makeFrame(panel, QStringLiteral("fraPath"), QString(),
                                             {1680, 2460, 7080, 1020});
    // nessunaScelta reads m_ripristino, which the initialiser list has already set by now.
    lblCartella = platform::makeLabel(fraPath, QStringLiteral("lblCartella"), nessunaScelta(),
                                      {120, 120, 6840, 840}, arial(9.75, true));
    lblCartella->setAlignment(Qt::AlignCenter);
    lblCartella->setWordWrap(true);
    platform::setForeground(lblCartella, platform::bgr(0x0000C0));
    // Four short strokes at 3900, 4260, 4620 and 4980 join the path frame to the action button:
    // they start at 3480, where the frame ends (2460 + 1020), and reach 3840, where the button
    // begins. Moving either control means moving these.
    for (int i = 0; i < 4; ++i)
        platform::makeOutline(panel, QStringLiteral("Line%1").arg(i + 1), {3900.0 + i * 360, 3480, 15, 360},
                              QFrame::VLine | QFrame::Plain);
    cmdEffettua = pulsante(panel, "cmdEffettua",
                           ripristino ? QStringLiteral("Effettua ripristino")
                                      : QStringLiteral("Effettua backup"),
                           ripristino ? "ripristina" : "backup",
                           {3060, 3840, 2880, 600});
    // Only mostraScelta enables this button, and only with a path, so cmdEffettua_Click can count
    // on a non-empty m_scelta when it is pressed.
    cmdEffettua->setEnabled(false);
    imgMano02 = mano(panel, "imgMano02", 6060, 3900);
    imgMano02->hide();
    cmdIndietro = pulsante(this, "cmdIndietro", QStringLiteral("Indietro"), "precedente",
                           {120, 5130, 1800, 540});
    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("Esci"), "esci", {7350, 5130, 1800, 540});
    connect(cmdSelect, &QPushButton::clicked, this, &PaginaCopiaBackup::cmdSelect_Click);
    connect(cmdEffettua, &QPushButton::clicked, this, &PaginaCopiaBackup::cmdEffettua_Click);
    connect(cmdIndietro, &QPushButton::clicked, this, &PaginaCopiaBackup::cmdIndietro_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &PaginaCopiaBackup::cmdEsci_Click);
    // Needs lblInfo01 to exist, as it writes the size sentence there. It is no one-time step:
    // separaCoda runs it again after the data file has been shortened.
    Form_Load();
    cmdSelect->setFocus();
}

QString PaginaCopiaBackup::nessunaScelta() const
{
    return m_ripristino ? QStringLiteral("Nessun file di backup selezionato")
                        : QStringLiteral("Nessuna cartella selezionata");
}

void PaginaCopiaBackup::Form_Load()
{
    const QString path = platform::programFile(m_p.nomeFile);
    {
        // Opening the data file as the card window does creates it empty (and
        // rolls back what a killed save left, so the size is the file's own).
        // One that cannot be opened is measured as it is (nothing, when
        // missing): the backup or restore that then cannot use it says why.
        storage::RecordFile f(path, m_p.lunghezzaRecord);
        storage::ignoreFailure(f.open());
    }
    // Read only after the block above has ended, so that it sees what the opening did to the file.
    // Anything that is not a regular file, a missing one included, counts as 0 bytes.
    const qint64 l = QFileInfo(path).isFile() ? QFileInfo(path).size() : 0;
    // Both values go in by a single arg call: %1 takes the size in bytes and %2 the count of cards
    // that numeroSchede makes of it.
    const QString frase = (m_ripristino ? m_p.misuraRipristino : m_p.misuraBackup)
                              .arg(QString::number(l), numeroSchede(l, m_p.lunghezzaRecord));
    lblInfo01->setText(frase + QStringLiteral("\r\n\r\n") +
                       (m_ripristino ? m_p.istruzioniRipristino : m_p.istruzioniBackup));
}

// The one place where the choice changes, so that the stored path, the label, the button and the
// two hands stay in step. An empty path puts the page back to its opening state, with the hand at
// the select button; a path moves the hand to the action button. The native separators are for
// show only, and m_scelta keeps the path as given.
void PaginaCopiaBackup::mostraScelta(const QString &percorso)
{
    m_scelta = percorso;
    const bool si = !percorso.isEmpty();
    lblCartella->setText(si ? QDir::toNativeSeparators(percorso) : nessunaScelta());
    cmdEffettua->setEnabled(si);
    imgMano01->setVisible(!si);
    imgMano02->setVisible(si);
}

void PaginaCopiaBackup::cmdSelect_Click()
{
    QString chosen;
    if (m_ripristino) {
        // A reference, not a copy: the assignment below is what makes the next restore open in the
        // same folder. While it is empty the dialog starts in the current directory.
        QString &folder = cartellaRipristino();
        chosen = platform::openFileName(this, QStringLiteral("Selezionare un file di backup e premere Apri"),
                                        folder.isEmpty() ? QDir::currentPath() : folder,
                                        m_p.filtroRipristino);
        if (!chosen.isEmpty())
            folder = QFileInfo(chosen).absolutePath();
    } else {
        chosen = platform::existingFolder(this, QStringLiteral("Seleziona una cartella per il backup :"),
                                          QString());
    }
    // Trimming serves only the test for a blank answer; a real path is kept as it came, since
    // blanks at its ends may belong to the name. A blank answer also drops a choice made earlier
    // and disables the action button again.
    mostraScelta(chosen.trimmed().isEmpty() ? QString() : chosen);
}

// Runs the copy in either direction. The checks that can refuse come first, then the question
// about replacing an existing file, and the copy last, so nothing is overwritten before the user
// has agreed. Each early return leaves the page open with the choice still in place, ready for
// another attempt.
void PaginaCopiaBackup::cmdEffettua_Click()
{
    const QString dati = platform::programFile(m_p.nomeFile);
    QString sorgente, destinazione;
    if (m_ripristino) {
        sorgente = m_scelta;
        destinazione = dati;
    } else {
        sorgente = dati;
        // The date is read at the press of the button, so a page left open past midnight passes
        // the new day to nomeBackup.
        destinazione = platform::joinPath(m_scelta, m_p.nomeBackup(QDate::currentDate()));
    }
    const QString titoloErrore = platform::failures::backupFailedTitle(m_ripristino);
    // Index 0 holds the hints for a backup and 1 those for a restore, each set in the order
    // messaggioErrore expects.
    const auto &hints = m_p.suggerimenti[m_ripristino ? 1 : 0];
    auto errore = [&](EsitoCopia e) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloErrore,
                             messaggioErrore(m_ripristino, e, hints));
    };

    // A data file that ends with part of a record would give a copy the
    // restore refuses: that part is set aside first, with the user's consent.
    if (!m_ripristino && !separaCoda(dati))
        return;

    // A file that is not a whole number of records is no copy of this data
    // file: it is refused before anything is asked or replaced.
    if (m_ripristino && QFileInfo(sorgente).isFile() &&
        QFileInfo(sorgente).size() % m_p.lunghezzaRecord != 0) {
        // With records of 100 bytes, for example, a file of 250 leaves a remainder of 50 and ends
        // here, while one of 300 goes on. The message gives both the size and the record length.
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloErrore,
                             platform::failures::restoreNotWhole(QFileInfo(sorgente).size(), m_p.lunghezzaRecord));
        return;
    }

    // Keeps "not there" apart from "cannot be told": a destination whose check fails is reported
    // now, with the cause, instead of being taken for a missing file and going on to the copy.
    platform::FileError check = platform::FileError::None;
    const bool esiste = platform::fileExists(destinazione, &check);
    if (check != platform::FileError::None) {
        errore(esitoDa(check));
        return;
    }
    // Asked only when there is something to replace; a copy to a new name starts at once. Any
    // answer but Yes stops here.
    if (esiste &&
        platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             m_ripristino ? QStringLiteral("Conferma ripristino")
                                          : QStringLiteral("File di backup esistente"),
                             m_ripristino ? m_p.domandaRipristino : m_p.domandaBackup) !=
            platform::Answer::Yes)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoCopia e = copiaFile(sorgente, destinazione);
    // Runs only after a restore that succeeded, so a failed copy does not trigger it; a caller
    // with nothing to do there may leave it unset.
    if (e == EsitoCopia::Fatto && m_ripristino && m_p.svuota)
        m_p.svuota();
    // Override cursors stack, so each one set needs its own restore. It comes before the outcome
    // is looked at, so that no message box appears under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (e != EsitoCopia::Fatto) {
        errore(e);
        return;
    }
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         m_ripristino ? QStringLiteral("Ripristino terminato")
                                      : QStringLiteral("Salvataggio terminato"),
                         m_ripristino ? m_p.successoRipristino : m_p.successoBackup);
    // Ends the whole wizard, not just this page: the loop in ProceduraGuidataBackup goes round
    // again only for kIndietro.
    accept();
}

// Makes sure that the data file ends on a whole record before it is backed up. True means that the
// backup may go on, either because nothing had to be cut or because the part was set aside; false
// makes cmdEffettua_Click stop without a message of its own.
bool PaginaCopiaBackup::separaCoda(const QString &dati)
{
    const QFileInfo info(dati);
    // With records of 100 bytes, a file of 1000 is left alone and one of 1050 has 50 bytes to set
    // aside. A missing file also gives true, and copiaFile then reports it. The record length must
    // not be zero, being the divisor here.
    if (!info.isFile() || info.size() % m_p.lunghezzaRecord == 0)
        return true;
    // Opened for writing to cut the part off; a file that cannot be opened so
    // fails in the set-aside, which says so.
    storage::RecordArchive a(dati, storage::RecordLayout{m_p.lunghezzaRecord, {}});
    a.open();
    const bool intero = invoices::separaCodaIncompleta(
        this, a,
        {m_p.archivio, m_p.unRecord, m_p.tantiRecord, QStringLiteral("ed effettuare il backup"),
         QStringLiteral("il backup non è stato effettuato")});
    // Closed whatever the outcome, and before the caller goes on to copy the same file.
    a.close();
    if (intero)
        Form_Load(); // the size sentence of the file as it is now
    return intero;
}

// A result of its own, neither accepted nor rejected, by which the loop below tells a step back
// from leaving the wizard.
void PaginaCopiaBackup::cmdIndietro_Click() { done(kIndietro); }
void PaginaCopiaBackup::cmdEsci_Click() { reject(); }

// Alternates the two pages until the user finishes or leaves. Each round builds both afresh, so a
// step back loses the option and the path chosen; only the folder of the last restore file carries
// over.
void ProceduraGuidataBackup(const ParametriBackup &p, QWidget *parent)
{
    for (bool ritorno = false;; ritorno = true) {
        // Declared outside the block because the start page is destroyed at the block's end,
        // before the copy page is built; its answer has to be read while it still exists.
        bool restore = false;
        {
            PaginaInizialeBackup start(p, parent);
            // From the second round on, the backup option may carry a different caption; an empty
            // one keeps the text the page was built with.
            if (ritorno && !p.opzioneBackupRitorno.isEmpty())
                start.optBakDDT->setText(p.opzioneBackupRitorno);
            if (platform::execModal(&start) != QDialog::Accepted)
                return;
            restore = start.ripristino();
        }
        PaginaCopiaBackup page(p, restore, parent);
        // A finished copy and Esci both end the wizard here.
        if (platform::execModal(&page) != PaginaCopiaBackup::kIndietro)
            return;
    }
}

} // namespace shared
