// The editor laid out for 800 x 600 on screens from 800 x 600 to 1920 x 1200:
// no text cut, pictures as large as their buttons allow.
#include "invoices/frmFattura.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Resolution.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

TEST(Resolution, FontFactorOnScreenSizes)
{
    struct Case {
        int w, h;
        double factor;
    };
    const Case cases[] = {
        {800, 600, 1.0},   {640, 480, 0.8},   {1024, 768, 1.28}, {1280, 1024, 1.6},
        {1366, 768, 1.28}, {1920, 1080, 1.8}, {1920, 1200, 2.0}, {1280, 800, 1.3333333333333333},
        {1600, 1200, 2.0}, {1024, 600, 1.0},
    };
    // Each expected factor is the smaller of width / 800 and height / 600, so the text fits both
    // ways: 1366 x 768 gives 1.7075 and 1.28, hence 1.28, and 1024 x 600 stays at 1.0 although it
    // is wider.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(platform::fontFactor(c.w / 800.0, c.h / 600.0), c.factor) << c.w << "x" << c.h;
}

class Rescaled : public testenv::AppTest {
protected:
    // An empty QSize takes back the size the test set, so the last screen of the loop is not
    // carried over to tests that run later.
    void TearDown() override { platform::setScreenPixelsForTesting(QSize()); }
};

TEST_F(Rescaled, NoTextCutAndPicturesFollowTheirButtons)
{
    for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
                         QSize(1920, 1080), QSize(1920, 1200)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        // The size is set before the editor is built, so that the layout being measured is made
        // for this screen. Each pass builds a new editor.
        platform::setScreenPixelsForTesting(screen);
        frmFattura w;
        const double factor = screen == QSize(800, 600)
                                  ? 1.0
                                  : platform::fontFactor(screen.width() / 800.0, screen.height() / 600.0);
        int labels = 0, boxes = 0, pictures = 0;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            // The window is never shown here, so isVisible() would be false for its children.
            // isVisibleTo(&w) asks whether they would appear together with it, which leaves out
            // controls that are hidden or sit in a hidden parent.
            if (c->objectName().isEmpty() || !c->isVisibleTo(&w))
                continue;
            const QFontMetrics fm(c->font());
            if (auto *l = qobject_cast<QLabel *>(c); l && !l->text().isEmpty() && l->pixmap().isNull()) {
                ++labels;
                const QRect r = l->contentsRect();
                // Wrapped and multi-line labels are counted but not measured, since the checks
                // below compare one line of text with the label.
                if (l->wordWrap() || l->text().contains('\n'))
                    continue;
                EXPECT_LE(fm.height(), r.height()) << l->objectName().toStdString();
                // The ink of the text, from the label's left edge.
                EXPECT_LT(fm.tightBoundingRect(l->text()).right(), r.width())
                    << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
            } else if (qobject_cast<QLineEdit *>(c) && !qobject_cast<QComboBox *>(c->parentWidget())) {
                ++boxes;
                // The text area: the box less its frame.
                const int frame = c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
                EXPECT_LE(fm.height(), c->height() - 2 * frame) << c->objectName().toStdString();
            } else if (qobject_cast<QComboBox *>(c)) {
                ++boxes;
                EXPECT_LE(fm.height() + 2, c->height()) << c->objectName().toStdString();
            } else if (auto *b = qobject_cast<QPushButton *>(c); b && !b->text().isEmpty()) {
                EXPECT_LE(fm.height(), b->height()) << b->objectName().toStdString();
                EXPECT_LE(fm.horizontalAdvance(b->text()), b->width()) << b->objectName().toStdString();
            }
            // A separate if, not another else: a control already measured for its text is checked
            // for its picture as well.
            if (auto *p = qobject_cast<platform::PictureButton *>(c);
                p && !platform::pictureMeaning(p).isEmpty()) {
                ++pictures;
                EXPECT_LE(p->pixmap().width(), p->width()) << p->objectName().toStdString();
                EXPECT_LE(p->pixmap().height(), p->height()) << p->objectName().toStdString();
            }
        }
        // Without these minimums a loop that found no controls, or skipped them as hidden, would
        // pass without having measured anything.
        EXPECT_GT(labels, 40);
        EXPECT_GT(boxes, 50);
        EXPECT_GT(pictures, 20);
        // The toolbar's pictures grow with the screen.
        EXPECT_NEAR(w.cmdSalva->pixmap().width(), std::lround((platform::px(450) - 6) * factor), 1);
    }
}

} // namespace
