// What the two card windows (customers, articles) share: the content panel
// kept in the middle of the window, every box named by its caption, and the
// design's places of their controls.
#include "articles/frmMag.h"
#include "customers/frmScheda.h"
#include "platform/Forms.h"
#include "platform/Resolution.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row for each window under test. The panel is reached through a function because picContainer
// is a member of each window's own class, which a plain QWidget pointer does not give.
struct Finestra {
    const char *nome;
    std::function<QWidget *()> crea;
    QWidget *(*pannello)(QWidget *);
};

// The cast is unchecked: it is valid only for a window made by `crea` of the same table row.
QWidget *pannelloScheda(QWidget *w) { return static_cast<customers::frmScheda *>(w)->picContainer; }
QWidget *pannelloMag(QWidget *w) { return static_cast<articles::frmMag *>(w)->picContainer; }

const Finestra kFinestre[] = {
    {"frmScheda", [] { return new customers::frmScheda; }, pannelloScheda},
    {"frmMag", [] { return new articles::frmMag; }, pannelloMag},
};

class FinestreScheda : public testenv::AppTest {
protected:
    // Becomes null by itself when the window is deleted, so TearDown can delete again after a test
    // that already did, and still frees the window when an ASSERT ends the test early.
    QPointer<QWidget> w;
    // Overwrites `w` without deleting what it held: a test that loops over the windows must delete
    // each one before opening the next.
    void apri(const Finestra &f)
    {
        w = f.crea();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override
    {
        delete w.data();
        // An empty QSize takes back the screen size that a test may have set, so that it does not
        // reach the next test.
        platform::setScreenPixelsForTesting(QSize());
    }
};

} // namespace

TEST_F(FinestreScheda, PanelStaysInTheMiddle)
{
    const QSize sizes[] = {{900, 700}, {1000, 750}, {840, 640}};
    for (const Finestra &f : kFinestre) {
        SCOPED_TRACE(f.nome);
        apri(f);
        QWidget *panel = f.pannello(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), w.data());
        for (const QSize &s : sizes) {
            w->resize(s);
            QApplication::processEvents();
            // QRect::right() is x + width - 1, hence the last - 1. A panel 800 wide at x 50 in a
            // window 900 wide has right() 849, and 900 - 849 - 1 gives 50, equal to the left
            // margin.
            const int left = panel->x(), right = w->width() - panel->geometry().right() - 1;
            const int top = panel->y(), bottom = w->height() - panel->geometry().bottom() - 1;
            // One pixel of difference is allowed, because an odd space cannot be halved: 101
            // pixels split into 50 and 51.
            EXPECT_LE(std::abs(left - right), 1) << s.width();
            EXPECT_LE(std::abs(top - bottom), 1) << s.height();
        }
        // Hidden, moved off the middle, shown again: back in the middle.
        w->hide();
        // The window keeps its size while hidden, so showing it must be enough to centre the panel
        // again, without a resize.
        panel->move(0, 0);
        w->show();
        QApplication::processEvents();
        EXPECT_LE(std::abs(panel->x() - (w->width() - panel->geometry().right() - 1)), 1);
        delete w.data();
    }
}

TEST_F(FinestreScheda, EveryBoxIsNamedByItsCaption)
{
    for (const Finestra &f : kFinestre) {
        SCOPED_TRACE(f.nome);
        apri(f);
        QList<QWidget *> boxes;
        // An editable combo box holds a line edit of its own, which has no caption; it is left out
        // here and the combo box itself is added below.
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                boxes.append(e);
        for (QComboBox *c : w->findChildren<QComboBox *>())
            boxes.append(c);
        for (QPlainTextEdit *p : w->findChildren<QPlainTextEdit *>())
            boxes.append(p);
        ASSERT_FALSE(boxes.isEmpty());
        for (QWidget *box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            QLabel *caption = nullptr;
            // The caption is found through the buddy link, not by its place on the panel: a label
            // that merely stands near the box does not count.
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->buddy() == box)
                    caption = l;
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(box->accessibleName().isEmpty());
            // The caption's words, or the name the design gives the box.
            if (box->objectName() != QLatin1String("txtPrv")) {
                // Blanks round the caption's text are layout only, so the name must match without
                // them.
                EXPECT_EQ(box->accessibleName(), caption->text().trimmed());
            }
        }
        delete w.data();
    }
}

// A few controls of each card at their design places (in twips on their
// panel) on a screen of the design's size.
TEST_F(FinestreScheda, ControlsSitWhereTheDesignPutsThem)
{
    // Set before the windows are built, since their places in pixels depend on the size of the
    // screen.
    platform::setScreenPixelsForTesting(QSize(800, 600));
    struct Posto {
        const char *finestra, *controllo;
        double left, top, width, height;
    };
    // Places are relative to each control's own parent, as geometry() gives them. That is why
    // txtCodArt and txtMisura can both start at 960 and almost the same height without covering
    // each other.
    const Posto posti[] = {
        {"frmScheda", "txtQual", 240, 360, 3300, 285},
        {"frmScheda", "txtPrv", 240, 4320, 1095, 315},
        {"frmScheda", "cmdCarta", 2880, 5460, 675, 615},
        {"frmScheda", "lblCarica", 180, 5490, 2775, 225},
        {"frmScheda", "cmdNuovo", 120, 120, 1095, 975},
        {"frmScheda", "cmdChiudi", 11055, 7500, 375, 375},
        {"frmMag", "txtCodArt", 960, 345, 2400, 285},
        {"frmMag", "txtMisura", 960, 330, 2100, 315},
        {"frmMag", "lblValore", 960, 1920, 3300, 225},
        {"frmMag", "txtImposta", 2970, 1125, 1800, 285},
        {"frmMag", "cmdScorpora", 4080, 285, 1755, 405},
        {"frmMag", "picVuoto", 120, 630, 1095, 465},
        {"frmMag", "cmdChiudi", 11050, 7515, 375, 375},
    };
    for (const Finestra &f : kFinestre) {
        apri(f);
        for (const Posto &p : posti) {
            // The table mixes both windows; the rows of the other one are passed over.
            if (qstrcmp(p.finestra, f.nome) != 0)
                continue;
            SCOPED_TRACE(p.controllo);
            auto *c = w->findChild<QWidget *>(QString::fromLatin1(p.controllo));
            ASSERT_NE(c, nullptr);
            // Each of the four values is converted by itself, so the expected width is px(width)
            // and not the distance between two converted edges, which rounding could make a pixel
            // different.
            EXPECT_EQ(c->geometry(), QRect(platform::px(p.left), platform::px(p.top),
                                           platform::px(p.width), platform::px(p.height)));
        }
        delete w.data();
    }
}
