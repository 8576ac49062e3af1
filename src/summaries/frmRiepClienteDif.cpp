// The per-customer summary: its pages and controls.
#include "summaries/frmRiepClienteDif.h"

#include "platform/Controls.h"
#include "platform/EscCloses.h"
#include "platform/Forms.h"
#include "platform/SyncedLists.h"
#include "summaries/RiepilogoPeriodico.h"
#include "summaries/core/RiepilogoCliente.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace summaries {

namespace {

QLabel *mano(QWidget *parent, const char *nome, platform::Twips at)
{
    return platform::makePictureLabel(parent, QString::fromLatin1(nome), QStringLiteral("successivo"), 24, at);
}

// With auto-exclusion off, Qt neither clears the other option nor refuses setChecked(false) on the
// checked one. The page-entry code needs the second point to clear both; the constructor's
// connections and seleziona() do the work of the first.
QRadioButton *opzione(QWidget *parent, const char *nome, const QString &testo, platform::Twips at)
{
    QRadioButton *o =
        platform::makeOptionButton(parent, QString::fromLatin1(nome), testo, at, platform::verdana(9.75));
    // Both options of a pair may be off: the handlers decide.
    o->setAutoExclusive(false);
    o->setCursor(Qt::PointingHandCursor);
    return o;
}

// The two fixed paragraphs of a page.
void testiPagina(QWidget *p, int pagina, const QString &primo, const QString &secondo, double altezza)
{
    // The page number is padded to two digits, so page 1 gives lblFinestra01_0 and
    // lblFinestra01_1. Only the second paragraph has a variable height.
    const QString nome = QStringLiteral("lblFinestra%1_").arg(pagina, 2, 10, QLatin1Char('0'));
    platform::makeParagraph(p, nome + QLatin1Char('0'), primo, {360, 300, 8280, 720}, platform::verdana(9.75));
    platform::makeParagraph(p, nome + QLatin1Char('1'), secondo, {360, 1110, 8280, altezza}, platform::verdana(9.75));
}

} // namespace

// The window has no parent and deletes itself on closing, so the caller must not delete it, nor
// use the returned pointer once it has closed.
frmRiepClienteDif *frmRiepClienteDif::apri()
{
    auto *w = new frmRiepClienteDif;
    mostraCentrata(w);
    return w;
}

frmRiepClienteDif::frmRiepClienteDif()
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setUpFixedWindow(this, {QStringLiteral("frmRiepClienteDif"),
                                      QStringLiteral(" Riepilogo fatture per cliente"), 9240, 6720,
                                      QColor(224, 224, 224), kTitoloRiepilogo, std::nullopt});

    // Slot 0 of picFinestra stays null so that a page number is also its index. The four panels
    // share one rectangle, and a page is shown by making its panel the only visible one.
    for (int n = 1; n <= 4; ++n) {
        picFinestra[size_t(n)] = platform::makePanel(this, QStringLiteral("picFinestra%1").arg(n, 2, 10, QLatin1Char('0')),
                                                     {120, 120, 9000, 5700}, Qt::white);
        picFinestra[size_t(n)]->setVisible(n == 1);
    }
    // The pages are built before the connections below, which use the buttons, options and boxes
    // created here; connecting earlier would pass null pointers.
    costruisciPagine12();
    costruisciPagina3();
    costruisciPagina4();

    // The two navigation buttons and their hand belong to the window, not to a panel, so they stay
    // in place while the pages change beneath them.
    cmdIndietro = pulsante(this, "cmdIndietro", QStringLiteral("<<  Indietro"), {120, 6000, 1800, 480}, platform::verdana(9.75));
    cmdAvanti = pulsante(this, "cmdAvanti", QStringLiteral("Avanti  >>"), {7320, 6000, 1800, 480}, platform::verdana(9.75));
    // There is no page before the first, and Avanti waits until cmdSeleziona_Click has an archive.
    cmdIndietro->setEnabled(false);
    cmdAvanti->setEnabled(false);
    imgMano02 = mano(this, "imgMano02", {6720, 6000, 540, 480});
    imgMano02->hide();

    connect(cmdAvanti, &QPushButton::clicked, this, &frmRiepClienteDif::cmdAvanti_Click);
    connect(cmdIndietro, &QPushButton::clicked, this, &frmRiepClienteDif::cmdIndietro_Click);
    connect(cmdSeleziona, &QPushButton::clicked, this, &frmRiepClienteDif::cmdSeleziona_Click);
    // Without auto-exclusion, a second click on a checked option would toggle it off, so it is
    // checked again before its handler runs. The clicked signal comes from user clicks and not
    // from setChecked(), which is why code that selects an option must call the handler itself.
    const auto opzioneClic = [this](QRadioButton *o, void (frmRiepClienteDif::*h)()) {
        connect(o, &QRadioButton::clicked, this, [this, o, h] {
            o->setChecked(true); // a click never turns an option off
            (this->*h)();
        });
    };
    opzioneClic(optAnnuale, &frmRiepClienteDif::optAnnuale_Click);
    opzioneClic(optMensile, &frmRiepClienteDif::optMensile_Click);
    opzioneClic(optCodice, &frmRiepClienteDif::optCodice_Click);
    opzioneClic(optIva, &frmRiepClienteDif::optIva_Click);
    // Qt runs slots in the order they were connected, so the other option of the pair is cleared
    // after the handlers above have run. A handler must therefore not count on its sibling being
    // off already.
    connect(optAnnuale, &QRadioButton::clicked, this, [this] { optMensile->setChecked(false); });
    connect(optMensile, &QRadioButton::clicked, this, [this] { optAnnuale->setChecked(false); });
    connect(optCodice, &QRadioButton::clicked, this, [this] { optIva->setChecked(false); });
    connect(optIva, &QRadioButton::clicked, this, [this] { optCodice->setChecked(false); });
    // A month picked by hand fires activated, which also selects the monthly option. The text
    // signal fires for changes made by code too, and its handler does nothing unless that option
    // is already checked.
    connect(cboMese, &QComboBox::activated, this, &frmRiepClienteDif::cboMese_Click);
    connect(cboMese, &QComboBox::currentTextChanged, this, &frmRiepClienteDif::cboMese_Change);
    connect(txtCodice, &QLineEdit::textChanged, this, &frmRiepClienteDif::txtCodice_Change);
    connect(txtIva, &QLineEdit::textChanged, this, &frmRiepClienteDif::txtIva_Change);
    // The filter gives the two boxes focus and click handlers, for which QLineEdit has no signals
    // of its own. It compares against both pointers, so both boxes must exist by now.
    txtCodice->installEventFilter(this);
    txtIva->installEventFilter(this);
    connect(cmdCalcola, &QPushButton::clicked, this, &frmRiepClienteDif::cmdCalcola_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmRiepClienteDif::cmdStampa_Click);
    // A wizard: Esc closes it as its close box does, back to the summaries menu.
    platform::closeOnEsc(this, [this] { close(); });
}

void frmRiepClienteDif::costruisciPagine12()
{
    QWidget *p = picFinestra[1];
    testiPagina(p, 1,
                QStringLiteral("Benvenuti nella procedura guidata che vi consentirà di visualizzare "
                               "un riepilogo per cliente delle fatture emesse."),
                QStringLiteral("Per cominciare, selezionare l'archivio annuale delle fatture da cui "
                               "si estrarranno i dati."),
                720);
    cmdSeleziona = pulsanteConFaccia(p, "cmdSeleziona", QStringLiteral(" Seleziona anno solare "),
                                     QStringLiteral("importa"), {600, 2160, 960, 840});
    imgMano01 = mano(p, "imgMano01", {780, 3120, 600, 480});
    lblAnno = platform::makeLabel(p, QStringLiteral("lblAnno"), QStringLiteral("Nessun anno solare selezionato"),
                                  {1920, 2400, 5400, 420}, platform::arial(11.25));
    lblAnno->setFrameShape(QFrame::Box);
    lblAnno->setAlignment(Qt::AlignCenter);
    lblGo01 = platform::makeLabel(p, QStringLiteral("lblGo01"), QStringLiteral("Fare clic su Avanti per continuare"),
                                  {1920, 4200, 5400, 360}, platform::arial(11.25));
    lblGo01->setAlignment(Qt::AlignCenter);
    lblGo01->hide();
    // A hidden copy of the chosen path, written by mostraArchivio(); the listing itself reads
    // m_archivio.
    lblFile = platform::makeLabel(p, QStringLiteral("lblFile"), {}, {8400, 5100, 300, 240});
    lblFile->hide();

    p = picFinestra[2];
    // Left empty here because its sentence names the chosen year; entraPagina2() writes it on each
    // entry.
    lblFinestra02 = platform::makeParagraph(p, QStringLiteral("lblFinestra02"), {}, {360, 300, 8280, 960}, platform::verdana(9.75));
    imgMano03 = mano(p, "imgMano03", {360, 1560, 600, 480});
    optAnnuale = opzione(p, "optAnnuale", QStringLiteral(" Mostra riepilogo annuale"), {1080, 1560, 4800, 360});
    optMensile = opzione(p, "optMensile", QStringLiteral(" Mostra riepilogo mensile"), {1080, 2100, 4800, 360});
    platform::makeLabel(p, QStringLiteral("lblMese"), QStringLiteral("Selezionare un mese :"),
                        {1440, 2700, 3600, 300}, platform::verdana(9.75));
    cboMese = platform::makeComboBox(p, QStringLiteral("cboMese"), nomiMesi(), {1440, 3030, 2700, 360},
                                     QStringLiteral("Mese"), platform::verdana(9.75));
    cboMese->setEditable(false);
    // With no month preselected the current text is empty, so optMensile_Click() keeps Avanti off
    // until the user picks one.
    cboMese->setCurrentIndex(-1);
    lblGo02 = platform::makeLabel(p, QStringLiteral("lblGo02"), QStringLiteral("Fare clic su Avanti per continuare"),
                                  {1920, 4200, 5400, 360}, platform::arial(11.25));
    lblGo02->setAlignment(Qt::AlignCenter);
    lblGo02->hide();
}

void frmRiepClienteDif::costruisciPagina3()
{
    QWidget *p = picFinestra[3];
    testiPagina(p, 3,
                QStringLiteral("Selezionare un cliente dall'archivio annuale delle fatture utilizzando "
                               "uno dei due criteri sottostanti."),
                QStringLiteral("Attenzione: ai fini del riepilogo, saranno considerate soltanto le "
                               "fatture in cui sono stati inseriti i dati relativi al criterio prescelto."),
                960);
    optCodice = opzione(p, "optCodice", QStringLiteral(" Codice fiscale cliente"), {1080, 2280, 4800, 360});
    txtCodice = platform::makeLineEdit(p, QStringLiteral("txtCodice"), 32767, {1080, 2700, 5400, 360},
                                       QStringLiteral("Codice fiscale cliente"), platform::verdana(9.75));
    optIva = opzione(p, "optIva", QStringLiteral(" Partita IVA cliente"), {1080, 3420, 4800, 360});
    txtIva = platform::makeLineEdit(p, QStringLiteral("txtIva"), 32767, {1080, 3840, 5400, 360},
                                    QStringLiteral("Partita IVA cliente"), platform::verdana(9.75));
    // A hidden copy of m_periodo, kept in step by mostraPeriodo().
    lblMemory = platform::makeLabel(p, QStringLiteral("lblMemory"), {}, {8400, 5100, 300, 240});
    lblMemory->hide();
}

void frmRiepClienteDif::costruisciPagina4()
{
    QWidget *p = picFinestra[4];
    const QFont v = platform::verdana(9.75);
    const QFont piccolo = platform::verdana(8.25);
    const QFont grassetto = platform::verdana(8.25, true);
    lblTitolo = platform::makeLabel(p, QStringLiteral("lblTitolo"), QStringLiteral("Riepilogo fatture per cliente"),
                                    {240, 120, 8520, 360}, platform::verdana(11.25, true));
    platform::setForeground(lblTitolo, platform::kNavy);
    // Each row carries the address of the member it fills, so the loop can create the value label
    // and store it through that pointer. A member left out would stay null, and svuotaPagina4()
    // would then call clear() on it.
    const struct {
        const char *nome, *didascalia;
        double top;
        QLabel **etichetta;
    } cliente[] = {{"getCliente", "Cliente :", 600, &getCliente},
                   {"getIva", "P. IVA :", 870, &getIva},
                   {"getCodCliente", "Cod. fiscale :", 1140, &getCodCliente}};
    for (const auto &c : cliente) {
        platform::makeLabel(p, QString::fromLatin1(c.nome) + QStringLiteral("_didascalia"),
                            QString::fromUtf8(c.didascalia), {240, c.top, 1500, 255}, grassetto);
        *c.etichetta = platform::makeLabel(p, QString::fromLatin1(c.nome), {}, {1800, c.top, 6960, 255}, piccolo);
    }
    struct Col {
        const char *nome, *titolo;
        int larghezza; // twips; 0: hidden
    };
    // The order is relied on elsewhere: cmdStampa_Click() copies columns 0 to 5 by position, which
    // leaves out lstTotPagato at index 6. That column has no width or heading but still holds the
    // amounts behind the paid total.
    const Col colonne[] = {{"lstNumFatt", "Fatt. n.", 1200}, {"lstDataFatt", "Data", 1440},
                           {"lstImponibile", "Imponibile", 1440}, {"lstImposta", "Imposta", 1320},
                           {"lstTotale", "Tot. fattura", 1440}, {"lstTotRA", "R.A.", 1560},
                           {"lstTotPagato", "", 0}};
    std::vector<platform::SyncedLists::Column> defs;
    double x = 240;
    for (const Col &c : colonne) {
        // The list takes its widths in pixels, while x and the heading positions stay in twips.
        defs.push_back({QString::fromLatin1(c.nome), QString::fromUtf8(c.titolo), platform::px(c.larghezza)});
        if (c.larghezza > 0) {
            platform::makeLabel(p, QString::fromLatin1(c.nome) + QStringLiteral("_titolo"),
                                QString::fromUtf8(c.titolo), {x, 1500, double(c.larghezza), 255}, grassetto);
            // A hidden column gets no heading and does not advance x. The six visible ones take it
            // from 240 to 8640, so the list below is 8400 twips wide, level with the headings.
            x += c.larghezza;
        }
    }
    liste = new platform::SyncedLists(p, defs);
    liste->setObjectName(QStringLiteral("lstElenco"));
    liste->setFont(piccolo);
    platform::place(liste, 240, 1770, x - 240, 2550);

    lblTrovati = platform::makeLabel(p, QStringLiteral("lblTrovati"), {}, {240, 4380, 3000, 255}, grassetto);
    // These rows follow the same order as somme(), and fill its labels by the same address
    // technique as the customer rows.
    const struct {
        const char *nome, *didascalia;
        QLabel **etichetta;
    } totali[] = {{"sumTotNetto", "Tot. netto :", &sumTotNetto}, {"sumTotIva", "Tot. IVA :", &sumTotIva},
                  {"sumTotLordo", "Tot. lordo :", &sumTotLordo}, {"sumTotRA", "Tot. R.A. :", &sumTotRA},
                  {"sumTotPagato", "Tot. pagato :", &sumTotPagato}};
    double top = 4380;
    for (const auto &t : totali) {
        platform::makeLabel(p, QString::fromLatin1(t.nome) + QStringLiteral("_didascalia"),
                            QString::fromUtf8(t.didascalia), {5160, top, 1500, 255}, grassetto);
        *t.etichetta = platform::makeLabel(p, QString::fromLatin1(t.nome), {}, {6660, top, 2100, 255}, piccolo);
        (*t.etichetta)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The five rows start at 4380, 4635, 4890, 5145 and 5400; the last ends at 5655, just
        // inside the 5700 of the panel, so a sixth would not fit.
        top += 255;
    }
    cmdCalcola = pulsante(p, "cmdCalcola", QStringLiteral("Calcola  >>"), {240, 4800, 1800, 420}, v);
    cmdStampa = pulsanteConFaccia(p, "cmdStampa", QStringLiteral(" Stampa riepilogo "), QStringLiteral("stampa"),
                                  {2160, 4740, 540, 540});
}

// The order is net, VAT, gross, R.A., paid. It must match the column array in cmdCalcola_Click(),
// which fills these labels by index; cmdStampa_Click() copies them to the printout in the same
// order.
std::array<QLabel *, 5> frmRiepClienteDif::somme() const
{
    return {sumTotNetto, sumTotIva, sumTotLordo, sumTotRA, sumTotPagato};
}

int frmRiepClienteDif::pagina() const
{
    // isHidden() reads the panel's own flag. isVisible() would be false for every panel while the
    // window itself is not yet shown, and no page would be found.
    for (int n = 1; n <= 4; ++n)
        if (!picFinestra[size_t(n)]->isHidden())
            return n;
    // With no panel showing, Avanti would take its default branch and close the window, while
    // Indietro would do nothing.
    return 0;
}

// Routes focus and mouse events of the two customer boxes to their handlers. The event is only
// observed: the base class returns false, so the box still processes it, and typing and cursor
// placement work as usual.
bool frmRiepClienteDif::eventFilter(QObject *o, QEvent *e)
{
    const bool codice = o == txtCodice;
    if (codice || o == txtIva) {
        switch (e->type()) {
        case QEvent::FocusIn:
            codice ? txtCodice_GotFocus() : txtIva_GotFocus();
            break;
        case QEvent::FocusOut:
            codice ? txtCodice_LostFocus() : txtIva_LostFocus();
            break;
        // When a click also brings the focus, FocusIn comes with the press and this with the
        // release. txtIva_Click() thus runs after txtIva_GotFocus(), and it is the one that really
        // selects the option.
        case QEvent::MouseButtonRelease:
            codice ? txtCodice_Click() : txtIva_Click();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace summaries
