#include "articles/MenuElenchi.h"

#include "articles/ElenchiArticoli.h"
#include "articles/core/Tipologie.h"
#include "articles/frmMag.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/FixedDialog.h"
#include "shared/core/Ricerca.h"
#include "platform/Forms.h"
#include "platform/PickList.h"
#include "platform/Pictures.h"
#include "platform/ShowWindow.h"
#include "shared/Aspetto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace articles {

namespace {

using platform::px;

// The window and its parts, in twips.
constexpr int kLarghezza = 6300, kAltezza = 6810;
const QRect kPannelloSopra(120, 120, 6060, 4110), kPannelloSotto(120, 4350, 6060, 1800);
constexpr int kLarghezzaScritta = 3990, kAltezzaScritta = 480;
const QRect kSeleziona(1185, 1185, 2880, 360), kLista(300, 1650, 5460, 2190);
// The lines that lead from the by-type button to the list: a stem, a branch
// to "Seleziona tipologia:", the four sides of the list's frame and its shadow.
const QRect kLinee[7] = {{885, 990, 0, 600},   {885, 1365, 270, 0},  {240, 1590, 5580, 0},
                         {5820, 1590, 0, 2310}, {240, 3900, 5580, 0}, {240, 1590, 0, 2310},
                         {300, 3960, 5580, 0}};
const QRect kGuida(120, 6240, 450, 450), kChiudi(5730, 6240, 450, 450);

const DisegnoMenu kInventari{Elenco::Inventario,
                             "frmInventari",
                             " Inventario articoli",
                             "foto magazzino",
                             "foto scatole",
                             "scritta inventario completo",
                             "scritta inventario parziale",
                             {165, 180, 1560, 1200},
                             {165, 135, 1560, 840},
                             {1935, 540},
                             {1935, 315}};

const DisegnoMenu kListini{Elenco::Listino,
                           "frmListini",
                           " Listino prezzi",
                           "due euro",
                           "un euro",
                           "scritta listino prezzi completo",
                           "scritta listino prezzi parziale",
                           {165, 150, 1560, 1500},
                           {165, 135, 1560, 840},
                           {1935, 680},
                           {1935, 315}};

void muovi(QWidget *w, const QPoint &twips) { w->move(px(twips.x()), px(twips.y())); }
platform::Twips posto(const QRect &r) { return {double(r.x()), double(r.y()), double(r.width()), double(r.height())}; }
void colloca(QWidget *w, const QRect &r) { platform::place(w, r.x(), r.y(), r.width(), r.height()); }

// The menus' pictures are drawn to fill their whole place, whatever its shape.
void riempi(QLabel *l, const QString &meaning) { l->setPixmap(platform::picture(meaning, l->size())); }

// The caption's press effect: 20 twips right and down from where it stands.
void premi(QWidget *scritta) { scritta->move(scritta->pos() + QPoint(px(20), px(20))); }

// The type list, a pick list (platform/PickList.h): taking the focus it makes
// no type current, so the first Down chooses the first type, End the last;
// until a type is chosen the focus shows round the list's inside, marking no
// type, so a user counting Downs from a marked type is never one short, and
// stays whole as the list scrolls and leaves nothing as a type is chosen;
// Right and Left choose no type.
class ListaTipologie : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        QListWidget::focusInEvent(e);
        platform::forgetUnchosenCurrent(this);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!platform::scrollSidewaysByKey(this, e))
            QListWidget::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent *e) override
    {
        QListWidget::paintEvent(e);
        platform::markFocusWithoutCurrent(this, QModelIndex());
    }
    void scrollContentsBy(int dx, int dy) override
    {
        QListWidget::scrollContentsBy(dx, dy);
        platform::keepFocusMarkWhole(this);
    }
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QListWidget::currentChanged(current, previous);
        platform::keepFocusMarkWholeOnChoice(this, current, previous);
    }
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override
    {
        return platform::PickList::moveAsPickList(
            this, cursorAction, [&](CursorAction a) { return QListWidget::moveCursor(a, modifiers); });
    }
};

template <typename Menu>
void mostraMenu()
{
    platform::showWindow(new Menu);
}

// The article card window leads here as it closes.
const bool registrati = [] {
    registraDestinazione(QStringLiteral("inventario"), [] { mostraMenu<frmInventari>(); });
    registraDestinazione(QStringLiteral("listino"), [] { mostraMenu<frmListini>(); });
    return true;
}();

} // namespace

MenuElenchi::MenuElenchi(const DisegnoMenu &disegno, QWidget *parent)
    : QWidget(parent), m_disegno(disegno)
{
    // A fixed dialog border without any title-bar button, in the middle of the screen.
    platform::setUpFixedWindow(this, {QString::fromLatin1(disegno.nome), QString::fromUtf8(disegno.titolo),
                                      kLarghezza, kAltezza, QColor(192, 192, 192),
                                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::MSWindowsFixedSizeDialogHint,
                                      std::nullopt, true});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(platform::icon(disegno.elenco == Elenco::Inventario ? QStringLiteral("inventario")
                                                                      : QStringLiteral("listino")));
    costruisciPannelli();
    costruisciPulsanti();
    ordinaTabulazione();
    Form_Load();
}

// Tab from the type list on, as the window is read: the full list's button,
// help, close, then the by-type button above the list. The menu opens on the
// list.
void MenuElenchi::ordinaTabulazione()
{
    platform::setTabChain(
        {lstTipologia, imgCompleto, picCompleto, cmdGuida, cmdChiudi, imgParziale, picParziale, lstTipologia});
    lstTipologia->setFocus();
}

void MenuElenchi::costruisciPannelli()
{
    const DisegnoMenu &d = m_disegno;
    picContainer02 = platform::makePanel(this, QStringLiteral("picContainer02"), posto(kPannelloSopra), Qt::white);
    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), posto(kPannelloSotto), Qt::white);
    for (int i = 0; i < 7; ++i) {
        const QRect r = kLinee[i];
        Line[size_t(i)] = platform::makeColouredFrame(
            picContainer02, QStringLiteral("Line%1").arg(i + 1),
            posto({r.x(), r.y(), qMax(r.width(), 15), qMax(r.height(), 15)}),
            i == 6 ? QColor(160, 160, 160) : QColor(0, 0, 128), false);
    }

    // A picture of the two buttons: the mouse and the keys press it alike; the
    // caption picture, not the picture pressed, shows the press.
    const auto pulsante = [](QWidget *panel, const QString &name, const QString &meaning, const QRect &r) {
        platform::PictureButton *b = platform::makePictureButton(panel, name, QString(), meaning, 1, posto(r));
        b->setMovesWhenPressed(false);
        riempi(b, meaning);
        return b;
    };
    const QString parziale = QString::fromUtf8(d.scrittaParziale).mid(8);
    const QString completo = QString::fromUtf8(d.scrittaCompleto).mid(8);
    imgParziale = pulsante(picContainer02, QStringLiteral("imgParziale"),
                           QString::fromUtf8(d.fotoParziale), d.imgParziale);
    picParziale = pulsante(picContainer02, QStringLiteral("picParziale"), QString::fromUtf8(d.scrittaParziale),
                           {d.riposoParziale, QSize(kLarghezzaScritta, kAltezzaScritta)});
    const QString seleziona = QStringLiteral("scritta seleziona tipologia:");
    imgSeleziona = platform::makePictureLabel(picContainer02, QStringLiteral("imgSeleziona"), seleziona, 1,
                                              posto(kSeleziona));
    riempi(imgSeleziona, seleziona);
    imgCompleto = pulsante(picContainer, QStringLiteral("imgCompleto"), QString::fromUtf8(d.fotoCompleto),
                           d.imgCompleto);
    picCompleto = pulsante(picContainer, QStringLiteral("picCompleto"), QString::fromUtf8(d.scrittaCompleto),
                           {d.riposoCompleto, QSize(kLarghezzaScritta, kAltezzaScritta)});
    // The words of the pictures name the buttons.
    const auto nomina = [](QLabel *l, const QString &parole) {
        l->setAccessibleName(parole.left(1).toUpper() + parole.mid(1));
        l->setCursor(Qt::PointingHandCursor);
    };
    for (platform::PictureButton *b : {imgParziale, picParziale}) {
        nomina(b, parziale);
        // Any mouse button presses and releases; where the pointer is does not count.
        connect(b, &platform::PictureButton::pressed, this, &MenuElenchi::picParziale_MouseDown);
        connect(b, &platform::PictureButton::released, this, &MenuElenchi::picParziale_MouseUp);
    }
    for (platform::PictureButton *b : {imgCompleto, picCompleto}) {
        nomina(b, completo);
        connect(b, &platform::PictureButton::pressed, this, &MenuElenchi::picCompleto_MouseDown);
        connect(b, &platform::PictureButton::released, this, &MenuElenchi::picCompleto_MouseUp);
    }
    imgSeleziona->setAccessibleName(QStringLiteral("Seleziona tipologia:"));

    lstTipologia = new ListaTipologie(picContainer02);
    lstTipologia->setObjectName(QStringLiteral("lstTipologia"));
    lstTipologia->setAccessibleName(QStringLiteral("Seleziona tipologia"));
    lstTipologia->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTipologia->setFont(platform::verdana(9.75));
    colloca(lstTipologia, kLista);
    platform::setBackground(lstTipologia, QColor(224, 224, 224));
    platform::setForeground(lstTipologia, QColor(0, 0, 128));
    lstTipologia->viewport()->installEventFilter(this);
    lstTipologia->installEventFilter(this);
}

void MenuElenchi::costruisciPulsanti()
{
    cmdGuida = platform::makeIconButton(this, QStringLiteral("cmdGuida"), QString(), QStringLiteral(" Guida "),
                                        QStringLiteral("aiuto"), 0, posto(kGuida));
    cmdChiudi = platform::makeIconButton(this, QStringLiteral("cmdChiudi"), QString(), QStringLiteral(" Chiudi "),
                                         QStringLiteral("chiudi"), 0, posto(kChiudi));
    connect(cmdGuida, &QPushButton::clicked, this, &MenuElenchi::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &MenuElenchi::cmdChiudi_Click);
}

void MenuElenchi::Form_Load()
{
    lstTipologia->clear();
    bool letto = true;
    lstTipologia->addItems(caricaTipologie(&letto));
    lstTipologia->clearSelection();
    lstTipologia->setCurrentRow(-1);
    // A file that cannot be read is not a file without types: say so.
    if (!letto)
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione"), shared::testoLetturaFallita());
}

QString MenuElenchi::tipologiaSelezionata() const
{
    const QList<QListWidgetItem *> scelte = lstTipologia->selectedItems();
    return scelte.isEmpty() ? QString() : scelte.first()->text();
}

void MenuElenchi::picCompleto_MouseDown() { premi(picCompleto); }

void MenuElenchi::picCompleto_MouseUp()
{
    muovi(picCompleto, m_disegno.riposoCompleto);
    apriElenco(m_disegno.elenco, this, std::nullopt);
}

void MenuElenchi::picParziale_MouseDown() { premi(picParziale); }

void MenuElenchi::picParziale_MouseUp()
{
    muovi(picParziale, m_disegno.riposoParziale);
    if (lstTipologia->count() == 0) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Operazione non applicabile"),
                             QStringLiteral("Non è stata archiviata nessuna tipologia di articolo."));
        return;
    }
    const QString tipo = tipologiaSelezionata();
    if (tipo.isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Nessuna tipologia specificata"),
                             QStringLiteral("Selezionare una tipologia di articolo dall'elenco sottostante."));
        return;
    }
    apriElenco(m_disegno.elenco, this, tipo);
}

void MenuElenchi::lstTipologia_DblClick() { apriElenco(m_disegno.elenco, this, tipologiaSelezionata()); }

void MenuElenchi::cmdGuida_Click() { mostraGuidaElenco(this, m_disegno.elenco); }

void MenuElenchi::cmdChiudi_Click()
{
    apriDaMenu();
    m_chiusura = true;
    close();
}

bool MenuElenchi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == lstTipologia->viewport()) {
        if (t == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            lstTipologia_DblClick();
    } else if (watched == lstTipologia && t == QEvent::KeyPress) {
        // Enter on a chosen type opens its list, as a double click on it
        // does; with no type chosen it does nothing.
        const auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & ~Qt::KeypadModifier)) {
            if (!tipologiaSelezionata().isEmpty())
                lstTipologia_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuElenchi::closeEvent(QCloseEvent *e)
{
    // No close box: only cmdChiudi closes the menu.
    if (!m_chiusura) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

frmInventari::frmInventari(QWidget *parent) : MenuElenchi(kInventari, parent) {}

frmListini::frmListini(QWidget *parent) : MenuElenchi(kListini, parent) {}

} // namespace articles
