/*
 * Drives the two information boxes through synthetic mouse events and checks what the user would
 * see. The link tests read label colours, while the click tests go through hooks, which records
 * modal windows, opened addresses and message boxes. Whatever a click is expected to raise is
 * queued in hooks before the click, and the records are read after it.
 */
#include "app/frmEmail.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "support/TestEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

class InfoBox : public testenv::AppTest {
protected:
    // Sends the move straight to the widget, so the real pointer stays where it is and the handler
    // has run by the time this returns. A move has no button of its own, hence Qt::NoButton first;
    // premuti holds those kept down.
    static void muovi(QWidget *w, Qt::MouseButtons premuti = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      premuti, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static QColor colore(QLabel *l) { return l->palette().color(QPalette::WindowText); }
};

class ContaRidisegni : public QObject {
public:
    int volte = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::PaletteChange)
            ++volte;
        return false;
    }
};

TEST_F(InfoBox, LinkColoursFollowThePointer)
{
    frmInfoFatture w;
    w.show();
    const QColor rosso(255, 0, 0), nero(Qt::black);
    struct Passo {
        QWidget *sopra;
        QColor email, web;
    };
    // The rows form one path: each starts from the colours the row before left. That is why
    // cmdChiudi appears twice with different results, red after lblEmail but black after
    // fraConnect.
    const Passo passi[] = {
        {w.lblEmail, rosso, nero},   {w.cmdChiudi, rosso, nero}, // e-mail stays red over "Chiudi"
        {w.fraConnect, nero, nero},  {w.imgWeb, nero, rosso},   {w.cmdChiudi, nero, nero},
        {w.imgEmail, rosso, nero},   {w.lblSitoWeb, nero, rosso}, {w.imgStemma, nero, nero},
        {w.lblEmail, rosso, nero},   {&w, nero, nero},
    };
    for (const auto &p : passi) {
        muovi(p.sopra);
        EXPECT_EQ(colore(w.lblEmail), p.email) << p.sopra->objectName().toStdString();
        EXPECT_EQ(colore(w.lblSitoWeb), p.web) << p.sopra->objectName().toStdString();
    }
    // With a mouse button held the link under the pointer stays red too.
    muovi(w.lblEmail, Qt::LeftButton);
    EXPECT_EQ(colore(w.lblEmail), rosso);
    muovi(w.imgWeb, Qt::RightButton);
    EXPECT_EQ(colore(w.lblSitoWeb), rosso);
    muovi(w.imgStemma);

    // Moving back and forth over a label repaints it once.
    ContaRidisegni conta;
    w.lblEmail->installEventFilter(&conta);
    for (int i = 0; i < 5; ++i) {
        muovi(w.lblEmail);
        muovi(w.imgEmail);
    }
    // Ten moves between the label and its icon, yet one change: the first turns black to red and
    // the other nine find it red already.
    EXPECT_EQ(conta.volte, 1);
}

TEST_F(InfoBox, EmailLinkClosesTheBoxAndOpensTheComposer)
{
    QString indirizzo, oggetto;
    bool boxVisibile = true;
    frmInfoFatture w;
    // Runs while the composer is open, so the fields are copied out here and compared once the
    // click has returned.
    hooks.onModal = [&](QDialog *d) {
        auto *e = qobject_cast<frmEmail *>(d);
        indirizzo = e->txtIndirizzo->text();
        oggetto = e->txtOggetto->text();
        boxVisibile = w.isVisible();
        return 0;
    };
    w.show();
    // A press alone does nothing.
    QTest::mousePress(w.lblEmail, Qt::LeftButton);
    EXPECT_TRUE(hooks.modalTitles.empty());
    hooks.expectModal(QStringLiteral("frmEmail"));
    // The release is what opens the composer, and here it is even a right-button one.
    QTest::mouseRelease(w.lblEmail, Qt::RightButton);
    ASSERT_EQ(hooks.modalTitles.size(), 1u);
    EXPECT_EQ(hooks.modalTitles[0], " Invio e-mail");
    EXPECT_EQ(indirizzo, frmInfoFatture::indirizzoEmail());
    EXPECT_EQ(oggetto, "Bolmeris 3.0");
    EXPECT_FALSE(boxVisibile);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(InfoBox, WebLinkHandsOverAndTheBoxStays)
{
    frmInfoFatture w;
    w.show();
    // A missing browser goes unremarked.
    hooks.expectHandOver(frmInfoFatture::indirizzoWeb(), false);
    hooks.expectHandOver(frmInfoFatture::indirizzoWeb(), false);
    QTest::mouseClick(w.imgWeb, Qt::LeftButton);
    QTest::mouseClick(w.lblSitoWeb, Qt::MiddleButton);
    ASSERT_EQ(hooks.urls.size(), 2u);
    EXPECT_EQ(hooks.urls[0].toString(), frmInfoFatture::indirizzoWeb());
    EXPECT_EQ(hooks.urls[0].scheme(), "https");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(hooks.messages.empty());

    EXPECT_TRUE(testenv::clicca(w.cmdChiudi));
    EXPECT_FALSE(w.isVisible());

    frmInfo info;
    info.show();
    EXPECT_EQ(info.windowTitle(), "Informazioni su Bolmeris 3.0");
    EXPECT_TRUE(testenv::clicca(info.cmdOK));
    EXPECT_FALSE(info.isVisible());
}

} // namespace
