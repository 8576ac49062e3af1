#pragma once
// Reading long rows of a list as a user does: the horizontal scroll bar's
// arrow clicked, the bar scrolled to its end, or the keys; and what the list
// then shows of a row's end beside the row painted whole.
#include "platform/LongList.h"
#include "support/Scorrimento.h"

#include <QAbstractItemDelegate>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>

namespace testenv {

// Clicks the arrow of `bar` that moves it on (right, or down), where a user
// clicks it: false, and nothing clicked, when the bar is not shown.
inline bool cliccaFrecciaAvanti(QScrollBar *bar)
{
    if (!bar->isVisible())
        return false;
    const QRect freccia = parteDellaBarra(bar, QStyle::SC_ScrollBarAddLine);
    if (freccia.isEmpty())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, freccia.center());
    return true;
}

// Clicks the arrow until the bar moves no more: whether it stands at its end.
inline bool scorriFinoInFondo(QScrollBar *bar)
{
    for (int i = 0; i < 10000; ++i) {
        const int prima = bar->value();
        if (!cliccaFrecciaAvanti(bar))
            return false;
        if (bar->value() == prima)
            break;
    }
    return bar->value() == bar->maximum();
}

// The widest row of a list as its delegate sizes it (the style's own sizing):
// its number, and its width in pixels.
inline std::pair<int, int> rigaPiuLarga(const QListView *lista)
{
    QStyleOptionViewItem opt;
    opt.initFrom(lista);
    opt.font = lista->font();
    opt.fontMetrics = QFontMetrics(lista->font());
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.rect = lista->viewport()->rect();
    std::pair<int, int> piu{-1, 0};
    for (int r = 0; r < lista->model()->rowCount(); ++r) {
        const QModelIndex i = lista->model()->index(r, lista->modelColumn());
        const int w = lista->itemDelegate()->sizeHint(opt, i).width();
        if (w > piu.second)
            piu = {r, w};
    }
    return piu;
}

// The last `larghezza` pixels of row `riga` as `lista` shows it now, and as a
// list of the same font and colours shows the row when it is exactly as wide
// as the row: its text whole, ending where that list ends.
struct FineRiga {
    QImage mostrata, intera;
};
// A piece of a grabbed picture, its place given in the widget's pixels (the
// picture holds the screen's: twice as many at a scale factor of 2).
inline QImage pezzo(const QImage &img, int x, int y, int w, int h)
{
    const qreal d = img.devicePixelRatio();
    return img.copy(qRound(x * d), qRound(y * d), qRound(w * d), qRound(h * d));
}
inline FineRiga fineRiga(QListView *lista, int riga, int larghezza)
{
    const QModelIndex i = lista->model()->index(riga, lista->modelColumn());
    const QRect r = lista->visualRect(i);
    const QImage vista = lista->viewport()->grab().toImage();
    FineRiga f;
    f.mostrata = pezzo(vista, lista->viewport()->width() - larghezza, r.top(), larghezza, r.height());

    QStringListModel una({i.data().toString()});
    platform::LongList intera;
    intera.setFont(lista->font());
    intera.setPalette(lista->palette());
    intera.setAutoFillBackground(lista->autoFillBackground());
    intera.setFrameShape(QFrame::NoFrame);
    intera.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    intera.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    intera.setModel(&una);
    intera.resize(rigaPiuLarga(&intera).second, 3 * r.height());
    const QImage tutta = intera.viewport()->grab().toImage();
    const QRect r0 = intera.visualRect(una.index(0));
    f.intera = pezzo(tutta, intera.viewport()->width() - larghezza, r0.top(), larghezza, r0.height());
    return f;
}

// Reads the end of row `riga` of `lista` with the keys, as a user does from
// the list with the focus and no row chosen: Right moves the rows by about a
// character and chooses no row, held to the bar's end; Left and Right move
// back and on; Down, End and Home choose rows where the rows stand sideways.
// The row's end then shows whole, once `altro` has taken the focus.
inline void leggiConITasti(QListView *lista, int riga, QWidget *altro)
{
    QWindow *w = lista->window()->windowHandle();
    QScrollBar *barra = lista->horizontalScrollBar();
    const int carattere = lista->fontMetrics().averageCharWidth();
    const int ultima = lista->model()->rowCount() - 1;
    const auto scelta = [lista] {
        const QModelIndexList s = lista->selectionModel()->selectedIndexes();
        return s.isEmpty() ? -1 : s.first().row();
    };
    ASSERT_TRUE(lista->hasFocus());
    ASSERT_EQ(scelta(), -1);
    ASSERT_EQ(barra->value(), 0);
    ASSERT_GT(barra->maximum(), 2 * carattere);
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(barra->value(), carattere);
    EXPECT_EQ(scelta(), -1);
    for (int i = 0; i < 2000 && barra->value() < barra->maximum(); ++i)
        QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_EQ(scelta(), -1);
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(barra->value(), barra->maximum() - carattere);
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(barra->value(), barra->maximum());
    for (const auto &[tasto, attesa] : {std::pair{Qt::Key_Down, 0}, {Qt::Key_End, ultima}, {Qt::Key_Home, 0}}) {
        QTest::keyClick(w, tasto);
        EXPECT_EQ(scelta(), attesa) << "key " << int(tasto);
        EXPECT_EQ(barra->value(), barra->maximum()) << "key " << int(tasto);
    }
    EXPECT_TRUE(lista->hasFocus());
    const QRect r = lista->visualRect(lista->model()->index(riga, lista->modelColumn()));
    ASSERT_TRUE(r.top() >= 0 && r.bottom() < lista->viewport()->height());
    altro->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    const FineRiga fine = fineRiga(lista, riga, 12 * carattere);
    EXPECT_EQ(fine.mostrata, fine.intera);
}

} // namespace testenv
