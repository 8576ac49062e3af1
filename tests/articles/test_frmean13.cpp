/*
 * Drives the EAN-13 window by its own widgets, then checks the label picture by its pixels and the
 * label document by unzipping it and reading its XML. A drawn label is the state that most window
 * and export tests start from: a code is typed and created, a change of code, number box or size
 * hides the label again, and the export refuses to run without it. The export tests add a
 * make-believe desktop, whose list of handled file types decides whether a word processor is
 * found, and queue the chosen file name and the message answers in the shared hooks before the
 * click that uses them. Faults set in the storage layer make one chosen write or rename fail, so
 * that the messages and the files left in the folder can be checked.
 */
#include "ArticoliFixture.h"
#include "articles/EtichettaEan13.h"
#include "articles/EtichetteDocumento.h"
#include "articles/frmEAN13.h"
#include "articles/frmMag.h"
#include "platform/Shell.h"
#include "storage/SafeWrite.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace articles;

namespace {

// An OpenDocument text is a zip archive, so unzip prints one member of it to standard output. A
// failed run is not reported here: it gives an empty or short string, which the callers' counts
// and checks then reject.
QString contenuto(const QString &odt, const QString &file = QStringLiteral("content.xml"))
{
    QProcess unzip;
    testenv::avvia(unzip, QStringLiteral("unzip"), {QStringLiteral("-p"), odt, file});
    testenv::attendiFine(unzip);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The names of the document's picture frames, in order.
QStringList nomiCornici(const QString &xml)
{
    QStringList nomi;
    QXmlStreamReader r(xml);
    // The reader is also at its end after an XML error, so a broken document gives the names read
    // so far and the count in the caller fails. A frame without a name adds an empty string, which
    // the caller looks for.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("draw:frame"))
            nomi.append(r.attributes().value(QStringLiteral("draw:name")).toString());
    return nomi;
}

// The text properties of the named paragraph styles of a document part, and
// the style each paragraph names.
struct Stili {
    // A paragraph found in paragrafi is looked up here by its style name; a style that sets no
    // text properties has no entry, so test with contains() before value().
    QMap<QString, QXmlStreamAttributes> testo; // style name (or "default") -> text-properties
    QStringList paragrafi;                      // each text:p's style name
};

// Reads the XML in one pass. The properties element does not say whose it is, so stile keeps the
// name of the style opened last and the text properties that follow are filed under it. This
// serves both content.xml, with the paragraphs' own styles, and styles.xml, with the default
// style.
Stili stili(const QString &xml)
{
    Stili s;
    QString stile;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = r.attributes();
        if (r.qualifiedName() == QLatin1String("style:style"))
            stile = a.value(QStringLiteral("style:name")).toString();
        else if (r.qualifiedName() == QLatin1String("style:default-style") &&
                 a.value(QStringLiteral("style:family")) == QLatin1String("paragraph"))
            stile = QStringLiteral("default");
        else if (r.qualifiedName() == QLatin1String("style:text-properties"))
            s.testo.insert(stile, a);
        else if (r.qualifiedName() == QLatin1String("text:p"))
            s.paragrafi.append(a.value(QStringLiteral("text:style-name")).toString());
    }
    return s;
}

// True when the text properties name Arial's metric twin at 10 points.
bool gemelloArial10(const QXmlStreamAttributes &a)
{
    // Both attributes are compared as text, so a size written another way, such as 10.0pt, would
    // not pass.
    return a.value(QStringLiteral("fo:font-family")) == QLatin1String("Liberation Sans") &&
           a.value(QStringLiteral("fo:font-size")) == QLatin1String("10pt");
}

} // namespace

// Holds a window of its own for each test, since gtest builds the fixture anew every time: the
// sizes, the code and the drawn label never carry over from one test to the next. Within a test
// they do, and several loops below rely on it.
class Ean13Window : public testenv::AppTest {
protected:
    frmEAN13 w;
    // Types the code and presses the button as a user would. Whether a label was drawn is for the
    // caller to check through lavagna, as some callers expect a refusal.
    void crea(const QString &codice)
    {
        w.numeroCodice->setText(codice);
        EXPECT_TRUE(testenv::clicca(&w, "creaCodice"));
    }
};

TEST_F(Ean13Window, OpensAtTheSmallestSize)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Crea codice a barre EAN13"));
    EXPECT_EQ(w.lblLarghezzaCodice->text(), QStringLiteral("20"));
    EXPECT_EQ(w.lblAltezzaCodice->text(), QStringLiteral("10"));
    EXPECT_TRUE(w.aggiungiNumero->isChecked());
    EXPECT_EQ(w.txtCopie->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.lavagna->isHidden());
    // The label has its size in millimetres even while hidden: 20 for the bars and 2.31 of margin
    // on either side make 24.62.
    EXPECT_NEAR(w.lavagna->width() / w.lavagna->pixelPerMm(), 24.62, 0.1);
}

// The sizes are the bars' own: a number another hand writes into a size
// label reaches neither the label drawn nor the other bar's change.
TEST_F(Ean13Window, TheSizesAreTheBarsOwn)
{
    // The key below is sent to the window, which passes it to the widget with the focus, so the
    // window must be shown and active first.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Neither text is the bars' size: 75 is a width the bar could have, and x is no number at all,
    // so reading either label back would show in the checks below.
    w.lblLarghezzaCodice->setText(QStringLiteral("75"));
    w.lblAltezzaCodice->setText(QStringLiteral("x"));
    EXPECT_EQ(w.misure().larghezza, 20);
    EXPECT_EQ(w.misure().altezza, 10);
    w.barraAltezzaCodice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(w.lavagna->misure().larghezza, 20);
    EXPECT_EQ(w.lavagna->misure().altezza, 11);
    // Moving the height bar writes both labels again, so the 75 put into the width label is gone
    // although the width bar never moved.
    EXPECT_EQ(w.lblLarghezzaCodice->text(), QStringLiteral("20"));
    EXPECT_EQ(w.lblAltezzaCodice->text(), QStringLiteral("11"));
}

TEST_F(Ean13Window, TwelveDigitsGetTheirCheckDigit)
{
    crea(QStringLiteral("123456789012"));
    // The digits count 1 and 3 in turn from the left: 1+3+5+7+9+1 is 26, three times 2+4+6+8+0+2
    // is 66, together 92, and 8 brings it to the next ten.
    EXPECT_EQ(w.numeroCodice->text(), QStringLiteral("1234567890128"));
    EXPECT_FALSE(w.lavagna->isHidden());
    EXPECT_TRUE(hooks.messages.empty());
    crea(QStringLiteral("400000000000"));
    // Only the 4 counts here, so the check digit is 6.
    EXPECT_EQ(w.numeroCodice->text(), QStringLiteral("4000000000006"));
    EXPECT_FALSE(w.lavagna->isHidden());
}

TEST_F(Ean13Window, CreateMessages)
{
    // One row for each way the creation can end: what is typed, the message expected (null for
    // none), what the code box holds afterwards and whether a label is drawn. The wrong check
    // digit empties the box. Eleven digits still get a digit added, 26 plus three times 20 being
    // 86 and so 4, but the resulting 12 are too few. A letter among 13 characters stops the
    // drawing without a word.
    const struct {
        const char *codice, *titolo, *testo, *dopo;
        bool disegnato;
    } casi[] = {
        {"  ", "Attenzione: operazione non applicabile",
         "Per creare il codice a barre, è necessario specificare il relativo codice numerico di 13 cifre.",
         "  ", false},
        {"1234567890127", "Attenzione: valori inesatti", "Il numero del codice è errato.", "", false},
        {"12345678901", "Attenzione: valori insufficienti",
         "Il codice a barre deve essere costituito da 13 numeri.", "123456789014", false},
        {"12345a7890128", nullptr, nullptr, "12345a7890128", false},
        {"1234567890128", nullptr, nullptr, "1234567890128", true},
    };
    for (const auto &c : casi) {
        hooks.messages.clear();
        // An answer is queued only where a message is expected; the check that none is pending
        // afterwards shows that the message really asked for it.
        hooks.answer(platform::Answer::Ok, c.titolo ? 1 : 0);
        crea(QString::fromLatin1(c.codice));
        EXPECT_EQ(hooks.pending(), 0u) << c.codice;
        if (c.titolo) {
            ASSERT_EQ(hooks.messages.size(), 1u) << c.codice;
            // The titles and texts hold accented letters in UTF-8, while the codes are plain
            // ASCII, hence the two conversions.
            EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(c.titolo));
            EXPECT_EQ(hooks.lastText(), QString::fromUtf8(c.testo));
        } else {
            EXPECT_TRUE(hooks.messages.empty()) << c.codice;
        }
        EXPECT_EQ(w.numeroCodice->text(), QString::fromLatin1(c.dopo)) << c.codice;
        // The window is the same for all rows, and only the last one draws, so a label seen
        // earlier cannot be left from a row before.
        EXPECT_EQ(!w.lavagna->isHidden(), c.disegnato) << c.codice;
    }
}

// Each change starts from a freshly drawn label, asserted before the change, so that finding it
// hidden afterwards proves something.
TEST_F(Ean13Window, AnyChangeHidesTheLabel)
{
    const std::function<void()> cambi[] = {
        [&] { w.barraLarghezzaCodice->setValue(61); },
        [&] { w.barraAltezzaCodice->setValue(41); },
        [&] { EXPECT_TRUE(testenv::clicca(w.aggiungiNumero)); },
        [&] { w.numeroCodice->setText(QStringLiteral("123")); },
    };
    for (const auto &cambia : cambi) {
        crea(QStringLiteral("1234567890128"));
        ASSERT_FALSE(w.lavagna->isHidden());
        cambia();
        EXPECT_TRUE(w.lavagna->isHidden());
    }
    // The first two changes moved the bars to their largest sizes, and neither the later changes
    // nor creating a label again moved them back.
    EXPECT_EQ(w.lblLarghezzaCodice->text(), QStringLiteral("80"));
    EXPECT_EQ(w.lblAltezzaCodice->text(), QStringLiteral("50"));
    EXPECT_NEAR(w.lavagna->height() / w.lavagna->pixelPerMm(), 61.41, 0.1);
}

// Enter creates the bar code from the code box only: on the check box it
// presses nothing.
TEST_F(Ean13Window, EnterOnTheCheckBoxCreatesNothing)
{
    // Key presses go to the active window and from there to the focused widget, so without this
    // wait they could be lost and the test would pass for the wrong reason.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.numeroCodice->setText(QStringLiteral("1234567890128"));
    w.aggiungiNumero->setFocus(Qt::TabFocusReason);
    // Return is the main key and Enter the one on the number pad; Qt tells them apart, so both are
    // tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(w.windowHandle(), key);
        EXPECT_TRUE(w.lavagna->isHidden()) << key;
        EXPECT_TRUE(w.aggiungiNumero->isChecked());
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    // In the code box Enter creates it.
    w.numeroCodice->setFocus(Qt::TabFocusReason);
    // The same code, untouched since it was typed, now gives a label: the keys above did nothing
    // because of the focus, not because of the code.
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(w.lavagna->isHidden());
}

// The label's sizes are set from the keyboard: Tab reaches the width bar
// after the code box's commands, then the height bar; each shows the focus on
// its slider, carries its caption as its name, and answers the arrows, Page Up
// and Down, Home and End as the mouse moves it: the label's size follows and a
// drawn label is cleared.
TEST_F(Ean13Window, SizesAreSetFromTheKeyboard)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // One size bar with the label that shows its value, its accessible name and the smallest and
    // largest size in millimetres.
    struct Barra {
        QScrollBar *barra;
        QLabel *etichetta;
        const char *nome;
        int minimo, massimo;
    };
    const Barra barre[] = {
        {w.barraLarghezzaCodice, w.lblLarghezzaCodice, "Larghezza", 20, 80},
        {w.barraAltezzaCodice, w.lblAltezzaCodice, "Altezza", 10, 50},
    };
    // The keys act one after the other on the same bar, so each expected step includes those
    // before it. For the width, from 20: 21, 22, 21, then a page of ten to 31, 32, 31, back a page
    // to 21, End to 80 and Home to 20.
    const struct {
        Qt::Key tasto;
        int passo; // from the smallest size; -1: the largest
    } tasti[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},  {Qt::Key_PageDown, 11},
                 {Qt::Key_Down, 12}, {Qt::Key_Up, 11},   {Qt::Key_PageUp, 1}, {Qt::Key_End, -1},
                 {Qt::Key_Home, 0}};
    // The check box comes just before the width bar in the Tab order, so the first Tab of the loop
    // must land on that bar; the second pass starts from the width bar and reaches the height bar.
    w.aggiungiNumero->setFocus(Qt::TabFocusReason);
    for (const Barra &b : barre) {
        SCOPED_TRACE(b.nome);
        QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), b.barra);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b.barra);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(b.nome));
        // The focus shows: the bar with the focus is drawn otherwise than without.
        const QImage conFuoco = b.barra->grab().toImage();
        // Both pictures are taken at the same bar position, so the focus is the only thing that
        // can make them differ.
        b.barra->clearFocus();
        const QImage senzaFuoco = b.barra->grab().toImage();
        EXPECT_NE(conFuoco, senzaFuoco);
        b.barra->setFocus(Qt::TabFocusReason);
        for (const auto &t : tasti) {
            // Draws the label again before every key, since the key before has hidden it; creating
            // it leaves the bars where they are, which keeps the steps adding up.
            crea(QStringLiteral("1234567890128"));
            ASSERT_FALSE(w.lavagna->isHidden());
            // Creating the label pressed a button, so the focus is put on the bar again for the
            // key to reach it.
            b.barra->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.windowHandle(), t.tasto);
            const int atteso = t.passo < 0 ? b.massimo : b.minimo + t.passo;
            EXPECT_EQ(b.etichetta->text(), QString::number(atteso)) << t.tasto;
            EXPECT_TRUE(w.lavagna->isHidden()) << t.tasto;
            const MisureEtichetta m = w.misure();
            // The hidden label must already have the bars' new size, or the next one created would
            // be drawn at the old size.
            EXPECT_EQ(w.lavagna->misure().larghezza, m.larghezza);
            EXPECT_EQ(w.lavagna->misure().altezza, m.altezza);
        }
        // Home was the last key, so End leaves this bar at its largest. With both passes done the
        // window holds 80 by 50, which is checked after the loop.
        QTest::keyClick(w.windowHandle(), Qt::Key_End);
    }
    EXPECT_EQ(w.misure().larghezza, 80);
    EXPECT_EQ(w.misure().altezza, 50);
    QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdGuida);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(Ean13Window, CardHandsItsBarCodeUntrimmedCutTo13)
{
    frmMag card;
    card.txtBarre->setText(QStringLiteral(" 8001234567890123"));
    QString ricevuto;
    // The box is read while the dialog is up, inside the callback, because the card owns the
    // dialog and it need not exist after the click. The cast relies on the dialog named to
    // expectModal just below.
    hooks.onModal = [&](QDialog *d) {
        ricevuto = static_cast<frmEAN13 *>(d)->numeroCodice->text();
        return 0;
    };
    hooks.expectModal(QStringLiteral("frmEAN13"));
    EXPECT_TRUE(testenv::clicca(card.cmdBarCode));
    // The card holds a space and 16 digits. The space is kept and counts as one of the 13
    // characters, so 12 digits remain.
    EXPECT_EQ(ricevuto, QStringLiteral(" 800123456789"));
    ASSERT_EQ(hooks.modalTitles.size(), 1u);
}

// The exported picture: at the smallest and the largest size every module is
// a whole number of pixels, dark where the code says.
TEST(Ean13Label, BarsAtTheirPlaces)
{
    // A code whose check digit is right: 4+0+3+1+3+9 is 20, three times 0+6+8+3+3+3 is 69,
    // together 89, and 1 makes 90.
    const QString codice = QStringLiteral("4006381333931");
    const QString moduli = moduliEan13(codice);
    for (const auto &[w, h] : {std::pair{20.0, 10.0}, std::pair{80.0, 50.0}}) {
        const MisureEtichetta m{w, h};
        const QImage img = immagineEtichetta(m, codice, true);
        const int k = pixelPerModulo(m);
        // Pixels per millimetre, worked out from the whole number of pixels given to a module and
        // not from a fixed resolution: the picture's resolution is fitted to the bars, so that no
        // bar is wider than another by rounding.
        const double d = k / double(m.modulo());
        EXPECT_NEAR(img.width() / d, m.larghezzaTotale(), 0.05);
        EXPECT_NEAR(img.height() / d, m.altezzaTotale(), 0.05);
        // The resolution stored in the picture must agree with its scale, as it tells a program
        // that opens the picture how large the label is.
        EXPECT_NEAR(img.dotsPerMeterX() / 1000.0, d, 0.01);
        // The bars begin after the 2.31 mm margin, rounded to a pixel; from there on each module's
        // place is exact, being a multiple of k.
        const int x0 = int(std::lround(2.31 * d));
        const int ySotto = int((2.31 + h - 0.33 + 1.0) * d); // below the bars, above the guards' end
        // Half way down the bars. For a height of 10 mm they run from 2.31 to 11.98 mm, so this
        // row is at about 7.15 mm and the one below the bars at 12.98 mm.
        const int yMezzo = int((2.31 + (h - 0.33) / 2) * d);
        for (int i = 1; i <= 95; ++i) {
            // Modules count from 1 to 95 and the string from 0. The first and the last pixel
            // column of the module are both tested, so a bar shifted or widened by one pixel
            // fails.
            const bool scuro = moduli.at(i - 1) == u'1';
            for (int x : {x0 + (i - 1) * k, x0 + i * k - 1}) {
                EXPECT_EQ(qGray(img.pixel(x, yMezzo)) < 128, scuro) << "module " << i << " at " << w;
            }
            // Only the guards reach below the bars.
            if (estensioneModulo(i) == 0)
                EXPECT_GT(qGray(img.pixel(x0 + (i - 1) * k + k / 2, ySotto)), 128) << i;
            else
                EXPECT_EQ(qGray(img.pixel(x0 + (i - 1) * k + k / 2, ySotto)) < 128, scuro) << i;
        }
        // White margins left and right of the bars.
        EXPECT_GT(qGray(img.pixel(x0 - 2, yMezzo)), 128);
        // The last module ends at x0 + 95 * k - 1, so this is the second pixel past it, as x0 - 2
        // is the second before the first.
        EXPECT_GT(qGray(img.pixel(x0 + 95 * k + 1, yMezzo)), 128);
    }
}

// The document: one empty paragraph, then n pictures at the label's size.
TEST(Ean13Label, DocumentHoldsTheLabels)
{
    QTemporaryDir dir;
    // 31.35 mm is 95 modules of 0.33 mm, the nominal width of an EAN-13 symbol.
    const MisureEtichetta m{31.35, 20};
    const QImage img = immagineEtichetta(m, QStringLiteral("1234567890128"), true);
    for (int n : {1, 3, 24}) {
        const QString odt = dir.filePath(QStringLiteral("etichette%1.odt").arg(n));
        ASSERT_TRUE(scriviDocumentoEtichette(odt, img, m.larghezzaTotale(), m.altezzaTotale(), n));
        const QString xml = contenuto(odt);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(xml.count(QStringLiteral("<draw:image")), n) << xml.toStdString();
        // The first paragraph is empty, the pictures are in the second.
        const QRegularExpression paragrafo(QStringLiteral("<text:p[^>]*?(/>|>(.*?)</text:p>)"),
                                           QRegularExpression::DotMatchesEverythingOption);
        auto it = paragrafo.globalMatch(xml);
        ASSERT_TRUE(it.hasNext());
        const auto primo = it.next();
        EXPECT_FALSE(primo.captured(2).contains(QStringLiteral("draw:"))) << xml.toStdString();
        // Empty means without text: tags inside the paragraph, such as an empty span, are taken
        // out before the check.
        EXPECT_TRUE(primo.captured(2).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).isEmpty());
        ASSERT_TRUE(it.hasNext());
        EXPECT_EQ(it.next().captured(2).count(QStringLiteral("<draw:image")), n);
        const QRegularExpression misura(
            QStringLiteral("svg:width=\"([0-9.]+)pt\" svg:height=\"([0-9.]+)pt\""));
        auto mi = misura.globalMatch(xml);
        int frames = 0;
        while (mi.hasNext()) {
            const auto x = mi.next();
            // The document gives sizes in points, 72 to the 25.4 mm of an inch.
            EXPECT_NEAR(x.captured(1).toDouble() * 25.4 / 72, m.larghezzaTotale(), 0.05);
            EXPECT_NEAR(x.captured(2).toDouble() * 25.4 / 72, m.altezzaTotale(), 0.05);
            ++frames;
        }
        // Without this count a document whose frames carry no size, or carry it in another unit,
        // would pass with the loop never entered.
        EXPECT_EQ(frames, n);
    }
}

// The export as a user meets it, with a desktop that may or may not have a
// word processor.
class Ean13Export : public Ean13Window {
protected:
    // Holds the make-believe query command and the list of types it handles. It is apart from the
    // program's folder, so the tests can list that folder and find only what the export wrote.
    QTemporaryDir desktop;
    QString gestiti() const { return desktop.filePath(QStringLiteral("handled")); }
    void SetUp() override
    {
        // The command looks up its third argument, the file type, as a whole line of the list and
        // prints a program's name if it is there. It ends with 0 either way, so an absent program
        // shows only as empty output; a list not yet written counts as handling nothing.
        script(QStringLiteral("query"),
               "#!/bin/sh\ngrep -qxF \"$3\" '" + gestiti() + "' && echo writer.desktop\nexit 0\n");
        platform::setDesktopCommandsForTesting(desktop.filePath(QStringLiteral("query")),
                                               desktop.filePath(QStringLiteral("opener")));
    }
    // Runs even after a failed assertion. The commands and the fault are set outside the fixture,
    // so they are undone here for the tests that follow, and the documents handed over are removed
    // wherever they were written.
    void TearDown() override
    {
        platform::setDesktopCommandsForTesting(QString(), QString());
        storage::clearFault();
        for (const QUrl &u : hooks.urls)
            QFile::remove(u.toLocalFile());
    }
    void script(const QString &name, const QString &text)
    {
        QFile f(desktop.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        // The file is closed before it is made executable and run: Linux refuses to execute a file
        // that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Puts the OpenDocument text type on the list, which is all that makes a word processor exist
    // for these tests. The text reaches the disk when the file object closes at the end of the
    // method.
    void installato()
    {
        QFile f(gestiti());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("application/vnd.oasis.opendocument.text\n");
    }
    // True if the picture that the export writes on its way to the document is still in the
    // folder; it must be gone whether the export succeeds or fails.
    bool bmpRimasto() const { return QFile::exists(folder.file(QStringLiteral("Barcode.bmp"))); }
};

TEST_F(Ean13Export, NothingDrawnNothingExported)
{
    // Only the message's answer is queued and no file name, as the export must stop before it asks
    // where to save.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral(
        "E' necessario creare un codice a barre prima di utilizzare questa funzione."));
    EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Information);
    EXPECT_TRUE(hooks.urls.empty());
}

TEST_F(Ean13Export, TwentyFourLabelsOpenAsADocument)
{
    installato();
    crea(QStringLiteral("123456789012"));
    w.txtCopie->setText(QStringLiteral("24"));
    const QString odt = folder.file(QStringLiteral("Etichette.odt"));
    // The next file chooser returns this path; the hand-over expected after it is the same file as
    // a URL.
    hooks.files.push_back(odt);
    hooks.expectHandOver(QUrl::fromLocalFile(odt).toString());
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    ASSERT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.urls.front(), QUrl::fromLocalFile(odt));
    EXPECT_EQ(contenuto(odt).count(QStringLiteral("<draw:image")), 24);
    EXPECT_FALSE(bmpRimasto());
    EXPECT_FALSE(w.lavagna->isHidden()); // the same labels can go again at once
    // Written where the user chose, nothing beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Etichette.odt")});
}

// The labels' text is in Arial's metric twin at 10 points, named as the word
// processor knows it: every paragraph's style says so, and so does the
// document's default style, so the empty first paragraph is not in the word
// processor's own face and size.
TEST(Ean13Label, DocumentFontIsArialsMetricTwin)
{
    QTemporaryDir dir;
    const MisureEtichetta m{31.35, 20};
    const QString odt = dir.filePath(QStringLiteral("e.odt"));
    ASSERT_TRUE(scriviDocumentoEtichette(odt, immagineEtichetta(m, QStringLiteral("1234567890128"), true),
                                         m.larghezzaTotale(), m.altezzaTotale(), 2));
    const QString xml = contenuto(odt);
    const Stili contenuti = stili(xml);
    ASSERT_EQ(contenuti.paragrafi.size(), 2) << xml.toStdString();
    // Both paragraphs are checked, the empty first one too: it takes up a line at its own font
    // size and so moves the labels below it.
    for (const QString &stile : contenuti.paragrafi) {
        ASSERT_TRUE(contenuti.testo.contains(stile)) << stile.toStdString() << "\n" << xml.toStdString();
        EXPECT_TRUE(gemelloArial10(contenuti.testo.value(stile))) << xml.toStdString();
    }
    // The quotes are part of what is searched for, so only an attribute whose whole value is Arial
    // counts.
    EXPECT_FALSE(xml.contains(QStringLiteral("\"Arial\""))) << xml.toStdString();
    const QString xmlStili = contenuto(odt, QStringLiteral("styles.xml"));
    const Stili predefiniti = stili(xmlStili);
    ASSERT_TRUE(predefiniti.testo.contains(QStringLiteral("default"))) << xmlStili.toStdString();
    EXPECT_TRUE(gemelloArial10(predefiniti.testo.value(QStringLiteral("default")))) << xmlStili.toStdString();
}

// N copies show as N labels in the word processor: each picture frame has a
// name of its own (frames of one name show as one picture). Where the word
// processor is installed, the documents are also converted to PDF by it and
// its pictures counted.
TEST(Ean13Label, EveryCopyShowsInTheWordProcessor)
{
    QTemporaryDir dir;
    struct Caso {
        double larghezza;
        int copie;
    };
    // The first two are the ones the word processor reads.
    const Caso casi[] = {{20, 3}, {20, 12}, {20, 1}, {31, 3}, {50, 3}, {80, 24}};
    // Keeps the order of the cases, which the conversion relies on: the first two paths belong to
    // the first two rows. Width and copies are both in the file name, so no document overwrites
    // another.
    QStringList documenti;
    for (const Caso &c : casi) {
        const MisureEtichetta m{c.larghezza, 10};
        const QString odt = dir.filePath(QStringLiteral("etichette_%1_%2.odt").arg(c.larghezza).arg(c.copie));
        ASSERT_TRUE(scriviDocumentoEtichette(odt, immagineEtichetta(m, QStringLiteral("8001234567895"), true),
                                             m.larghezzaTotale(), m.altezzaTotale(), c.copie));
        const QStringList nomi = nomiCornici(contenuto(odt));
        EXPECT_EQ(nomi.size(), c.copie) << odt.toStdString();
        // A set drops repeated names, so it is as large as the number of copies only when every
        // name differs.
        EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), c.copie) << nomi.join(u' ').toStdString();
        EXPECT_FALSE(nomi.contains(QString())) << nomi.join(u' ').toStdString();
        documenti.append(odt);
    }

    // Both tools are needed for the second half. Skipping does not hide a failure of the checks
    // above, as gtest counts a test with a failure as failed.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (soffice.isEmpty() || pdfimages.isEmpty())
        GTEST_SKIP() << "no word processor (soffice) or no pdfimages: the frames' names were checked";
    QProcess conversione;
    conversione.setProcessChannelMode(QProcess::MergedChannels);
    // The word processor gets a profile of its own in the temporary folder: with the user's
    // profile, a copy already running could take over the command and the conversion would not
    // happen in this process.
    testenv::avvia(conversione, soffice,
                   QStringList{QStringLiteral("-env:UserInstallation=") +
                                   QUrl::fromLocalFile(dir.filePath(QStringLiteral("profilo"))).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                               QStringLiteral("--outdir"), dir.path()} +
                       documenti.mid(0, 2));
    // However long the word processor takes, the pages are checked.
    ASSERT_TRUE(testenv::attendiFine(conversione))
        << "the word processor hung: " << QString::fromUtf8(conversione.readAll()).toStdString();
    for (qsizetype i = 0; i < 2; ++i) {
        QString pdf = documenti.at(i);
        pdf.replace(QStringLiteral(".odt"), QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << QString::fromUtf8(conversione.readAll()).toStdString();
        QProcess elenco;
        testenv::avvia(elenco, pdfimages, {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(testenv::attendiFine(elenco));
        // Two heading lines, then a line for each picture shown on a page.
        const QStringList righe =
            QString::fromUtf8(elenco.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Empty lines were dropped in the split, so 3 copies give 5 lines and 12 copies give 14.
        EXPECT_EQ(righe.size() - 2, casi[i].copie) << pdf.toStdString() << "\n" << righe.join(u'\n').toStdString();
    }
}

TEST_F(Ean13Export, CancelledChooserWritesNothing)
{
    installato();
    crea(QStringLiteral("123456789012"));
    hooks.files.push_back(QString()); // cancelled
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(hooks.urls.empty());
    // Nothing at all may be in the folder, the bar code picture included.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Ean13Export, EmptyCopiesCountOne)
{
    installato();
    crea(QStringLiteral("123456789012"));
    // An empty box, a zero and several zeros are all put right to 1, in the box as well as in the
    // document. The label drawn once before the loop serves all three exports, which write over
    // the same file.
    for (const char *copie : {"", "0", "000"}) {
        hooks.urls.clear();
        hooks.files.push_back(folder.file(QStringLiteral("Etichette.odt")));
        w.txtCopie->setText(QString::fromLatin1(copie));
        hooks.expectHandOver(QUrl::fromLocalFile(folder.file(QStringLiteral("Etichette.odt"))).toString());
        EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
        EXPECT_EQ(w.txtCopie->text(), QStringLiteral("1"));
        ASSERT_EQ(hooks.urls.size(), 1u);
        EXPECT_EQ(contenuto(hooks.urls.front().toLocalFile()).count(QStringLiteral("<draw:image")), 1);
    }
}

// Without a word processor the document is still written where the user
// chose, and the user is told where; a program for zip files (which an
// OpenDocument text also is) does not count.
TEST_F(Ean13Export, WithoutAWordProcessorTheDocumentIsWrittenAndTheUserToldWhere)
{
    crea(QStringLiteral("123456789012"));
    for (const char *gestito : {"", "application/zip\n"}) {
        {
            // The inner block closes the file before the click, so that the query command finds
            // the list complete; on the first pass the list is empty.
            QFile f(gestiti());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(gestito);
        }
        hooks.messages.clear();
        const QString odt = folder.file(QStringLiteral("Etichette di prova.odt"));
        // The document of the pass before is removed, or it would satisfy the last checks even if
        // this export wrote nothing.
        QFile::remove(odt);
        hooks.files.push_back(odt);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
        ASSERT_EQ(hooks.messages.size(), 1u) << gestito;
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Documento delle etichette salvato"));
        EXPECT_EQ(hooks.lastText(),
                  QStringLiteral("Il documento delle etichette è stato salvato in\r\n") + odt +
                      QStringLiteral("\r\n\r\nSu questo computer non è stato trovato un programma "
                                     "di videoscrittura con cui aprirlo."));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Information);
        EXPECT_FALSE(hooks.lastText().contains(QStringLiteral("Microsoft")));
        EXPECT_FALSE(hooks.lastTitle().contains(QStringLiteral("Microsoft")));
        // The document is saved but never handed over to a program.
        EXPECT_TRUE(hooks.urls.empty());
        EXPECT_EQ(contenuto(odt).count(QStringLiteral("<draw:image")), 1);
        EXPECT_FALSE(bmpRimasto());
    }
}

TEST_F(Ean13Export, FailuresAreShownAndLeaveNoPicture)
{
    crea(QStringLiteral("123456789012"));
    const QString odt = folder.file(QStringLiteral("Etichette.odt"));
    // Each row prepares one failure and gives its message. The picture is written and renamed
    // first and the document second, hence the first write for the one and the second rename for
    // the other. The order of the rows matters: the word processor installed in the first is still
    // there in the third, where the document is saved but opening it fails.
    const struct {
        std::function<void()> prepara;
        QString testo;
    } casi[] = {
        {[&] { installato(); storage::failNth(storage::IoStep::Write, 1); },
         QStringLiteral("Non è stato possibile scrivere l'immagine del codice a barre nella cartella del programma.")},
        {[&] { storage::failNth(storage::IoStep::Rename, 2); },
         QStringLiteral("Non è stato possibile scrivere il documento delle etichette\r\n") + odt +
             QStringLiteral("\r\n\r\nAccertarsi che la cartella esista, che non sia protetta dalla "
                            "scrittura e che il disco non sia pieno.")},
        {[&] { hooks.expectHandOver(QUrl::fromLocalFile(odt).toString(), false); },
         QStringLiteral("Il documento delle etichette è stato salvato in\r\n") + odt +
             QStringLiteral("\r\n\r\nma il programma di videoscrittura non ha potuto aprirlo.")},
    };
    for (const auto &c : casi) {
        hooks.messages.clear();
        // Comes before the row's own preparation, so that a fault set for the row before cannot
        // fail a step of this one.
        storage::clearFault();
        c.prepara();
        hooks.files.push_back(odt);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
        ASSERT_EQ(hooks.messages.size(), 1u) << c.testo.toStdString();
        EXPECT_EQ(hooks.lastText(), c.testo);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Impossibile esportare nel programma di videoscrittura"));
        EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
        EXPECT_FALSE(bmpRimasto()) << c.testo.toStdString();
        // No temporary file of a failed write stays behind.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
                  QStringList());
    }
}

// A document write that a killed program left behind (its temporary file)
// goes with the next label document written into that folder; other kinds'
// temporaries stay for their own next write. A failed write never leaves a
// half document under the chosen name.
TEST_F(Ean13Export, LeftoverOfAKilledWriteGoesWithTheNextDocument)
{
    installato();
    crea(QStringLiteral("123456789012"));
    // A folder other than the program's, so the listings below show what happens beside the chosen
    // document and not the picture's own traffic.
    QTemporaryDir altrove;
    const QString odt = altrove.filePath(QStringLiteral("Etichette.odt"));
    const QString rimasto = altrove.filePath(QStringLiteral(".Etichette.odt.0a1b2c3d.bolmeris-tmp"));
    const QString altroTipo = altrove.filePath(QStringLiteral(".Fatture_2014.xlsx.0a1b2c3d.bolmeris-tmp"));
    for (const QString &f : {rimasto, altroTipo}) {
        QFile t(f);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        // The first four bytes are those of a zip entry, with which a half-written document would
        // also start.
        t.write("PK\x03\x04 mezzo file");
    }
    {
        QFile vecchio(odt);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("documento di prima");
    }
    // The write fails at its last step: the chosen name keeps the old document.
    storage::failNth(storage::IoStep::Rename, 2);
    hooks.files.push_back(odt);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    // Asserted before the fault is cleared: the message shows that the rename did fail, without
    // which the old document's survival would prove nothing.
    ASSERT_EQ(hooks.messages.size(), 1u);
    storage::clearFault();
    {
        QFile vecchio(odt);
        ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
        EXPECT_EQ(vecchio.readAll(), QByteArray("documento di prima"));
    }
    // The leftover goes even though this write itself failed, while the spreadsheet's stays.
    EXPECT_FALSE(QFile::exists(rimasto));
    EXPECT_TRUE(QFile::exists(altroTipo));
    // The listing asks for hidden files because the temporaries' names start with a dot. The extra
    // brackets around the list keep the macro from reading its comma as one between arguments.
    EXPECT_EQ(QDir(altrove.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Fatture_2014.xlsx.0a1b2c3d.bolmeris-tmp"),
                           QStringLiteral("Etichette.odt")}));

    hooks.files.push_back(odt);
    hooks.expectHandOver(QUrl::fromLocalFile(odt).toString());
    EXPECT_TRUE(testenv::clicca(&w, "cmdStampa"));
    // Still the one message of the failed attempt: the second export, with the same label and no
    // fault, adds none and replaces the old document.
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(contenuto(odt).count(QStringLiteral("<draw:image")), 1);
}
