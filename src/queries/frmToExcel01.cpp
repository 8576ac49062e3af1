/*
 * Saves the open annual archive as an .xlsx workbook and hands the file to the desktop. The
 * constructor builds the controls and then counts the records; pressing Esporta asks for a target,
 * reads the rows on the window's own thread, writes them on a second thread and opens the result.
 * Reading and writing take turns on one counter box. While busy, the window has a disabled button,
 * a visible waiting label and one override cursor: failures undo all three through fallita and
 * leave the window open, while success ends in accept().
 */
#include "queries/frmToExcel01.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/Pictures.h"
#include "platform/Shell.h"
#include "platform/ShellServices.h"
#include "queries/EsportaFatture.h"
#include "shared/Aspetto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>

namespace queries {

using platform::verdana;

// The editor doubles as the parent when none is given. It is also kept in a QPointer, which turns
// null if the editor is destroyed, so the methods can test it.
frmToExcel01::frmToExcel01(frmFattura *editor, QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmToExcel01"),
                             QStringLiteral(" Esporta archivio in foglio di MS Excel"), 6300, 4560,
                             QColor(224, 224, 224), platform::kTitleAndCloseFlags, std::nullopt},
                            parent ? parent : editor),
      m_editor(editor)
{

    // Positions and sizes are in twips. The controls made on this panel are placed relative to its
    // corner, the buttons of the bottom row relative to the window.
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {120, 120, 6060, 3540}, Qt::white);

    imgExcel = platform::makePictureLabel(picContainer, QStringLiteral("imgExcel"),
                                          QStringLiteral("foglio di calcolo"), 44, {240, 240, 720, 720});
    lblInfo01 = platform::makeLabel(picContainer, QStringLiteral("lblInfo01"), QStringLiteral("Fare clic sul pulsante in calce per esportare l'archivio in "
                                         "un foglio di Microsoft Excel."), {1140, 240, 4680, 720}, verdana(9.75));
    lblInfo01->setWordWrap(true);
    lblInfo02 = platform::makeLabel(picContainer, QStringLiteral("lblInfo02"), QStringLiteral("Attenzione: questa operazione potrebbe richiedere diversi "
                                         "minuti, a seconda delle dimensioni dell'archivio."), {240, 1140, 5580, 720}, verdana(9.75));
    lblInfo02->setWordWrap(true);
    lblInfo02->setAlignment(Qt::AlignCenter);
    // A plain label does not paint its own background; without this the yellow set next would not
    // show.
    lblInfo02->setAutoFillBackground(true);
    platform::setBackground(lblInfo02, QColor(255, 255, 192));
    imgHourglass = platform::makePictureLabel(picContainer, QStringLiteral("imgHourglass"),
                                              QStringLiteral("attesa"), 28, {240, 2040, 480, 480});
    lblAttendere = platform::makeLabel(picContainer, QStringLiteral("lblAttendere"), QStringLiteral("Esportazione dati in corso. Attendere..."), {840, 2130, 4380, 300}, verdana(9.75));
    lblAttendere->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblAttendere, QColor(192, 0, 0));
    lblAttendere->hide();
    imgFoglio = platform::makePictureLabel(picContainer, QStringLiteral("imgFoglio"),
                                           QStringLiteral("tabella"), 28, {5340, 2040, 480, 480});
    // This caption, the counter box and lblTotale sit on one row and read as a sentence:
    // "Esportati n. 0 di 250 record." for an archive of 250.
    lblExport01 = platform::makeLabel(picContainer, QStringLiteral("lblExport01"), QStringLiteral("Esportati n."), {240, 2880, 1920, 285}, verdana(8.25));
    lblExport01->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEsportati = platform::makeLineEdit(picContainer, QStringLiteral("txtEsportati"), 32767,
                                          {2250, 2850, 1020, 315}, QStringLiteral("Esportati n."),
                                          verdana(8.25));
    txtEsportati->setText(QStringLiteral("0"));
    // The box only displays: read only stops typing, and NoFocus keeps both Tab and the mouse from
    // landing on it.
    txtEsportati->setReadOnly(true);
    txtEsportati->setFocusPolicy(Qt::NoFocus);
    txtEsportati->setAlignment(Qt::AlignCenter);
    {
        // A line edit paints its field with the Base role and its characters with Text, so these
        // two give white digits on black.
        QPalette p = txtEsportati->palette();
        p.setColor(QPalette::Base, Qt::black);
        p.setColor(QPalette::Text, Qt::white);
        txtEsportati->setPalette(p);
    }
    lblTotale = platform::makeLabel(picContainer, QStringLiteral("lblTotale"), QStringLiteral("di 0 record."), {3360, 2880, 2460, 285}, verdana(8.25));

    cmdEsporta = platform::makeButton(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                                      {2310, 3810, 1680, 450}, verdana(9.75));
    connect(cmdEsporta, &QPushButton::clicked, this, &frmToExcel01::cmdEsporta_Click);

    cmdGuida = platform::makePictureButton(this, QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                                           QStringLiteral("aiuto"), 28, {120, 3795, 480, 480});
    cmdChiudi = platform::makePictureButton(this, QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                                            QStringLiteral("chiudi"), 28, {5700, 3795, 480, 480});
    platform::setTabChain({cmdGuida, cmdEsporta, cmdChiudi}); // the bottom row, left to right
    connect(cmdGuida, &platform::PictureButton::released, this, &frmToExcel01::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &frmToExcel01::cmdChiudi_Click);
    // The window opens on Esporta, its one command: Enter exports, it does
    // not open the help first in the row.
    cmdEsporta->setFocus();

    // Comes last because it writes into lblTotale, which must exist by then.
    Form_Load();
}

void frmToExcel01::Form_Load()
{
    // The count of whole records; a missing archive is created empty.
    QString conteggio;
    // With no editor, or an archive that cannot be opened, conteggio stays empty: the label then
    // shows no number instead of a 0 that would pass for an empty archive.
    if (m_editor) {
        invoices::ArchivioAnnuale archivio(m_editor->archivioAperto());
        if (archivio.openToRead())
            conteggio = QString::number(archivio.count());
        archivio.close();
    }
    lblTotale->setText(QStringLiteral("di ") + conteggio + QStringLiteral(" record."));
}

void frmToExcel01::fallita(const QString &testo)
{
    // Removes the one override cursor pushed by cmdEsporta_Click, before the message appears, so
    // the box is not shown under the wait cursor. Call it only while that cursor is still in
    // place.
    QApplication::restoreOverrideCursor();
    lblAttendere->hide();
    // Must come before the setFocus() below: a disabled widget cannot take the focus.
    cmdEsporta->setEnabled(true);
    QApplication::beep();
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                         platform::failures::warningErrorTitle(), testo);
    // Disabled while it worked, the button lost the focus to the next
    // control (the close button): it takes it back, so Enter tries again.
    cmdEsporta->setFocus();
}

// Reads the rows on the window's thread, which is why the progress callback may touch the widgets
// directly. The result's letto tells whether the archive could be read, and the caller must test
// it before using the rows.
RigheEsportazione frmToExcel01::leggiRighe()
{
    // The counter is written and repainted a few times a second, and once
    // with the last count: it shows, the export is not slowed.
    QElapsedTimer ultimo;
    ultimo.start();
    qint64 esportate = 0;
    RigheEsportazione dati = righeEsportazione(m_editor->archivioAperto(), [&](qint64 n) {
        esportate = n;
        // Redraws at most once every 100 ms. Calls arriving at 40, 90 and 130 ms after the start
        // paint only the third, and the next paint then waits until at least 230 ms. repaint()
        // draws at once, without waiting for the event loop to get its turn.
        if (ultimo.elapsed() >= 100) {
            txtEsportati->setText(QString::number(n));
            txtEsportati->repaint();
            ultimo.restart();
        }
    });
    // The last calls may have fallen inside the 100 ms pause, so the final count is written here.
    // When no row was reported, the box keeps the text it had.
    if (esportate > 0)
        txtEsportati->setText(QString::number(esportate));
    return dati;
}

bool frmToExcel01::scriviRighe(const QString &target, const RigheEsportazione &dati)
{
    // The writing thread only counts; the window reads the count a few times
    // a second. Input waits until the workbook is written; painting does not.
    std::atomic<qint64> scritte{0};
    // Set by the work and read only after waitForWork has returned. The lambdas hold references to
    // this, scritte and the parameters, so all of them must outlive the work.
    bool ok = false;
    // Raised before the work starts and lowered after it ends, so closeEvent refuses a close for
    // the whole time.
    m_inScrittura = true;
    txtEsportati->setText(QStringLiteral("0"));
    platform::waitForWork(
        [&] {
            // Relaxed order is enough because the number stands alone: no other data is handed
            // over through it. The text box is never touched from this callback, since widgets
            // belong to the window's thread.
            ok = scriviCartella(target, dati.righe,
                                [&](qint64 n) { scritte.store(n, std::memory_order_relaxed); });
        },
        100, [&] { txtEsportati->setText(QString::number(scritte.load(std::memory_order_relaxed))); });
    // The last periodic reading can be up to one interval old; this one shows the final count.
    txtEsportati->setText(QString::number(scritte.load()));
    m_inScrittura = false;
    return ok;
}

void frmToExcel01::closeEvent(QCloseEvent *e)
{
    // A workbook half written is not left behind by a closed window.
    if (m_inScrittura) {
        e->ignore();
        return;
    }
    platform::Dialog::closeEvent(e);
}

// Runs the whole export. Each exit after the wait cursor is pushed must pop it exactly once,
// either through fallita or by the restore calls below.
void frmToExcel01::cmdEsporta_Click()
{
    if (!m_editor)
        return;
    const QString anno = m_editor->annoArchivio().trimmed();
    const QString target = platform::saveFileName(
        this, QStringLiteral("Salva il foglio di lavoro"), nomeCartellaPredefinito(anno),
        QStringLiteral("Cartella di lavoro di Excel (*.xlsx)"));
    // An empty name means no file was chosen. Nothing has been changed yet, so there is no busy
    // state to undo.
    if (target.isEmpty())
        return;

    cmdEsporta->setEnabled(false);
    lblAttendere->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RigheEsportazione dati = leggiRighe();
    // A failed read stops here, before the target file is written to.
    if (!dati.letto) {
        fallita(platform::failures::workbookNotRead());
        return;
    }
    if (!scriviRighe(target, dati)) {
        fallita(platform::failures::workbookNotWritten(target));
        return;
    }
    // The workbook is written whatever the desktop offers; it is handed to
    // the desktop's program for its own type, never to one of a parent type
    // (an archive manager takes any zip file).
    if (!platform::canOpenType(QLatin1String(kTipoCartella))) {
        QApplication::restoreOverrideCursor();
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Esportazione completata"),
                             QStringLiteral("Il foglio di lavoro è stato salvato in\r\n") + target +
                                 QStringLiteral("\r\n\r\nSu questo computer non è stato trovato un "
                                                "foglio di calcolo con cui aprirlo."));
        accept();
        return;
    }
    // Here a program was found but did not start. The message says that the file was saved; the
    // window goes back to its ready state, and pressing Esporta again repeats the export from the
    // choice of the file.
    if (!platform::openDocument(target)) {
        fallita(QStringLiteral("Il foglio di lavoro è stato salvato in\r\n") + target +
                QStringLiteral("\r\n\r\nma non è stato possibile aprirlo con il programma "
                               "predefinito del computer."));
        return;
    }
    // The button and the waiting label are not reset on this path, since accept() closes the
    // window.
    QApplication::restoreOverrideCursor();
    accept();
}

// Static like paragrafiGuida: the help texts can be read without building a window.
QString frmToExcel01::titoloGuida() { return QStringLiteral("Esportazione fatture in Microsoft Excel"); }

QStringList frmToExcel01::paragrafiGuida()
{
    return {QStringLiteral("La funzione Esporta in foglio di Microsoft Excel trasferisce i dati relativi "
                           "all'archivio annuale corrente in un foglio di lavoro di Microsoft Excel. "
                           "Con tale funzione è quindi possibile creare un registro delle fatture "
                           "emesse."),
            QStringLiteral("L'esportazione in Excel è utile per la creazione degli elenchi dei clienti "
                           "con i quali si hanno rapporti commerciali, da presentare "
                           "obbligatoriamente all'Amministrazione finanziaria in base al "
                           "decreto-legge n. 223 del 4 luglio 2006, convertito nella legge n. 248 "
                           "del 4 agosto 2006.")};
}

void frmToExcel01::cmdGuida_Click() { platform::showHelp(this, titoloGuida(), paragrafiGuida()); }

void frmToExcel01::cmdChiudi_Click() { reject(); }

} // namespace queries
