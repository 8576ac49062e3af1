/*
 * Runs a search window with two pages that occupy the same rectangle: the criteria, and the lines
 * found. A search button or Enter calls cerca, which reads the matching lines into the model and
 * swaps the pages; the find box then selects a line, and a double click or Enter passes its record
 * to the caller's richiama function. m_criterio remembers which criterion produced the lines,
 * since it is needed to get from a line back to its record. m_spazio carries the memory of an old
 * list into the next search.
 */
#include "shared/FinestraRicerca.h"

#include "platform/ShellServices.h"
#include "printing/core/PiePagina.h"
#include "platform/core/Ansi.h"
#include "platform/core/FailureTexts.h"
#include "shared/Aspetto.h"
#include "shared/ListaRicerca.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/LongList.h"
#include "platform/Printer.h"
#include "platform/core/ProgramFolder.h"
#include "storage/RecordArchive.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

namespace shared {

using platform::verdana;

using platform::place;

namespace {

const QColor kBluNotte(0, 0, 128), kRossoScuro(128, 0, 0), kRosso(192, 0, 0), kBlu(0, 0, 192);
const QColor kGiallo(255, 255, 192);

// All the picture buttons here are 480 twips square with a picture of 28, so callers give only the
// corner.
platform::PictureButton *pulsante(const QString &name, const QString &tip, const char *meaning,
                                  QWidget *parent, double left, double top)
{
    return platform::makePictureButton(parent, name, tip, QString::fromLatin1(meaning), 28,
                                       {left, top, 480, 480});
}

QLabel *etichetta(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour, platform::Twips at)
{
    QLabel *lb = platform::makeLabel(parent, name, text, at, font);
    platform::setForeground(lb, colour);
    return lb;
}

// The printout of a search list: caption, lines, count and footer.
bool stampaElenco(const QString &didascalia, const QStringList &righe)
{
    // Returns false only for a failure the user must be told of. The cancelled test comes before
    // isValid() so that giving up is not reported as an error.
    platform::PrintJob job(QStringLiteral("Elenco"));
    if (job.cancelled())
        return true; // the user gave up choosing the PDF file: nothing to say
    if (!job.isValid())
        return false;
    job.setPortrait(true);
    job.setOriginX(600);
    const double bottom = job.scaleHeight();
    // Prints one text and tells whether the job still works. The font must be set before the
    // layout is made, because the height that decides the page break comes from it.
    auto riga = [&](const QString &text, double points) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(points);
        job.setFont(f);
        // A line and what it carries over to the next lines on one page.
        const platform::Surface::TextLayout t = job.lineLayout(text);
        // Starts a new page when the text would pass the bottom: at 14900 with a height of 280 and
        // a bottom of 15000, 15180 is too far. At the very top of a page it prints anyway, so a
        // text taller than the page does not push out a blank one first.
        if (job.currentY + job.setHeight(t) > bottom && job.currentY > 0)
            job.newPage();
        job.printLine(t);
        return !job.failed();
    };
    const QString rule(30, QLatin1Char('_'));
    // The && chain stops at the first failure, and the loop and footer below start from the same
    // flag: after one failed line nothing more is printed.
    bool ok = riga(QStringLiteral(" "), 18) && riga(didascalia, 18) && riga(rule, 18) &&
              riga(QStringLiteral("   "), 18);
    for (const QString &r : righe)
        ok = ok && riga(r, 12);
    ok = ok && riga(rule, 18) && riga(QStringLiteral("   "), 18) &&
         riga(QStringLiteral("Totale voci in elenco: ") + QString::number(righe.size()), 12) &&
         riga(rule, 18) && riga(printing::pieDiPaginaLista(QDateTime::currentDateTime()), 10);
    // A job that failed midway is dropped rather than ended.
    if (!ok) {
        job.abort();
        return false;
    }
    return job.endDoc();
}

} // namespace

// The base class is initialised before m_par, so the name and title are read while parametri is
// still whole; only then is it moved. The body must use m_par, not the parameter.
FinestraRicerca::FinestraRicerca(ParametriRicerca parametri, QWidget *parent)
    : platform::FixedDialog({parametri.nomeFinestra, parametri.titolo, 6885, 6000,
                             QColor(192, 192, 192), platform::kTitleAndCloseFlags, std::nullopt},
                            parent),
      m_par(std::move(parametri))
{
    costruisciCriteri();
    costruisciLista();
    costruisciFondo();
    // Runs after the three builders, when the boxes it looks for under this window exist.
    platform::keepBoxesSingleLine(this);
    if (!caselle.isEmpty())
        caselle.first()->setFocus();
}

// The criteria page: one frame a criterion, its box and its search button.
void FinestraRicerca::costruisciCriteri()
{
    // Same rectangle as picLista: just one of the two pages is meant to be visible.
    picOpzioni = platform::makePanel(this, QStringLiteral("picOpzioni"), {195, 120, 6495, 5235});
    imgInfo = immagineASinistra(picOpzioni, QStringLiteral("imgInfo"),
                                QStringLiteral("informazioni"), 32, {120, 120, 540, 540});
    lblInfo = etichetta(picOpzioni, QStringLiteral("lblInfo"),
                        QStringLiteral("Utilizzare uno dei seguenti criteri di ricerca digitando le "
                                       "prime lettere della voce desiderata nell'apposita casella e "
                                       "premendo il pulsante alla sua destra."),
                        verdana(8.25), kBlu, {780, 90, 5595, 720});
    lblInfo->setWordWrap(true);

    // Frames are 975 high and start every 1065 twips, leaving a gap of 90. The fourth starts at
    // 930 + 3 * 1065 = 4125 and ends at 5100, inside the panel's 5235; a fifth would start at 5190
    // and be cut off.
    for (int i = 0; i < m_par.criteri.size(); ++i) {
        const CriterioRicerca &c = m_par.criteri.at(i);
        QGroupBox *fra = platform::makeFrame(picOpzioni, c.nomeCornice, c.didascaliaCornice,
                                             {120, 930 + i * 1065.0, 6255, 975});
        fra->setFont(verdana(8.25, true));
        platform::setForeground(fra, kRosso);
        immagineASinistra(fra, c.nomeIcona, m_par.immagine, 24, {150, 390, 420, 420});
        // The accessible name is the frame's caption without outer blanks and colons: " Cognome: "
        // becomes "Cognome".
        QLineEdit *box = platform::makeLineEdit(
            fra, c.nomeCasella, c.lunghezza, {690, 420, 4815, 375},
            c.didascaliaCornice.trimmed().remove(QLatin1Char(':')), verdana(9.75));
        platform::setForeground(box, Qt::black);
        sfondoCasella(box);
        platform::paintOnFocus(box, QApplication::palette().color(QPalette::Base));
        box->installEventFilter(this);
        auto *btn = pulsante(c.nomePulsante, QStringLiteral(" Trova "),
                             "trova", fra, 5640, 345);
        // The index ties the button to its criterion. It holds because caselle, cornici and
        // pulsanti are filled once, in the order of m_par.criteri, and are looked up by the same
        // number.
        connect(btn, &platform::PictureButton::released, this, [this, i] { cerca(i); });
        cornici.append(fra);
        caselle.append(box);
        pulsanti.append(btn);
    }
}

// The result page: the criterion, the find box, the list and its buttons.
void FinestraRicerca::costruisciLista()
{
    // Starts hidden; cerca shows it once a search has been read.
    picLista = platform::makePanel(this, QStringLiteral("picLista"), {195, 120, 6495, 5235});
    picLista->hide();
    imgLogo = etichetta(picLista, QStringLiteral("imgLogo"), QStringLiteral("Bolmeris"),
                        verdana(14, true), kBluNotte, {1177, 60, 4140, 705});
    imgLogo->setAlignment(Qt::AlignCenter);
    platform::setBackground(imgLogo, Qt::white);
    lblCriterio = etichetta(picLista, QStringLiteral("lblCriterio"), QString(), verdana(9.75),
                            kRossoScuro, {120, 870, 6255, 375});
    lblCriterio->setFrameShape(QFrame::Box);
    lblCriterio->setAlignment(Qt::AlignCenter);
    lblCriterio->setAutoFillBackground(true);
    platform::setBackground(lblCriterio, kGiallo);
    lblCerca = etichetta(picLista, QStringLiteral("lblCerca"),
                         QStringLiteral("Inserire le prime lettere del cliente nel riquadro sottostante:"),
                         verdana(8.25), kBluNotte, {120, 1335, 6255, 240});
    txtCerca = platform::makeLineEdit(picLista, QStringLiteral("txtCerca"), 32767,
                                      {120, 1605, 6255, 360}, QStringLiteral("Trova nell'elenco"),
                                      verdana(9.75));
    sfondoCasella(txtCerca);
    lblCerca->setBuddy(txtCerca);
    txtCerca->installEventFilter(this);
    // Connected before the list, the model and lblFaiClic are made, all of which the handler uses:
    // no text may be put in the box until this method ends.
    connect(txtCerca, &QLineEdit::textChanged, this, &FinestraRicerca::txtCerca_Change);
    costruisciElenco();
    lblFaiClic = etichetta(picLista, QStringLiteral("lblFaiClic"),
                           QStringLiteral("Fare doppio clic sulla voce selezionata"), verdana(8.25),
                           kRossoScuro, {120, 4500, 6255, 240});
    lblFaiClic->setAlignment(Qt::AlignCenter);
    // Shown only while there is a selected line to double click.
    lblFaiClic->hide();
    // A QLabel has no double click signal, so eventFilter catches the event and recalls the line.
    lblFaiClic->installEventFilter(this);
    cmdIndietro = pulsante(QStringLiteral("cmdIndietro"), QStringLiteral(" Indietro "),
                           "precedente", picLista, 120, 4680);
    cmdStampa = pulsante(QStringLiteral("cmdStampa"), QStringLiteral(" Stampa "),
                         "stampa", picLista, 5895, 4680);
    connect(cmdIndietro, &platform::PictureButton::released, this,
            &FinestraRicerca::cmdIndietro_Click);
    connect(cmdStampa, &platform::PictureButton::released, this, &FinestraRicerca::cmdStampa_Click);
}

// The list of the lines found, on the yellow of the result page.
void FinestraRicerca::costruisciElenco()
{
    // The model must be in place before the selection is followed: a view gets a new selection
    // model with each setModel().
    lstTrovati = new platform::LongList(picLista);
    preparaLista(lstTrovati, QStringLiteral("lstTrovati"), QStringLiteral("Voci trovate"),
                 verdana(8.25), kGiallo, this);
    m_model = new ModelloRighe(this);
    lstTrovati->setModel(m_model);
    place(lstTrovati, 120, 2040, 6255, 2400);
    // A line becomes selected by the mouse, by the keys or by the find box:
    // each runs the selection's handling (a window may refine it).
    allaScelta(lstTrovati, this, [this] { lstTrovati_Click(); });
    connect(lstTrovati, &QListView::doubleClicked, this, &FinestraRicerca::richiama);
}

// The bottom row: help, the count of the lines found, closing.
void FinestraRicerca::costruisciFondo()
{
    cmdGuida = pulsante(QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                        "aiuto", this, 195, 5415);
    cmdChiudi = pulsante(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                         "chiudi", this, 6210, 5415);
    // Lies on the window itself, not on a page, so it has to be shown and hidden separately
    // whenever the pages change.
    lblTrovati = etichetta(this, QStringLiteral("lblTrovati"), QStringLiteral("0 RECORD TROVATI"),
                           verdana(8.25, true), Qt::white, {900, 5520, 5085, 285});
    lblTrovati->setAlignment(Qt::AlignCenter);
    lblTrovati->hide();
    connect(cmdGuida, &platform::PictureButton::released, this, &FinestraRicerca::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &FinestraRicerca::cmdChiudi_Click);
}

QStringList FinestraRicerca::righe() const { return m_model->righe().testi(); }

// The qualifier is needed: inside the class this member hides the free function of the same name.
// A negative result means that no line is selected.
int FinestraRicerca::rigaSelezionata() const { return shared::rigaSelezionata(lstTrovati); }

void FinestraRicerca::selezionaRiga(int index) { shared::selezionaRiga(lstTrovati, index); }

// Runs the search of criterion i and goes to the result page only if the archive could be read.
// The steps after that check belong together: lines, m_criterio and captions must describe the
// same search.
void FinestraRicerca::cerca(int i)
{
    const CriterioRicerca &c = m_par.criteri.at(i);
    QLineEdit *box = caselle.value(i);
    const QString testo = box ? box->text() : QString();
    // Blanks alone count as no text. A criterion with `tutti` set accepts an empty box and goes on
    // to the search.
    if (!c.tutti && testo.trimmed().isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             c.titoloVuoto, c.messaggioVuoto);
        if (box)
            box->setFocus();
        return;
    }
    // The list of an earlier search, no longer shown, leaves the window
    // before the new one is built, and the new one is written in its memory:
    // the window holds one list at a time, in the same blocks from search to
    // search (a list in new blocks each time left the old ones scattered,
    // and the process grew with every search).
    if (picLista->isHidden())
        m_spazio = riempiLista(RigheRicerca());
    // Pushed and popped around the reading alone, so that the failure message below appears with
    // the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lines measured as they are read, in the list's font: the list
    // finds its widest line among a few.
    ElencoRighe r = righeRicerca(storage::programFilePath(*m_par.layout), *m_par.layout, c, testo, 0,
                                 std::move(m_spazio), &platform::codePageAdvances(lstTrovati->font()));
    QApplication::restoreOverrideCursor();
    if (!r.letto) {
        // An unread file is no empty one: the list and the page stay as they were.
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione"),
                             testoLetturaFallita());
        if (box)
            box->setFocus();
        return;
    }
    // Counted before the next line moves the rows away; afterwards r.righe can no longer be relied
    // on for its size.
    const qsizetype trovate = r.righe.size();
    m_spazio = riempiLista(std::move(r.righe));
    // Changed only after a successful read. Setting it earlier would leave old lines paired with a
    // new criterion if the read failed.
    m_criterio = i;
    lblCriterio->setText(didascaliaCriterio(c.parola, testo));
    lblCerca->setText(c.suggerimento);
    lblTrovati->setText(testoConteggio(trovate));
    lblTrovati->show();
    picLista->show();
    picOpzioni->hide();
    txtCerca->clear();
    // clear() emits textChanged only if the box held something. The direct call covers the box
    // that was already empty, so the selection and the hint are brought up to date for the new
    // list in both cases.
    txtCerca_Change();
    txtCerca->setFocus();
}

// Returns the rows the model held before, which cerca keeps in m_spazio as the memory for a later
// search.
RigheRicerca FinestraRicerca::riempiLista(RigheRicerca righe)
{
    // One reset of the model fills the list in one go and paints its rows
    // once; its scroll bars only where their ranges change.
    return m_model->setRighe(std::move(righe));
}

// Three outcomes: a positive number is the record found, 0 means no line selected or no matching
// record, a negative one that the archive could not be read. `record` receives the contents.
qint64 FinestraRicerca::recordDellaRiga(QByteArray *record) const
{
    const int sel = rigaSelezionata();
    if (sel < 0 || m_criterio < 0)
        return 0;
    // Goes back to the archive with both the record kept for the line and the line's text, since
    // the file may have changed after the search.
    return shared::recordDellaRiga(storage::programFilePath(*m_par.layout), *m_par.layout,
                                   m_par.criteri.at(m_criterio), m_model->righe().record(sel),
                                   m_model->righe().riga(sel), record);
}

// Common end of the double click on the list, the double click on the hint and Enter in the find
// box. Without a search or a selected line it does nothing, silently.
void FinestraRicerca::richiama()
{
    if (m_criterio < 0)
        return;
    if (rigaSelezionata() < 0)
        return;
    QByteArray record;
    const qint64 n = recordDellaRiga(&record);
    if (n <= 0) {
        avvisaNessunRecord(n);
        return;
    }
    // The window closes only when the caller's function returns true; if it returns false, or none
    // was given, the list stays open for another choice.
    if (m_par.richiama && m_par.richiama(record, n))
        accept();
}

// Expects the result of recordDellaRiga when it is not positive: below 0 the archive was not read,
// 0 means the line no longer has its record.
void FinestraRicerca::avvisaNessunRecord(qint64 esito)
{
    platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                         QStringLiteral("Attenzione"),
                         esito < 0 ? platform::failures::archiveNotRead(false)
                                   : QStringLiteral("La voce selezionata non corrisponde più a "
                                                    "nessuna scheda dell'archivio.\r\n\r\n"
                                                    "Ripetere la ricerca."));
}

void FinestraRicerca::txtCerca_Change()
{
    // A negative index means that nothing in the list answers to the text; the double click hint
    // is then hidden.
    const int i = trovaMentreScrivi(lstTrovati, m_model->righe(), txtCerca->text());
    lblFaiClic->setVisible(i >= 0);
}

void FinestraRicerca::lstTrovati_Click() { lblFaiClic->show(); }

// Only changes the page: the lines and m_criterio remain until the next search, which empties the
// hidden list before it reads.
void FinestraRicerca::cmdIndietro_Click()
{
    picOpzioni->show();
    // Back to type another search: the focus goes to the box last searched
    // by (the first box when the caption names none), not on to help.
    if (QLineEdit *box = caselle.value(qMax(0, m_criterio)))
        box->setFocus();
    // Hidden after the focus has moved. Hiding the page while it still holds the focus would make
    // Qt pass it along the Tab chain to some other control.
    picLista->hide();
    lblTrovati->hide();
}

void FinestraRicerca::cmdStampa_Click()
{
    // Tested before the confirmation, so the user is not asked to confirm a printout with no
    // lines.
    if (m_model->righe().isEmpty()) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Stampa non applicabile"),
                             QStringLiteral("La lista non contiene nessuna voce."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::None, platform::Buttons::OkCancel,
                             QStringLiteral("Stampa ") + lblCriterio->text(),
                             QStringLiteral("Premere OK per dare inizio alla stampa.")) !=
        platform::Answer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The caption of the result page heads the printout, and the lines come from the model in the
    // order shown.
    const bool ok = stampaElenco(lblCriterio->text(), m_model->righe().testi());
    // Popped on success and failure alike, before any message opens.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: Operazione non eseguibile"),
                             platform::printFailureText());
    }
}

void FinestraRicerca::cmdGuida_Click()
{
    platform::showHelp(this, m_par.titoloGuida, m_par.guida);
}

void FinestraRicerca::cmdChiudi_Click() { reject(); }

// Gives Enter and double clicks a meaning in controls that have no suitable signal connected.
// Returning true consumes the event; otherwise it continues to the control.
bool FinestraRicerca::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Consuming Enter matters: left to the dialog, it could press a default button as
            // well.
            if (watched == txtCerca) {
                richiama();
                return true;
            }
            // The cast serves only to compare addresses. An object that is not one of the criteria
            // boxes gives -1 and its key goes on as usual.
            const int i = caselle.indexOf(static_cast<QLineEdit *>(watched));
            if (i >= 0) {
                cerca(i);
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == lblFaiClic) {
        richiama();
        return true;
    } else if (event->type() == QEvent::MouseMove && watched == lstTrovati->viewport()) {
        // Does not return: the list still receives the mouse move after the tooltip has been dealt
        // with.
        suggerimentoRiga(lstTrovati, static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// Turns a definition made of UTF-8 C strings into a criterion that owns its texts, and attaches
// the function that writes a record's line as bytes. No statement here assigns `tutti` or
// `titoloVuoto`; a window that needs them sets them on the returned value.
CriterioRicerca criterioDa(const DefinizioneCriterio &d,
                           std::function<void(const storage::RecordView &record, QByteArray &out)> riga)
{
    CriterioRicerca c;
    c.nomeCornice = QString::fromUtf8(d.cornice);
    c.didascaliaCornice = QString::fromUtf8(d.didascalia);
    c.nomeIcona = QString::fromUtf8(d.icona);
    c.nomeCasella = QString::fromUtf8(d.casella);
    c.lunghezza = d.lunghezza;
    c.nomePulsante = QString::fromUtf8(d.pulsante);
    c.campoChiave = d.chiave;
    c.messaggioVuoto = QString::fromUtf8(d.vuoto);
    c.parola = QString::fromUtf8(d.parola);
    c.suggerimento = QString::fromUtf8(d.suggerimento);
    // The function is moved, not copied, so `riga` must not be used after this call.
    rigaDaByte(c, std::move(riga));
    return c;
}

} // namespace shared
