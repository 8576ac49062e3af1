// A long list answers keys, clicks and scrolling, and paints, exactly as a
// pick list (a Qt list) of one-line rows that has placed every row; and it
// shows its first page of 50,000 rows on its first paint. Both show the focus
// they take with no row chosen as Qt's list shows its focused current row.
#include "platform/LongList.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList righe(int quante)
{
    QStringList r;
    for (int i = 0; i < quante; ++i)
        // Some rows far wider than the list, the last one too (a list sizes
        // its rows by it): they are cut with an ellipsis.
        r << (i % 7 == 3 || i == quante - 1 ? QStringLiteral("Riga %1 con un testo lungo, più largo della lista stessa").arg(i)
                         : QStringLiteral("Riga %1").arg(i));
    return r;
}

// A long list and, beside it, a pick list placing its rows as Qt's list does,
// over the same rows, the same size; `orizzontale` is their horizontal scroll
// bar's policy (a search window's list has one as needed).
struct Coppia {
    explicit Coppia(int quante, int altezza, Qt::ScrollBarPolicy orizzontale = Qt::ScrollBarAlwaysOff)
    {
        modello.setStringList(righe(quante));
        finestra.resize(420, altezza);
        auto *strato = new QHBoxLayout(&finestra);
        strato->setContentsMargins(0, 0, 0, 0);
        strato->setSpacing(0);
        lunga = new platform::LongList(&finestra);
        qt = new platform::PickList(&finestra);
        qt->setUniformItemSizes(true);
        for (QListView *l : {static_cast<QListView *>(lunga), qt}) {
            l->setModel(&modello);
            l->setEditTriggers(QAbstractItemView::NoEditTriggers);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setHorizontalScrollBarPolicy(orizzontale);
            l->setFixedSize(200, altezza);
            strato->addWidget(l);
        }
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        QCoreApplication::processEvents();
    }
    QWidget finestra;
    QStringListModel modello;
    platform::LongList *lunga = nullptr;
    QListView *qt = nullptr;
};

// What a user sees of a list's state: the chosen row, where it is, the scroll
// bar and the row under a few points.
// Qt's list takes its rows' width from its last row, which here is among
// the widest; the long list reaches its widest row, laying out only a few of
// the rows that could be it and taking the others' widths before kerning:
// past those few, up to a pixel or two more (platform/WidestRow.h).
constexpr int kPiuDelKerning = 2;
void stessoStato(const QListView *a, const QListView *b, const std::string &dove)
{
    EXPECT_EQ(a->currentIndex().row(), b->currentIndex().row()) << dove;
    const QRect ra = a->visualRect(a->currentIndex()), rb = b->visualRect(b->currentIndex());
    EXPECT_EQ(ra.topLeft(), rb.topLeft()) << dove;
    EXPECT_EQ(ra.height(), rb.height()) << dove;
    EXPECT_GE(ra.width(), rb.width()) << dove;
    EXPECT_LE(ra.width(), rb.width() + kPiuDelKerning) << dove;
    EXPECT_EQ(a->verticalScrollBar()->value(), b->verticalScrollBar()->value()) << dove;
    EXPECT_EQ(a->verticalScrollBar()->maximum(), b->verticalScrollBar()->maximum()) << dove;
    EXPECT_EQ(a->verticalScrollBar()->pageStep(), b->verticalScrollBar()->pageStep()) << dove;
    EXPECT_EQ(a->verticalScrollBar()->isVisible(), b->verticalScrollBar()->isVisible()) << dove;
    EXPECT_EQ(a->horizontalScrollBar()->value(), b->horizontalScrollBar()->value()) << dove;
    EXPECT_GE(a->horizontalScrollBar()->maximum(), b->horizontalScrollBar()->maximum()) << dove;
    EXPECT_LE(a->horizontalScrollBar()->maximum(), b->horizontalScrollBar()->maximum() + kPiuDelKerning) << dove;
    EXPECT_EQ(a->horizontalScrollBar()->isVisible(), b->horizontalScrollBar()->isVisible()) << dove;
    for (const QPoint p : {QPoint(3, 0), QPoint(50, 17), QPoint(10, a->viewport()->height() - 1),
                           QPoint(10, a->viewport()->height() / 2), QPoint(-1, 5)})
        EXPECT_EQ(a->indexAt(p).row(), b->indexAt(p).row()) << dove << " at " << p.x() << ',' << p.y();
    const QModelIndexList sa = a->selectionModel()->selectedRows();
    const QModelIndexList sb = b->selectionModel()->selectedRows();
    EXPECT_EQ(sa.size(), sb.size()) << dove;
    if (!sa.isEmpty() && !sb.isEmpty()) {
        EXPECT_EQ(sa.first().row(), sb.first().row()) << dove;
    }
}

QImage immagine(QListView *l) { return l->viewport()->grab().toImage(); }

struct Passo {
    const char *nome;
    Qt::Key tasto = Qt::Key_unknown; // a key pressed in each list
    int yClic = -1;                  // or a click at this height in each list
    int scorri = -1;                 // or each scroll bar set to this row
};

TEST(LongList, AnswersKeysClicksAndScrollingAsQtsOwnList)
{
    const Passo passi[] = {
        {"first Down", Qt::Key_Down},
        {"Down", Qt::Key_Down},
        {"Page Down", Qt::Key_PageDown},
        {"Page Down again", Qt::Key_PageDown},
        {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},
        {"Page Up", Qt::Key_PageUp},
        {"End", Qt::Key_End},
        {"Page Down at the end", Qt::Key_PageDown},
        {"Down at the end", Qt::Key_Down},
        {"Page Up from the end", Qt::Key_PageUp},
        {"Home", Qt::Key_Home},
        {"Up at the top", Qt::Key_Up},
        {"scrolled by the bar", Qt::Key_unknown, -1, 25},
        {"click on a row", Qt::Key_unknown, 40},
        {"click under a row's top", Qt::Key_unknown, 1},
        {"Page Down after the click", Qt::Key_PageDown},
        {"scrolled past the chosen row", Qt::Key_unknown, -1, 0},
        {"Down brings it back", Qt::Key_Down},
        {"click below the last row", Qt::Key_unknown, 1000},
    };
    struct Lista {
        int righe;
        int altezza;
        Qt::ScrollBarPolicy orizzontale = Qt::ScrollBarAlwaysOff;
    };
    for (const Lista k : {Lista{0, 150}, Lista{3, 150}, Lista{40, 150}, Lista{10007, 301}, Lista{60, 23},
                          Lista{40, 150, Qt::ScrollBarAsNeeded}}) {
        Coppia c(k.righe, k.altezza, k.orizzontale);
        stessoStato(c.lunga, c.qt, "shown, " + std::to_string(k.righe) + " rows");
        for (const Passo &p : passi) {
            const std::string dove = std::to_string(k.righe) + " rows, " + p.nome;
            for (QListView *l : {static_cast<QListView *>(c.lunga), c.qt}) {
                if (p.tasto != Qt::Key_unknown) {
                    l->setFocus();
                    QTest::keyClick(l, p.tasto);
                } else if (p.yClic >= 0) {
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, p.yClic));
                } else {
                    l->verticalScrollBar()->setValue(p.scorri);
                }
                QCoreApplication::processEvents();
            }
            stessoStato(c.lunga, c.qt, dove);
        }
    }
}

TEST(LongList, BringsARowIntoViewAsQtsOwnList)
{
    for (const auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                            QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
        Coppia c(500, 200);
        for (const int riga : {0, 3, 250, 240, 260, 499, 2}) {
            const std::string dove = "hint " + std::to_string(int(hint)) + ", row " + std::to_string(riga);
            c.lunga->scrollTo(c.modello.index(riga), hint);
            c.qt->scrollTo(c.modello.index(riga), hint);
            EXPECT_EQ(c.lunga->verticalScrollBar()->value(), c.qt->verticalScrollBar()->value()) << dove;
            EXPECT_EQ(c.lunga->visualRect(c.modello.index(riga)), c.qt->visualRect(c.modello.index(riga)))
                << dove;
        }
    }
}

TEST(LongList, PaintsWhatQtsOwnListPaints)
{
    struct Caso {
        const char *nome;
        int righe;
        int scelta; // the selected and current row, -1 for none
        int cima;   // the scroll bar's row
        bool fuoco = false;
        bool spenta = false;
        bool scura = false; // the lists under a dark desktop palette
        int destra = -1;    // with a horizontal scroll bar as needed, set to this
        double punti = 0;   // the lists in the program's face of this size
        bool grassetto = false;
    };
    const Caso casi[] = {
        {"nothing selected", 40, -1, 0},
        {"a row selected", 40, 2, 0},
        {"a long row selected", 40, 3, 0},
        {"scrolled, a row selected", 400, 120, 115},
        {"scrolled to the end", 400, 399, 1000},
        {"fewer rows than the list holds", 3, 1, 0},
        {"no rows", 0, -1, 0},
        {"the chosen row with the focus", 40, 5, 0, true},
        {"a list turned off", 40, 2, 0, false, true},
        {"a dark palette, a row selected", 40, 3, 0, false, false, true},
        {"a dark palette, the row with the focus", 40, 5, 0, true, false, true},
        {"the focus, no row chosen", 40, -1, 0, true},
        {"the focus, no row chosen, scrolled from the first", 400, -1, 115, true},
        {"the focus, no rows", 0, -1, 0, true},
        {"a dark palette, the focus, no row chosen", 40, -1, 0, true, false, true},
        {"a horizontal scroll bar", 40, 2, 0, false, false, false, 0},
        {"a horizontal scroll bar, scrolled to the right", 40, 3, 0, false, false, false, 1000},
        {"a horizontal scroll bar, scrolled a little", 400, 120, 115, true, false, false, 37},
        // Rows cut with an ellipsis in the faces the program's lists use.
        {"the program's face, long rows cut", 40, -1, 0, false, false, false, -1, 8.25},
        {"the program's face, a long row selected", 40, 3, 0, false, false, false, -1, 8.25},
        {"a large bold face, long rows cut", 40, 10, 0, false, false, false, -1, 12, true},
        {"the program's face, a dark palette, a long row selected", 40, 3, 0, false, false, true, -1, 8.25},
    };
    for (const Caso &k : casi) {
        Coppia c(k.righe, 160, k.destra >= 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        QImage immagini[2];
        int i = 0;
        for (QListView *l : {static_cast<QListView *>(c.lunga), c.qt}) {
            if (k.scelta >= 0)
                l->selectionModel()->setCurrentIndex(c.modello.index(k.scelta),
                                                     QItemSelectionModel::ClearAndSelect);
            l->verticalScrollBar()->setValue(k.cima);
            if (k.destra >= 0)
                l->horizontalScrollBar()->setValue(k.destra);
            l->setEnabled(!k.spenta);
            if (k.punti > 0)
                l->setFont(platform::verdana(k.punti, k.grassetto));
            if (k.scura) {
                QPalette p(QColor(53, 53, 53));
                p.setColor(QPalette::Base, QColor(42, 42, 42));
                p.setColor(QPalette::Text, Qt::white);
                p.setColor(QPalette::Highlight, QColor(42, 130, 218));
                l->setPalette(p);
            }
            if (k.fuoco)
                l->setFocus();
            else
                l->clearFocus();
            QCoreApplication::processEvents();
            immagini[i++] = immagine(l);
        }
        EXPECT_EQ(immagini[0], immagini[1]) << k.nome;
        stessoStato(c.lunga, c.qt, k.nome);
    }
}

QPalette tavolozzaScura()
{
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return p;
}

// The pixels that differ between two pictures of one size, and by how much
// at most (the largest difference of a colour channel).
struct Differenza {
    int pixel = 0;
    int contrasto = 0;
};
Differenza differenza(const QImage &a, const QImage &b)
{
    Differenza d;
    if (a.size() != b.size())
        return {a.width() * a.height(), 255};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.pixel;
            d.contrasto = std::max({d.contrasto, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// A pick list (a long one too) that Tab reaches with no row chosen marks the
// focus on the row the first Down will choose exactly as Qt's list marks the
// current row that has the focus, yet keeps no current row; under a dark
// palette as under the program's own. Scrolled away from that row, or empty,
// it marks the list's inside. The first Down chooses the first row.
TEST(PickList, ShowsTheFocusWithNoRowChosen)
{
    struct Caso {
        const char *nome;
        int righe;
        int cima = 0;
        bool scura = false;
    };
    const Caso casi[] = {
        {"rows", 40},
        {"a dark palette", 40, 0, true},
        {"scrolled from the first row", 400, 115},
        {"no rows", 0},
        {"no rows, a dark palette", 0, 0, true},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        QStringListModel modello(righe(k.righe));
        QWidget finestra;
        finestra.resize(600, 160);
        QListView *liste[] = {new platform::LongList(&finestra), new platform::PickList(&finestra),
                              new QListView(&finestra)};
        for (int i = 0; i < 3; ++i) {
            QListView *l = liste[i];
            l->setModel(&modello);
            l->setUniformItemSizes(true);
            l->setEditTriggers(QAbstractItemView::NoEditTriggers);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->setGeometry(200 * i, 0, 200, 160);
            if (k.scura)
                l->setPalette(tavolozzaScura());
        }
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        QListView *qt = liste[2];
        // Qt's own list, its first row current and with the focus, as it
        // makes it when it takes the focus.
        qt->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (k.righe > 0) {
            ASSERT_EQ(qt->currentIndex().row(), 0);
        }
        const QImage qtConFuoco = immagine(qt);
        for (QListView *l : {liste[0], liste[1]}) {
            l->verticalScrollBar()->setValue(k.cima);
            QCoreApplication::processEvents();
            const QImage senzaFuoco = immagine(l);
            l->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            ASSERT_TRUE(l->hasFocus());
            EXPECT_FALSE(l->currentIndex().isValid());
            const QImage conFuoco = immagine(l);
            const Differenza d = differenza(conFuoco, senzaFuoco);
            // A mark a user sees: a row's outline at least, well apart in
            // colour from what lies under it.
            EXPECT_GE(d.pixel, 2 * l->viewport()->width() - 20) << (l == liste[0] ? "long" : "pick");
            EXPECT_GE(d.contrasto, 128) << (l == liste[0] ? "long" : "pick");
            if (k.righe > 0 && k.cima == 0) {
                EXPECT_EQ(conFuoco, qtConFuoco) << (l == liste[0] ? "long" : "pick");
            }
            QTest::keyClick(l, Qt::Key_Down);
            EXPECT_EQ(l->currentIndex().row(), k.righe > 0 ? 0 : -1);
            EXPECT_EQ(l->selectionModel()->isRowSelected(0), k.righe > 0);
        }
    }
}

// The mark round the inside of a list scrolled from its first row, or empty,
// is a frame: the list keeps its own colours within it, under the program's
// colours and under a dark palette alike.
TEST(PickList, TheFocusRoundTheListKeepsItsColours)
{
    struct Caso {
        const char *nome;
        int righe;
        QColor fondo; // the list's background
        bool scura = false;
    };
    const Caso casi[] = {
        {"the light yellow of a search", 400, QColor(255, 255, 192)},
        {"the grey of a search", 400, QColor(224, 224, 224)},
        {"a dark palette", 400, QColor(42, 42, 42), true},
        {"no rows", 0, QColor(255, 255, 192)},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        QStringList corte; // rows that leave the list's right half empty
        for (int i = 0; i < k.righe; ++i)
            corte << QStringLiteral("Riga %1").arg(i);
        QStringListModel modello(corte);
        QWidget finestra;
        finestra.resize(400, 160);
        QListView *liste[] = {new platform::LongList(&finestra), new platform::PickList(&finestra)};
        for (int i = 0; i < 2; ++i) {
            QListView *l = liste[i];
            l->setModel(&modello);
            l->setEditTriggers(QAbstractItemView::NoEditTriggers);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->setGeometry(200 * i, 0, 200, 160);
            QPalette p = k.scura ? tavolozzaScura() : l->palette();
            p.setColor(QPalette::Base, k.fondo);
            l->setPalette(p);
        }
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        for (QListView *l : liste) {
            const std::string quale = l == liste[0] ? "long" : "pick";
            l->verticalScrollBar()->setValue(115);
            l->clearFocus();
            QCoreApplication::processEvents();
            const QImage senzaFuoco = immagine(l);
            l->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            ASSERT_TRUE(l->hasFocus());
            ASSERT_FALSE(l->currentIndex().isValid());
            const QImage conFuoco = immagine(l);
            ASSERT_EQ(conFuoco.size(), senzaFuoco.size());
            // Where no row's text lies, the list's own colour.
            const int r = conFuoco.devicePixelRatio() > 1 ? int(conFuoco.devicePixelRatio()) : 1;
            for (const QPoint p : {QPoint(conFuoco.width() / 2, conFuoco.height() - 8 * r),
                                   QPoint(conFuoco.width() - 8 * r, conFuoco.height() / 2)})
                EXPECT_EQ(QColor(conFuoco.pixel(p)), k.fondo) << quale << " at " << p.x() << ',' << p.y();
            // The mark only near the edges, and one a user sees.
            int dentro = 0, bordo = 0;
            const int margine = 4 * r;
            for (int y = 0; y < conFuoco.height(); ++y)
                for (int x = 0; x < conFuoco.width(); ++x) {
                    if (conFuoco.pixel(x, y) == senzaFuoco.pixel(x, y))
                        continue;
                    const bool vicino = x < margine || y < margine || x >= conFuoco.width() - margine ||
                                        y >= conFuoco.height() - margine;
                    ++(vicino ? bordo : dentro);
                }
            EXPECT_EQ(dentro, 0) << quale;
            EXPECT_GE(bordo, 2 * l->viewport()->width()) << quale;
            EXPECT_GE(differenza(conFuoco, senzaFuoco).contrasto, 128) << quale;
        }
    }
}

// Notes the rows a list paints as under the mouse.
class SottoIlMouse : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable QList<int> righe;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        if (o.state & QStyle::State_MouseOver)
            righe.append(i.row());
        QStyledItemDelegate::paint(p, o, i);
    }
};

TEST(LongList, MarksTheRowUnderTheMouseAsQtsOwnList)
{
    Coppia c(40, 150);
    QList<int> segnate[2];
    int i = 0;
    for (QListView *l : {static_cast<QListView *>(c.lunga), c.qt}) {
        auto *d = new SottoIlMouse(l);
        l->setItemDelegate(d);
        QPoint prima(-1, -1);
        for (const int y : {30, 75, 5, -1}) {
            // As the application tells a view the mouse moved over it, or left.
            const QPoint qui(20, y);
            QHoverEvent e(y < 0 ? QEvent::HoverLeave : QEvent::HoverMove, qui, l->viewport()->mapToGlobal(qui),
                          prima);
            QCoreApplication::sendEvent(l->viewport(), &e);
            prima = qui;
            QCoreApplication::processEvents();
            d->righe.clear();
            l->viewport()->repaint();
            segnate[i] << d->righe;
        }
        ++i;
    }
    EXPECT_EQ(segnate[0], segnate[1]);
    EXPECT_FALSE(segnate[1].isEmpty());
}

// Notes whether a list's first paint showed rows.
class PrimoDisegno : public QObject {
public:
    explicit PrimoDisegno(QListView *l) : m_lista(l) { l->viewport()->installEventFilter(this); }
    int dipinti = 0;
    bool conRighe = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && dipinti++ == 0)
            conRighe = m_lista->indexAt(QPoint(3, 3)).isValid();
        return false;
    }

private:
    QListView *m_lista;
};

TEST(LongList, ShowsTheFirstPageOfFiftyThousandRowsOnItsFirstPaint)
{
    QStringListModel modello(righe(50000));
    QWidget finestra;
    finestra.resize(300, 400);
    auto *l = new platform::LongList(&finestra);
    l->setGeometry(0, 0, 300, 400);
    l->setModel(&modello);
    PrimoDisegno primo(l);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    for (int i = 0; i < 50 && primo.dipinti == 0; ++i)
        QCoreApplication::processEvents();
    ASSERT_GT(primo.dipinti, 0);
    EXPECT_TRUE(primo.conRighe);
    EXPECT_EQ(l->verticalScrollBar()->maximum(), 50000 - l->viewport()->height() / l->rowHeight());
}

} // namespace
