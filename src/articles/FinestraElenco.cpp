// The article list windows: their table of differences, layout and loading.
// The handlers are in FinestraElenco_eventi.cpp.
#include "articles/FinestraElenco.h"

#include "articles/core/ArchivioMagazzino.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Canvas.h"
#include "platform/Pictures.h"
#include "platform/SyncedLists.h"
#include "shared/core/Ricerca.h"
#include "shared/Aspetto.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace articles {

using platform::place;

namespace {

const QColor kGrigio(192, 192, 192);

ModelloElenco inventario(bool perTipo)
{
    ModelloElenco m{
        perTipo ? QStringLiteral("frmParziale") : QStringLiteral("frmInventa"),
        perTipo ? QStringLiteral("Inventario parziale") : QStringLiteral("Inventario completo"),
        Elenco::Inventario,
        perTipo,
        {QStringLiteral("Codice articolo"), QStringLiteral("Descrizione"), QStringLiteral("Costo unitario"),
         QStringLiteral("Giacenza"), QStringLiteral("Valore")},
        campiInventario(),
        {1, 35, 132, 152, 172},
        QStringLiteral("Stampa inventario"),
        QStringLiteral("Inventario articoli in magazzino"),
        QStringLiteral("Stampa inventario articoli"),
        QStringLiteral("Attenzione: Stampa non applicabile"),
        perTipo ? QStringLiteral("parziale") : QStringLiteral("completo"),
        // Panel top and height, buttons' and count label's tops.
        perTipo ? 225.0 : 270.0, perTipo ? 8130.0 : 8040.0, perTipo ? 7605.0 : 7560.0,
        perTipo ? 7695.0 : 7650.0};
    return m;
}

ModelloElenco listino(bool perTipo)
{
    ModelloElenco m{
        perTipo ? QStringLiteral("frmListinoParziale") : QStringLiteral("frmListinoCompleto"),
        perTipo ? QStringLiteral("Listino prezzi parziale") : QStringLiteral("Listino prezzi completo"),
        Elenco::Listino,
        perTipo,
        {QStringLiteral("Codice articolo"), QStringLiteral("Descrizione"), QStringLiteral("Prezzo al pubblico"),
         QStringLiteral("Giacenza"), QStringLiteral("Sconto %")},
        campiListino(),
        {1, 35, 122, 152, 172},
        QStringLiteral("Stampa listino prezzi"),
        QStringLiteral("Listino prezzi"),
        QStringLiteral("Stampa listino prezzi"),
        QStringLiteral("Attenzione: stampa non applicabile"),
        perTipo ? QStringLiteral("parziale") : QStringLiteral("completo"),
        225.0, 8130.0, 7605.0, 7695.0};
    return m;
}

// The banner as its design lays it out on 11310 x 1770 twips: the list's
// name in large letters over "completo" or "parziale", between two pictures of
// what it lists. It is drawn at the size and pixel ratio it is shown at, the
// design stretched across and down to that size as a picture filling the
// banner is; each picture is drawn at the size it takes there, so it keeps
// every edge.
QPixmap banner(const ModelloElenco &m, QSize size, qreal scala)
{
    constexpr double kLargo = 11310, kAlto = 1770;
    const bool inv = m.elenco == Elenco::Inventario;
    QPixmap pm(size * scala);
    pm.setDevicePixelRatio(scala);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double sx = size.width() / kLargo, sy = size.height() / kAlto;
    // A place of the design, in twips, in whole pixels of the banner as shown.
    const auto posto = [&](double l, double t, double w, double h) {
        const QPoint a(qRound(l * sx), qRound(t * sy));
        return QRect(a, QPoint(qRound((l + w) * sx), qRound((t + h) * sy)) - QPoint(1, 1));
    };
    // Boxes and shelves for the inventory, two coins for the price list (the
    // pictures of the menus' buttons), 180 twips in from the ends, 90 down.
    const double largo = inv ? 2115 : 1590;
    const QRect sinistra = posto(180, 90, largo, 1590), destra = posto(kLargo - 180 - largo, 90, largo, 1590);
    p.drawPixmap(sinistra.topLeft(),
                 platform::picture(inv ? QStringLiteral("foto scatole") : QStringLiteral("due euro"), sinistra.size()));
    p.drawPixmap(destra.topLeft(),
                 platform::picture(inv ? QStringLiteral("foto magazzino") : QStringLiteral("un euro"), destra.size()));
    // The words in twips, stretched as the design is.
    p.scale(sx, sy);
    QFont grande = platform::makeFont(QStringLiteral("Times New Roman"), 1, true);
    grande.setPixelSize(795);
    p.setFont(grande);
    p.setPen(inv ? QColor(192, 0, 0) : QColor(128, 0, 0));
    const QString nome = inv ? QStringLiteral("Inventario") : QStringLiteral("Listino prezzi");
    p.drawText(QRectF(0, 105, kLargo, 960), Qt::AlignCenter, nome);
    QFont piccolo = platform::makeFont(QStringLiteral("Verdana"), 1, true);
    piccolo.setPixelSize(345);
    p.setFont(piccolo);
    p.setPen(inv ? QColor(0, 0, 192) : QColor(128, 0, 0));
    p.drawText(QRectF(0, 1095, kLargo, 525), Qt::AlignCenter, m.parolaBanner);
    return pm;
}

// The banner of each list at each size, drawn once: every opening of a
// list window shows the same one.
QPixmap bannerDisegnato(const ModelloElenco &m, QSize size, qreal scala)
{
    return platform::keptPicture(QStringLiteral("bolmeris banner %1 %2x%3 %4")
                                     .arg(m.nome)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(scala),
                                 [&] { return banner(m, size, scala); });
}

QFrame *cornice(QWidget *parent, const char *name, double l, double t, double w, double h)
{
    return platform::makeOutline(parent, QString::fromLatin1(name), {l, t, w, h}, QFrame::Box | QFrame::Sunken);
}

} // namespace

const ModelloElenco &modelloElenco(Elenco elenco, bool perTipo)
{
    static const ModelloElenco modelli[2][2] = {{inventario(false), inventario(true)},
                                                {listino(false), listino(true)}};
    return modelli[elenco == Elenco::Inventario ? 0 : 1][perTipo ? 1 : 0];
}

FinestraElenco::FinestraElenco(Elenco elenco, const std::optional<QString> &tipologia, QWidget *parent)
    : platform::ScalableDialog(parent), m_modello(modelloElenco(elenco, tipologia.has_value()))
{
    setObjectName(m_modello.nome);
    setWindowTitle(m_modello.didascalia);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(platform::icon(elenco == Elenco::Inventario ? QStringLiteral("inventario")
                                                               : QStringLiteral("listino")));
    resize(platform::px(11880), platform::px(8595));
    setAutoFillBackground(true);
    platform::setBackground(this, kGrigio);
    // The file is read on the scans' helper threads while the window is
    // built, and its rows taken once it is.
    LetturaRighe lettura(percorsoArchivio(), m_modello.campi, tipologia);
    costruisci();
    Form_Load(tipologia, lettura);
}

void FinestraElenco::costruisci()
{
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"),
                                       {180, m_modello.pannelloTop, 11550, m_modello.pannelloAltezza}, kGrigio);
    QWidget *p = picContainer;

    // Its banner once the window is fitted to the screen.
    cmdLogo = platform::makeLabel(p, QStringLiteral("cmdLogo"), QString(), {90, 135, 11310, 1770});
    cmdLogo->setFrameShape(QFrame::Panel);
    cmdLogo->setFrameShadow(QFrame::Raised);
    cmdLogo->setLineWidth(2);
    cmdLogo->setScaledContents(true);
    cmdLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmdLogo->setAccessibleName(m_modello.didascalia);

    // The five lists: heads above, each list from its left to the next one's.
    static const char *const nomi[kColonneElenco] = {"CodArt", "Desc", "Costo", "Giace", "Valore"};
    const double sinistre[kColonneElenco + 1] = {90, 2205, 6795, 8760, 10215, 11400};
    const QColor sfondi[kColonneElenco] = {QColor(192, 255, 192), QColor(255, 255, 192),
                                           QColor(255, 192, 255), QColor(255, 224, 192), Qt::white};
    const QFont verdana = platform::verdana(8.25);
    std::vector<platform::SyncedLists::Column> colonne;
    for (int c = 0; c < kColonneElenco; ++c) {
        const QString nome = QString::fromLatin1(nomi[c]);
        teste[size_t(c)] = platform::makeLabel(p, QStringLiteral("lbl") + nome, m_modello.teste[size_t(c)],
                                               {sinistre[c], 2160, sinistre[c + 1] - sinistre[c], 240}, verdana);
        platform::setForeground(teste[size_t(c)], platform::kNavy);
        colonne.push_back({QStringLiteral("lst") + nome, m_modello.teste[size_t(c)],
                           platform::px(sinistre[c + 1] - sinistre[c])});
    }
    liste = new platform::SyncedLists(p, colonne);
    liste->setObjectName(QStringLiteral("lstElenco"));
    liste->setFont(verdana);
    place(liste, 90, 2430, 11310, 3960);
    for (int c = 0; c < kColonneElenco; ++c) {
        QListView *l = lista(c);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Base, sfondi[c]);
        pal.setColor(QPalette::Text, Qt::black);
        l->setPalette(pal);
        l->viewport()->installEventFilter(this);
        l->viewport()->setMouseTracking(true);
    }
    costruisciPulsanti(p);
}

void FinestraElenco::costruisciPulsanti(QWidget *p)
{
    const QFont arial = platform::arial(9);
    const bool conTotale = m_modello.elenco == Elenco::Inventario;
    fraElimina = cornice(p, "fraElimina", 90, 6570, 3075, 825);
    cmdElimina = platform::makeButton(fraElimina, QStringLiteral("cmdElimina"),
                                      QStringLiteral("Elimina articolo dalla lista"), {135, 225, 2805, 465}, arial);
    cmdElimina->setEnabled(false);

    lblTrovati = platform::makeLabel(p, QStringLiteral("lblTrovati"), QStringLiteral(" Ci sono 0 articoli in magazzino "),
                                     {}, platform::arial(9.75));
    lblTrovati->setAlignment(Qt::AlignCenter);
    lblTrovati->hide();
    if (conTotale) {
        // Removal, print and total in a row; the count at the bottom centre.
        fraStampa = cornice(p, "fraStampa", 3330, 6570, 3075, 825);
        fraTotale = cornice(p, "fraTotale", 6570, 6570, 4830, 825);
        cmdTotale = platform::makeButton(fraTotale, QStringLiteral("cmdTotale"),
                                         QStringLiteral("Calcola valore totale"), {135, 225, 2415, 465}, arial);
        lblTotVal = platform::makeLabel(fraTotale, QStringLiteral("lblTotVal"), QString(), {2640, 225, 2055, 465},
                                        arial);
        lblTotVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotVal->setAccessibleName(QStringLiteral("Valore totale"));
        platform::setForeground(lblTotVal, platform::kNavy);
        place(lblTrovati, 3330, m_modello.trovatiTop, 4845, 285);
    } else {
        // Removal, count and print in a row.
        fraConta = cornice(p, "fraConta", 3330, 6570, 4845, 825);
        lblTrovati->setParent(fraConta);
        place(lblTrovati, 135, 300, 4575, 285);
        fraStampa = cornice(p, "fraStampa", 8340, 6570, 3075, 825);
    }
    cmdStampa = platform::makeButton(fraStampa, QStringLiteral("cmdStampa"), m_modello.testoStampa,
                                     {135, 225, 2805, 465}, arial);
    cmdGuida = platform::makePictureButton(p, QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                                           QStringLiteral("aiuto"), 20, {90, m_modello.pulsantiTop, 375, 375});
    cmdChiudi = platform::makePictureButton(p, QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                                            QStringLiteral("chiudi"), 20, {11070, m_modello.pulsantiTop, 375, 375});
    for (QPushButton *b : {cmdElimina, cmdStampa, cmdTotale})
        if (b) {
            b->setAutoDefault(false);
            b->setCursor(Qt::PointingHandCursor);
        }

    // Tab takes the row of buttons left to right, then the two pictures.
    QList<QWidget *> riga = {cmdElimina, cmdStampa};
    if (cmdTotale)
        riga.append(cmdTotale);
    platform::setTabChain(riga + QList<QWidget *>{cmdGuida, cmdChiudi});

    connect(cmdElimina, &QPushButton::clicked, this, &FinestraElenco::cmdElimina_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &FinestraElenco::cmdStampa_Click);
    if (cmdTotale)
        connect(cmdTotale, &QPushButton::clicked, this, &FinestraElenco::cmdTotale_Click);
    connect(cmdGuida, &platform::PictureButton::released, this, &FinestraElenco::cmdGuida_Click);
    connect(cmdChiudi, &platform::PictureButton::released, this, &FinestraElenco::cmdChiudi_Click);
    connect(liste, &platform::SyncedLists::rowSelected, this, [this] { rigaCambiata(); });
    // Scrolling the last list with its scroll bar is a click on it.
    QScrollBar *barra = lista(kColonneElenco - 1)->verticalScrollBar();
    connect(barra, &QScrollBar::actionTriggered, this, [this, barra] {
        if (m_sincronizzazione)
            return;
        m_sincronizzazione = true;
        m_avvisato = false;
        lista_Click(kColonneElenco - 1);
        m_sincronizzazione = false;
        // A message box shown meanwhile took the release of a held arrow:
        // give it back, or the bar goes on stepping (and totalling) behind
        // every answer. Given once the bar has finished handling its press.
        if (m_avvisato)
            QTimer::singleShot(0, barra, [barra] {
                QMouseEvent rilascio(QEvent::MouseButtonRelease, QPointF(-1, -1),
                                     barra->mapToGlobal(QPointF(-1, -1)), Qt::LeftButton, Qt::NoButton,
                                     Qt::NoModifier);
                QCoreApplication::sendEvent(barra, &rilascio);
            });
    });
}

void FinestraElenco::Form_Load(const std::optional<QString> &tipologia, LetturaRighe &lettura)
{
    fitToScreen();
    // Drawn at the size and pixel ratio it is shown at, it is painted as it is.
    cmdLogo->setPixmap(bannerDisegnato(m_modello, cmdLogo->contentsRect().size(), cmdLogo->devicePixelRatioF()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RigheElenco r = lettura.righe();
    liste->setCells(r.celle);
    lblTrovati->setText(testoConteggio(r.righe()));
    lblTrovati->show();
    if (tipologia)
        setWindowTitle(m_modello.didascalia + QStringLiteral(" - Tipologia selezionata: ") +
                       tipologia->trimmed());
    QApplication::restoreOverrideCursor();
    // An unread file is no empty one: the list says nothing it has not read.
    if (!r.letto)
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione"), shared::testoLetturaFallita());
}

QListView *FinestraElenco::lista(int colonna) const { return liste->list(colonna); }

// ------------------------------------------------------------------ opening

namespace {

void apri(Elenco elenco, QWidget *menu, const std::optional<QString> &tipologia)
{
    FinestraElenco w(elenco, tipologia, menu);
    w.setWindowState(Qt::WindowMaximized);
    platform::execModal(&w);
}

const RegistraElenco registraInventario(Elenco::Inventario,
                                        [](QWidget *menu, const std::optional<QString> &tipologia) {
                                            apri(Elenco::Inventario, menu, tipologia);
                                        });
const RegistraElenco registraListino(Elenco::Listino,
                                     [](QWidget *menu, const std::optional<QString> &tipologia) {
                                         apri(Elenco::Listino, menu, tipologia);
                                     });

} // namespace

} // namespace articles
