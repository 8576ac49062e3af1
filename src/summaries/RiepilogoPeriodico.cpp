/*
 * Builds and drives a window that tabulates an archive's invoice totals for a period. The
 * constructor makes the panels and buttons from a layout record, and costruisciTabella registers
 * the value labels in m_etichette under their Etichetta. From then on the path kept by impostaAnno
 * goes through calcolaRiepilogo to mostraRiepilogo, which updates the labels and the stored
 * m_riepilogo together, so that a printout made from the stored summary matches the screen. The
 * archive has to be chosen before a summary is asked for. The free functions at the end supply
 * lines, buttons and centring.
 */
#include "summaries/RiepilogoPeriodico.h"

#include "invoices/core/AliquoteIva.h"
#include "platform/ShellServices.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/ProgramPalette.h"
#include "platform/ShowWindow.h"
#include "summaries/Immagini.h"
#include "summaries/SceltaArchivio.h"
#include "summaries/Servizi.h"
#include "summaries/frmManagerFatt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using platform::place;
using platform::verdana;

namespace summaries {

namespace {

const QColor kGrigioChiaro(224, 224, 224);
const QColor kArgento(192, 192, 192);
const QColor kBlu(0, 0, 128);

// A text that the design draws as a picture (column heads, row captions).
QLabel *scritta(QWidget *parent, const char *nome, const QString &testo, platform::Twips at,
                Qt::Alignment allineamento = Qt::AlignLeft)
{
    // Overrides whatever height the caller gave, which is why the calls below pass only left, top
    // and width.
    at.height = 285;
    QLabel *l = platform::makeLabel(parent, QString::fromLatin1(nome), testo, at, verdana(8.25, true));
    platform::setForeground(l, kBlu);
    l->setAlignment(allineamento | Qt::AlignVCenter);
    return l;
}

// A frame without caption of the design, filled with `fondo`.
QGroupBox *cornice(QWidget *parent, const char *nome, const QString &titolo, const QColor &fondo,
                   platform::Twips at)
{
    QGroupBox *f = platform::makeFrame(parent, QString::fromLatin1(nome), titolo, at);
    platform::setBackground(f, fondo);
    return f;
}

} // namespace

// The values are positional, in the field order of Disposizione, so a field inserted there shifts
// the meaning of both tables. The parts must keep clear of each other: here the top panel ends at
// 135 + 1275 = 1410 and the table starts at 1530, ending at 7395 above the buttons at 7515. The
// close button ends at 6255 + 465 = 6720, flush with the panels' right edge, 135 + 6585.
const RiepilogoPeriodico::Disposizione RiepilogoPeriodico::kAnnuale = {
    1275, 1530, 5865, 90, 3510, 4725, 135, 7515, 465, 6255, 675, 7605, 285};
const RiepilogoPeriodico::Disposizione RiepilogoPeriodico::kPeriodo = {
    1365, 1620, 5730, 45, 3465, 4635, 135, 7560, 375, 6345, 765, 7740, 240};

RiepilogoPeriodico::RiepilogoPeriodico(const QString &nome, const QString &titolo,
                                       const Disposizione &d)
{
    // Closing destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setUpFixedWindow(this, {nome, titolo, 6900, 8130, kGrigioChiaro, kTitoloRiepilogo, verdana(8.25)});

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"),
                                       {135, 135, 6585, d.contenitoreAltezza}, Qt::white);
    // This label, lblAnno, lblFile and cmdSeleziona get an empty place here, because their
    // position depends on the kind of window; costruisciCornici sets it for the period windows.
    imgCalender = platform::makeLabel(picContainer, QStringLiteral("imgCalender"), QString(), {});
    imgCalender->setAlignment(Qt::AlignCenter);
    lblAnno = platform::makeLabel(picContainer, QStringLiteral("lblAnno"),
                                  QStringLiteral("Nessun anno solare selezionato"), {});
    lblAnno->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblAnno, QColor(128, 0, 0));
    lblFile = platform::makeLabel(picContainer, QStringLiteral("lblFile"), QString(), {});
    lblFile->hide();
    cmdSeleziona = pulsante(picContainer, "cmdSeleziona", QStringLiteral("Seleziona anno solare"), {},
                            verdana(8.25, true));

    picRiepilogo = platform::makePanel(this, QStringLiteral("picRiepilogo"),
                                       {135, d.riepilogoTop, 6585, d.riepilogoAltezza}, kGrigioChiaro);
    // Needs picRiepilogo as parent and fills m_etichette. mostraRiepilogo and svuotaTabella
    // dereference every entry without a check, so neither may run before this.
    costruisciTabella(d);

    cmdGuida = pulsanteConFaccia(this, "cmdGuida", QStringLiteral(" Guida "), QStringLiteral("aiuto"),
                                 {d.guidaLeft, d.guidaTop, d.guidaLato, d.guidaLato});
    cmdStampa = pulsante(this, "cmdStampa", QStringLiteral("Stampa"), {2070, 7515, 2715, 465},
                         verdana(9.75, true));
    cmdStampa->setIcon(immagini::iconaStampa());
    // Nothing has been computed yet; mostraRiepilogo enables the button for a complete summary.
    cmdStampa->setEnabled(false);
    cmdChiudi = pulsanteConFaccia(this, "cmdChiudi", QStringLiteral(" Chiudi "), QStringLiteral("chiudi"),
                                  {d.chiudiLeft, d.guidaTop, d.guidaLato, d.guidaLato});

    lblEmesse = platform::makeLabel(this, QStringLiteral("lblEmesse"), QString(),
                                    {d.emesseLeft, d.emesseTop, d.emesseLato, d.emesseLato});
    lblEmesse->hide();

    // Only help and close are wired here; cmdSeleziona and cmdStampa leave this constructor
    // without a handler.
    connect(cmdGuida, &QPushButton::clicked, this, &RiepilogoPeriodico::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &RiepilogoPeriodico::cmdChiudi_Click);
}

// Lays out three blocks from top to bottom: the grid of rates, the three totals, and the
// withholding and paid amounts. Only the tops of the blocks come from the layout record; widths
// and inner positions are the same in all windows.
void RiepilogoPeriodico::costruisciTabella(const Disposizione &d)
{
    fraAliquote = cornice(picRiepilogo, "fraAliquote", {}, kGrigioChiaro, {180, d.aliquoteTop, 6180, 3390});
    // The three vertical lines make four columns and the five horizontal ones make six rows, the
    // headings and one per rate. A value starts 135 twips after its line, as 1530 + 135 = 1665,
    // and ends at 2940, before the next line at 3060.
    for (double x : {1530, 3060, 4590})
        linea(fraAliquote, x, 135, x + 15, 3330, Qt::white);
    for (double y : {585, 1125, 1665, 2205, 2745})
        linea(fraAliquote, 45, y, 6120, y + 15, Qt::white);
    scritta(fraAliquote, "imgAliquota", QStringLiteral("Aliquota IVA"), {90, 240, 1395}, Qt::AlignHCenter);
    scritta(fraAliquote, "imgImponibile", QStringLiteral("Imponibile"), {1665, 240, 1275}, Qt::AlignHCenter);
    scritta(fraAliquote, "imgImposta", QStringLiteral("Imposta"), {3195, 240, 1275}, Qt::AlignHCenter);
    scritta(fraAliquote, "imgTotale", QStringLiteral("Totale"), {4725, 240, 1275}, Qt::AlignHCenter);

    // Creates one value label and enters it in m_etichette. Each Etichetta needs exactly one call:
    // a missing one leaves a null pointer, and a second one would take the entry from the first
    // label, which would then stay blank.
    auto valore = [this](Etichetta e, QWidget *parent, double left, double top, double width,
                         bool grassetto, const QColor &fondo) {
        QLabel *l = platform::makeLabel(parent, nomeEtichetta(e), QString(), {left, top, width, 285},
                                        verdana(8.25, grassetto));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setIndent(4);
        platform::setBackground(l, fondo);
        platform::setForeground(l, Qt::black);
        m_etichette[e] = l;
    };
    // One row a rate, at its place in the frame.
    const double tops[] = {720, 1260, 1800, 2340, 2925};
    // A rate added to or removed from the list stops the build here until its row has a position;
    // the frame height and the lines above need adjusting with it.
    static_assert(std::size(tops) == invoices::kNumAliquote);
    for (int k = 0; k < invoices::kNumAliquote; ++k) {
        const invoices::Aliquota &a = invoices::kAliquoteIva[size_t(k)];
        const EtichetteAliquota e = etichetteAliquota(k);
        const QByteArray nome = QByteArrayLiteral("img") + a.suffisso;
        scritta(fraAliquote, nome.constData(), a.testoPercento(), {90, tops[k], 1395}, Qt::AlignHCenter);
        valore(e.imponibile, fraAliquote, 1665, tops[k], 1275, false, Qt::white);
        valore(e.imposta, fraAliquote, 3195, tops[k], 1275, false, Qt::white);
        valore(e.totale, fraAliquote, 4725, tops[k], 1275, false, Qt::white);
    }

    fraTotali = cornice(picRiepilogo, "fraTotali", {}, kGrigioChiaro, {180, d.totaliTop, 6180, 1095});
    struct Totale {
        const char *testo, *nome;
        Etichetta etichetta;
    };
    const Totale totali[] = {{"Totale netto", "imgTotNetto", TotNetto},
                             {"Totale IVA", "imgTotIva", TotIva},
                             {"Totale lordo", "imgTotLordo", TotLordo}};
    // Caption and value share the left edge, which moves by 2070 for each total: 225, 2295, 4365.
    // The last value ends at 4365 + 1545 = 5910, inside the 6180 of the frame.
    double left = 225;
    for (const Totale &t : totali) {
        scritta(fraTotali, t.nome, QString::fromLatin1(t.testo), {left, 270, 1545});
        valore(t.etichetta, fraTotali, left, 630, 1545, true, Qt::white);
        left += 2070;
    }

    picRA = platform::makePanel(picRiepilogo, QStringLiteral("picRA"), {180, d.raTop, 6180, 915}, Qt::white);
    scritta(picRA, "imgTotRA", QStringLiteral("Totale ritenuta d'acconto"), {90, 135, 4000});
    valore(TotRA, picRA, 4365, 135, 1680, true, kGrigioChiaro);
    scritta(picRA, "Image1", QStringLiteral("Totale pagato"), {90, 540, 4000});
    // Completes the 20 entries of m_etichette: 5 rates with 3 values each, 3 totals and these 2.
    valore(TotPagato, picRA, 4365, 495, 1680, true, kGrigioChiaro);
}

// Moves the calendar, the year caption and the choice button from picContainer into a new frame,
// then adds the period frame beside it. Call it before the window is shown, because
// QWidget::setParent hides a visible widget until it is shown again. Positions are relative to the
// parent, so each place call comes after its setParent.
void RiepilogoPeriodico::costruisciCornici(QGroupBox *&fraAnno, QGroupBox *&fraPeriodo,
                                           const QString &titoloPeriodo)
{
    const QFont arial = platform::arial(8.25);
    auto *anno = cornice(picContainer, "fraAnno", {}, Qt::white, {135, 90, 3930, 1095});
    imgCalender->setParent(anno);
    place(imgCalender, 90, 225, 960, 750);
    // The picture takes its size from the label, so the label must have been placed first.
    imgCalender->setPixmap(immagini::calendario(imgCalender->height()));
    lblAnno->setParent(anno);
    lblAnno->setFont(arial);
    place(lblAnno, 1305, 225, 2340, 210);
    cmdSeleziona->setParent(anno);
    place(cmdSeleziona, 1170, 495, 2625, 465);
    place(lblFile, 1305, 990);

    // Controls put into this frame inherit its font and its dark red text; coloriNormali gives
    // them back the usual colours.
    auto *periodo = cornice(picContainer, "fraTrimIVA", titoloPeriodo, Qt::white, {4230, 90, 2175, 1095});
    periodo->setFont(arial);
    platform::setForeground(periodo, QColor(128, 0, 0));
    fraAnno = anno;
    fraPeriodo = periodo;
}

void RiepilogoPeriodico::ordinaPeriodo(const QList<QWidget *> &controlli)
{
    platform::setTabChain(QList<QWidget *>{cmdSeleziona} + controlli);
}

// Replaces only the three text roles and keeps the rest of the widget's palette, such as its
// background. Each colour group is copied separately, since using the active colour for all would
// lose the greyed look of a disabled control. Colours set on the widget itself are no longer
// overridden by those of the parent.
void RiepilogoPeriodico::coloriNormali(QWidget *w)
{
    const QPalette app = platform::programPalette();
    QPalette p = w->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, r, app.color(g, r));
    w->setPalette(p);
}

// Changes the path and its captions only; the table keeps the earlier summary until it is
// recomputed or emptied.
void RiepilogoPeriodico::impostaAnno(const QString &percorso)
{
    m_archivio = percorso;
    lblAnno->setText(testoAnno(percorso));
    lblFile->setText(percorso);
}

bool RiepilogoPeriodico::scegliAnno()
{
    const QString percorso = scegliArchivio(this);
    // An empty path covers both a cancelled dialog and a refused file; scegliArchivio has already
    // reported the refusal, so no message is due here.
    if (percorso.isEmpty())
        return false;
    impostaAnno(percorso);
    return true;
}

bool RiepilogoPeriodico::mostraRiepilogo(const Riepilogo &r)
{
    // Tested before anything is assigned, so the labels, the stored summary and the state of the
    // print button all remain those of the last summary shown.
    if (r.esito == Esito::ArchivioIlleggibile) {
        segnalaArchivioNonValido(this);
        return false;
    }
    // The printout reads this copy and not the labels, so it has to change together with them.
    m_riepilogo = r;
    for (int e = 0; e < NumEtichette; ++e)
        m_etichette[e]->setText(r.testi[e]);
    lblEmesse->setText(QString::number(r.emesse));
    cmdStampa->setEnabled(r.esito == Esito::Completo);
    // The box is shown after the labels and the print button are up to date, so the user sees the
    // new table behind it. The result is still true, because the summary was shown.
    if (r.esito == Esito::ImportiNonValidi)
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: importi non validi"),
                             QStringLiteral("Impossibile calcolare il totale."));
    return true;
}

// Works on the path kept by impostaAnno, which is empty until an archive has been chosen. The
// result is false when the archive could not be read, as in mostraRiepilogo.
bool RiepilogoPeriodico::aggiornaRiepilogo(const Periodo &periodo)
{
    return mostraRiepilogo(calcolaRiepilogo(m_archivio, periodo));
}

void RiepilogoPeriodico::svuotaTabella()
{
    for (QLabel *l : m_etichette)
        l->clear();
    // The stored texts are emptied with the labels, since paginaDi takes its values from them.
    m_riepilogo.testi = {};
    cmdStampa->setEnabled(false);
}

void RiepilogoPeriodico::cmdGuida_Click() { platform::showHelp(this, titoloGuida(), paragrafiGuida()); }

void RiepilogoPeriodico::cmdChiudi_Click() { close(); }

void RiepilogoPeriodico::closeEvent(QCloseEvent *e)
{
    // Whatever closes the window, the summaries menu comes back.
    mostraMenuRiepiloghi();
    // The menu is shown before this window goes, so one window stays open; by default Qt ends the
    // program when the last one closes.
    e->accept();
}

// Draws the line as a thin filled panel. From (45, 585) to (6120, 600) it is 6075 wide and 15
// high, 15 twips being one pixel at 96 dots per inch. Give the upper left point first: a negative
// difference is raised to 15 as well and does not extend the line backwards.
void linea(QWidget *parent, double x1, double y1, double x2, double y2, const QColor &colore)
{
    // At least one pixel across either way.
    platform::makePanel(parent, QString(), {x1, y1, qMax(15.0, x2 - x1), qMax(15.0, y2 - y1)}, colore);
}

QPushButton *pulsante(QWidget *parent, const char *nome, const QString &testo, platform::Twips at,
                      const std::optional<QFont> &font)
{
    QPushButton *b = platform::makeButton(parent, QString::fromLatin1(nome), testo, at, font);
    b->setCursor(Qt::PointingHandCursor);
    platform::setBackground(b, kArgento);
    return b;
}

QPushButton *pulsanteConFaccia(QWidget *parent, const char *nome, const QString &suggerimento,
                               const QString &figura, platform::Twips at)
{
    // The icon size below is taken from the size the button has on return from this call; Qt does
    // not adapt it if the button is resized later.
    QPushButton *b = platform::makeIconButton(parent, QString::fromLatin1(nome), QString(), suggerimento,
                                              figura, 0, at);
    b->setIconSize(b->size() - QSize(8, 8)); // the face fills the button but a 4-pixel margin
    platform::setBackground(b, kArgento);
    return b;
}

void mostraCentrata(QWidget *w)
{
    // Positioned before it is shown, so that it does not appear elsewhere and jump.
    platform::centreOnScreen(w);
    platform::showWindow(w);
}

} // namespace summaries
