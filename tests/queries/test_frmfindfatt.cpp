#include "invoices/EditorFixture.h"
#include "platform/Printer.h"
#include "queries/core/ElencoFatture.h"
#include "queries/FattureFixture.h"
#include "queries/frmFindFatt.h"
#include "support/AvviiDelTest.h"
#include "support/Tastiera.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace queries;
using namespace invoices::campo;

namespace {

// Every field a different text that the editor takes as it is.
invoices::ValoriFattura valoriDistinti(int seme)
{
    invoices::ValoriFattura v = invoices::valoriVuoti();
    for (int f = 1; f <= invoices::kRecordFatturaFields; ++f) {
        const int w = invoices::kCampiFattura[size_t(f - 1)].width;
        QString t = QStringLiteral("T%1x%2").arg(f).arg(seme);
        if (f >= Quantita && f < AliquotaIva && !(f >= CodiceArticolo && f < PrezzoUnitario))
            t = QString::number((f + seme) % 50); // quantities, prices, discounts, line totals
        else if (f >= AliquotaIva && f < Iva02)
            t = QString::number((f + seme) % 23);
        else if (f == PercentualeRitenuta)
            t = QStringLiteral("20");
        v[f - 1] = t.left(w);
    }
    v[EtichettaIvaDitta - 1].clear();
    v[EtichettaIvaCliente - 1].clear();
    return v;
}

} // namespace

class RicercaFattureTest : public EditorTest {
protected:
    void scrivi(const QList<QByteArray> &records, const QByteArray &coda = {})
    {
        ASSERT_TRUE(fatture::scriviArchivio(archive, records, coda));
    }
    static QString linea(const QByteArray &r, Modo m, qint64 n) { return rigaFattura(m, r, n); }
    // The window on screen and active, as a user has it.
    static void mostra(frmFindFatt &f)
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // From the find box, Tab until the list has the focus.
    static void finoAllaLista(frmFindFatt &f)
    {
        f.Text1->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 8 && !f.List1->hasFocus(); ++i)
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(f.List1->hasFocus());
    }
};

TEST_F(RicercaFattureTest, ListsOfEachModeAndButtonStates)
{
    const QByteArray r1 = fatture::fattura("Rossi", "Mario", "", "10");
    const QByteArray r2 = fatture::fattura("", "", "Alfa S.p.A.", "2", "ALFCOD");
    const QByteArray r3 = fatture::fattura("bianchi", "Anna", "", "");
    const QByteArray r4 = fatture::fattura("Rossi", "Mario", "", "1");
    scrivi({r1, r2, r3, r4}, QByteArray(100, 'x'));

    frmFindFatt f(w);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Trova fattura"));
    EXPECT_EQ(f.lblMemory->text(), QStringLiteral("Cognome"));
    for (QPushButton *b : {f.cmdData, f.cmdTotale, f.cmdArticolo, f.cmdCliente})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Blank surnames are left out, case does not count in the order, the
    // incomplete record at the end is never read.
    EXPECT_EQ(f.righe(), (QStringList{linea(r3, Modo::Cognome, 3), linea(r4, Modo::Cognome, 4),
                                      linea(r1, Modo::Cognome, 1)}));

    EXPECT_TRUE(testenv::clicca(&f, "cmdTotale"));
    EXPECT_EQ(f.lblMemory->text(), QStringLiteral("Nome"));
    EXPECT_FALSE(f.cmdTotale->isEnabled());
    EXPECT_TRUE(f.cmdData->isEnabled() && f.cmdArticolo->isEnabled() && f.cmdCliente->isEnabled());
    EXPECT_EQ(f.righe(), (QStringList{linea(r3, Modo::Nome, 3), linea(r4, Modo::Nome, 4),
                                      linea(r1, Modo::Nome, 1)}));

    EXPECT_TRUE(testenv::clicca(&f, "cmdCliente"));
    EXPECT_EQ(f.lblMemory->text(), QStringLiteral("Numero"));
    EXPECT_FALSE(f.cmdCliente->isEnabled());
    EXPECT_TRUE(f.cmdTotale->isEnabled());
    // Numeric order; the invoice without number is not listed.
    EXPECT_EQ(f.righe(), (QStringList{linea(r4, Modo::Numero, 4), linea(r2, Modo::Numero, 2),
                                      linea(r1, Modo::Numero, 1)}));

    EXPECT_TRUE(testenv::clicca(&f, "cmdArticolo"));
    EXPECT_EQ(f.righe(), QStringList{linea(r2, Modo::Ditta, 2)});
    EXPECT_TRUE(testenv::clicca(&f, "cmdData"));
    EXPECT_EQ(f.lblMemory->text(), QStringLiteral("Codice"));
    EXPECT_FALSE(f.cmdData->isEnabled());
    EXPECT_EQ(f.righe(), QStringList{linea(r2, Modo::Codice, 2)});
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(RicercaFattureTest, EmptyOrMissingArchiveGivesAnEmptyList)
{
    ASSERT_FALSE(QFile::exists(archive));
    frmFindFatt f(w);
    EXPECT_TRUE(f.righe().isEmpty());
    EXPECT_TRUE(QFile::exists(archive)); // created empty, as every opening does
    EXPECT_EQ(QFileInfo(archive).size(), 0);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(RicercaFattureTest, UnreadableArchiveListsNothingAndSaysSo)
{
    hooks.answer(platform::Answer::Ok);
    ASSERT_TRUE(QDir().mkpath(archive)); // a folder where the archive should be
    frmFindFatt f(w);
    EXPECT_TRUE(f.righe().isEmpty());
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: messaggio di errore"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile aprire il file."));
    // A mode button says it again and lists nothing; its buttons are set as usual.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "cmdCliente"));
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_TRUE(f.righe().isEmpty());
    EXPECT_FALSE(f.cmdCliente->isEnabled());
}

// Tab from the find box into the list chooses no line; the first Down
// chooses the first line, in a list of one line as in a longer one.
TEST_F(RicercaFattureTest, FirstDownChoosesTheFirstLine)
{
    const QList<QList<QByteArray>> archivi = {
        {fatture::fattura("Bianchi", "Anna", "", "1")},
        {fatture::fattura("Bianchi", "Anna", "", "1"), fatture::fattura("Rossi", "Mario", "", "2")},
    };
    for (const QList<QByteArray> &a : archivi) {
        SCOPED_TRACE(a.size());
        scrivi(a);
        frmFindFatt f(w);
        ASSERT_NO_FATAL_FAILURE(mostra(f));
        ASSERT_NO_FATAL_FAILURE(finoAllaLista(f));
        EXPECT_TRUE(f.rigaSelezionata().isEmpty());
        EXPECT_FALSE(f.List1->currentIndex().isValid());
        QTest::keyClick(f.windowHandle(), Qt::Key_Down);
        EXPECT_TRUE(f.rigaSelezionata().startsWith(QStringLiteral("Bianchi Anna"))) << f.rigaSelezionata().toStdString();
    }
    EXPECT_TRUE(hooks.messages.empty());
}

// The hint "Fare doppio clic sulla voce selezionata" shows for a line chosen
// by the keys as for one chosen by the mouse or the find box, and goes when
// the find box leaves none chosen.
TEST_F(RicercaFattureTest, HintShowsForALineChosenByKeys)
{
    scrivi({fatture::fattura("Bianchi", "Anna", "", "1"), fatture::fattura("Rossi", "Mario", "", "2"),
            fatture::fattura("Verdi", "Gino", "", "3")});
    frmFindFatt f(w);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    ASSERT_NO_FATAL_FAILURE(finoAllaLista(f));
    EXPECT_TRUE(f.lblClick->isHidden()); // the focus chose nothing
    const struct {
        Qt::Key tasto;
        const char *riga;
    } passi[] = {{Qt::Key_Down, "Bianchi Anna"}, {Qt::Key_End, "Verdi Gino"}, {Qt::Key_Up, "Rossi Mario"},
                 {Qt::Key_Home, "Bianchi Anna"}};
    for (const auto &p : passi) {
        QTest::keyClick(f.windowHandle(), p.tasto);
        EXPECT_TRUE(f.rigaSelezionata().startsWith(QString::fromLatin1(p.riga))) << p.riga;
        EXPECT_TRUE(f.lblClick->isVisible()) << p.riga;
    }
    // The find box that chooses nothing hides it; the keys show it again.
    f.Text1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Text1, QStringLiteral("zz"));
    EXPECT_TRUE(f.rigaSelezionata().isEmpty());
    EXPECT_TRUE(f.lblClick->isHidden());
    ASSERT_NO_FATAL_FAILURE(finoAllaLista(f));
    QTest::keyClick(f.windowHandle(), Qt::Key_Down);
    EXPECT_TRUE(f.lblClick->isVisible());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The list that Tab reaches with no line chosen shows where the focus is, on
// its first line or, empty, round its inside, choosing nothing; the first
// Down chooses the first line.
TEST_F(RicercaFattureTest, ListShowsTheFocusBeforeALineIsChosen)
{
    for (int quante : {2, 0}) {
        SCOPED_TRACE(quante);
        QList<QByteArray> records;
        if (quante > 0)
            records = {fatture::fattura("Bianchi", "Anna", "", "1"), fatture::fattura("Rossi", "Mario", "", "2")};
        scrivi(records);
        frmFindFatt f(w);
        ASSERT_NO_FATAL_FAILURE(mostra(f));
        ASSERT_NO_FATAL_FAILURE(finoAllaLista(f));
        QCoreApplication::processEvents();
        EXPECT_GT(testenv::pixelDelFuoco(f.List1), 20);
        EXPECT_FALSE(f.List1->currentIndex().isValid());
        QTest::keyClick(f.windowHandle(), Qt::Key_Down);
        if (quante > 0)
            EXPECT_TRUE(f.rigaSelezionata().startsWith(QStringLiteral("Bianchi Anna")));
        else
            EXPECT_TRUE(f.rigaSelezionata().isEmpty());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(RicercaFattureTest, FindAsYouTypeAndTooltip)
{
    scrivi({fatture::fattura("Bianchi", "Anna", "", "1"), fatture::fattura("ROSSI", "Mario", "", "2"),
            fatture::fattura("Rossini", "Gino", "", "3")});
    frmFindFatt f(w);
    f.show();
    EXPECT_FALSE(f.lblClick->isVisible());
    f.Text1->setText(QStringLiteral("ros"));
    EXPECT_TRUE(f.rigaSelezionata().startsWith(QStringLiteral("ROSSI Mario")));
    EXPECT_TRUE(f.lblClick->isVisible());
    f.Text1->setText(QStringLiteral("rossin"));
    EXPECT_TRUE(f.rigaSelezionata().startsWith(QStringLiteral("Rossini Gino")));
    f.Text1->setText(QStringLiteral("verdi"));
    EXPECT_TRUE(f.rigaSelezionata().isEmpty());
    EXPECT_FALSE(f.lblClick->isVisible());

    // The tooltip: the line under the pointer between blanks; none below the last line.
    QWidget *vp = f.List1->viewport();
    const QRect first = f.List1->visualRect(f.List1->model()->index(0, 0));
    QMouseEvent over(QEvent::MouseMove, first.center(), vp->mapToGlobal(first.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &over);
    EXPECT_EQ(f.List1->toolTip(), QStringLiteral(" ") + f.righe().at(0) + QStringLiteral(" "));
    const QPoint below(first.center().x(), vp->height() - 2);
    QMouseEvent under(QEvent::MouseMove, below, vp->mapToGlobal(below), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &under);
    EXPECT_EQ(f.List1->toolTip(), QString());
}

TEST_F(RicercaFattureTest, RecallWritesEveryFieldAndSaveOverwritesThatRecord)
{
    const invoices::ValoriFattura scelta = valoriDistinti(2);
    QByteArray r2 = invoices::componiRecord(scelta);
    scrivi({invoices::componiRecord(valoriDistinti(1)), r2, invoices::componiRecord(valoriDistinti(3))});
    w->mostraPagina(3);
    ASSERT_FALSE(w->fatturaArchiviata());

    frmFindFatt f(w);
    f.show();
    // Enter or a double click with nothing selected does nothing.
    f.List1_DblClick();
    EXPECT_EQ(f.result(), 0);
    f.selezionaRiga(int(f.righe().indexOf(rigaFattura(Modo::Cognome, r2, 2))));
    ASSERT_FALSE(f.rigaSelezionata().isEmpty());
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();

    EXPECT_EQ(w->valoriModulo(), scelta);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_EQ(paginaMostrata(*w), 1);

    // The editor saves it over record 2; nothing is appended.
    const qint64 size = archiveSize();
    w->txtRife->setText(QStringLiteral("Rivista"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    EXPECT_EQ(archiveSize(), size);
    QFile a(archive);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    a.seek(invoices::kRecordFatturaLength);
    const invoices::ValoriFattura salvati = invoices::leggiRecord(a.read(invoices::kRecordFatturaLength));
    EXPECT_EQ(salvati[Riferimenti - 1], QStringLiteral("Rivista"));
    EXPECT_EQ(salvati[NumeroFattura - 1], scelta[NumeroFattura - 1]);
}

// Enter on the list, as a user reaches it from the find box: with no line
// selected nothing happens (the list and its mode stay); with a line selected
// by the arrows the invoice is recalled as a double click does.
TEST_F(RicercaFattureTest, EnterOnTheListRecallsTheSelectedLine)
{
    QList<QByteArray> records;
    for (int seme = 1; seme <= 3; ++seme)
        records << invoices::componiRecord(valoriDistinti(seme));
    scrivi(records);
    ASSERT_FALSE(w->fatturaArchiviata());

    int n = 0;
    hooks.onModal = [&](QDialog *d) {
        auto *f = qobject_cast<frmFindFatt *>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        // A window over the editor counts as active while the editor is:
        // wait until it has the keyboard itself.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
        const QStringList prima = f->righe();
        f->List1->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), f->List1);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            EXPECT_TRUE(f->rigaSelezionata().isEmpty());
            QTest::keyClick(f->windowHandle(), key);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->lblMemory->text(), QStringLiteral("Cognome"));
            EXPECT_EQ(f->righe(), prima);
            EXPECT_TRUE(f->cmdData->isEnabled());
            EXPECT_TRUE(w->lblPosizione->text().isEmpty());
        }
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        QTest::keyClick(f->windowHandle(), Qt::Key_Down);
        const QString riga = f->rigaSelezionata();
        EXPECT_FALSE(riga.isEmpty());
        for (int i = 0; i < records.size(); ++i)
            if (rigaFattura(Modo::Cognome, records[i], i + 1) == riga)
                n = i + 1;
        QTest::keyClick(f->windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->lblMemory->text(), QStringLiteral("Cognome"));
        return f->result();
    };
    hooks.expectModal(QStringLiteral("frmFindFatt"));
    w->cmdTrova_Click();
    EXPECT_EQ(hooks.modalTitles, std::vector<QString>{QStringLiteral("Trova fattura")});
    ASSERT_GT(n, 0);
    EXPECT_EQ(w->valoriModulo(), valoriDistinti(n));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" %1").arg(n));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(RicercaFattureTest, RecallThatCannotReadLeavesTheEditorAsItWas)
{
    const QByteArray r1 = fatture::fattura("Rossi", "Mario", "", "1");
    scrivi({r1});
    fill(QStringLiteral("99"));
    ASSERT_FALSE(w->fatturaArchiviata());
    const invoices::ValoriFattura prima = w->valoriModulo();

    frmFindFatt f(w);
    f.Text1->setText(QStringLiteral("ros"));
    ASSERT_FALSE(f.rigaSelezionata().isEmpty());

    // The archive changed since the list: no record matches.
    scrivi({fatture::fattura("Rossi", "Mario", "", "2")});
    hooks.answer(platform::Answer::Ok);
    f.List1_DblClick();
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(w->valoriModulo(), prima);
    EXPECT_EQ(w->lblPosizione->text(), QString());

    // The archive cannot be read at all.
    ASSERT_TRUE(QFile::remove(archive));
    ASSERT_TRUE(QDir().mkpath(archive));
    hooks.answer(platform::Answer::Ok);
    f.List1_DblClick();
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[1].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: messaggio di errore"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile aprire il file."));
    EXPECT_EQ(w->valoriModulo(), prima);
    EXPECT_EQ(w->lblPosizione->text(), QString());
}

TEST_F(RicercaFattureTest, EditorSearchButtonOpensTheWindow)
{
    scrivi({fatture::fattura("Rossi", "Mario", "", "1")});
    hooks.onModal = [](QDialog *d) {
        auto *f = qobject_cast<frmFindFatt *>(d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->Text1->setText(QStringLiteral("r"));
            // A double click on the line the typing selected, as a user does.
            const QModelIndexList scelte = f->List1->selectionModel()->selectedIndexes();
            EXPECT_EQ(scelte.size(), 1);
            EXPECT_TRUE(testenv::doppioClicca(f->List1, scelte.value(0)));
        }
        return d->result();
    };
    hooks.expectModal(QStringLiteral("frmFindFatt"));
    EXPECT_TRUE(testenv::clicca(w, "cmdTrova"));
    EXPECT_EQ(hooks.modalTitles, std::vector<QString>{QStringLiteral("Trova fattura")});
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
}

class StampaElencoTest : public RicercaFattureTest {
protected:
    QTemporaryDir out;
    QString pdf() const { return out.filePath(QStringLiteral("elenco.pdf")); }
    void SetUp() override
    {
        RicercaFattureTest::SetUp();
        platform::setPrintToPdfFile(pdf());
    }
    void TearDown() override
    {
        platform::setPrintToPdfFile(QString());
        RicercaFattureTest::TearDown();
    }
    static QString pdfInfo(const QString &path)
    {
        QProcess p;
        testenv::avvia(p, QStringLiteral("pdfinfo"), {path});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(StampaElencoTest, NumberListPrintsLandscapeOverPages)
{
    QList<QByteArray> records;
    for (int i = 1; i <= 40; ++i)
        records << fatture::fattura("Rossi", "Mario", "", QByteArray::number(41 - i).constData());
    scrivi(records);
    frmFindFatt f(w);
    EXPECT_TRUE(testenv::clicca(&f, "cmdCliente"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "picStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Stampa riepilogo fatture"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Premere OK per dare inizio alla stampa."));

    const QString info = pdfInfo(pdf());
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << info.toStdString();
    const QStringList pages = info.split(QLatin1Char('\n')).filter(QStringLiteral("Pages:"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GE(pages[0].section(QLatin1Char(':'), 1).trimmed().toInt(), 2);

    const QString text = testenv::pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo fatture anno solare 2014")));
    // The lines in the numeric order of the screen.
    qsizetype at = 0;
    for (int n = 1; n <= 40; ++n) {
        const QString start = QStringLiteral("\n") + QString::number(n) + QStringLiteral("   -   Fatt. del");
        const QRegularExpression re(QStringLiteral("\\n\\s*") + QString::number(n) +
                                    QStringLiteral("\\s+-\\s+Fatt\\. del"));
        const qsizetype p = text.indexOf(re, at);
        ASSERT_GE(p, at) << n;
        at = p + 1;
    }
    const qsizetype totale = text.indexOf(QStringLiteral("Totale fatture: 40"));
    EXPECT_GT(totale, at);
    EXPECT_GT(text.indexOf(QStringLiteral("Scheda stampata in data ")), totale);
}

TEST_F(StampaElencoTest, EmptyListCancelAndFailure)
{
    frmFindFatt f(w);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "picStampa"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: stampa non applicabile"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("La lista non contiene alcuna voce."));
    EXPECT_FALSE(QFile::exists(pdf()));

    scrivi({fatture::fattura("Rossi", "Mario", "", "1")});
    EXPECT_TRUE(testenv::clicca(&f, "cmdTotale"));
    hooks.answer(platform::Answer::Cancel);
    EXPECT_TRUE(testenv::clicca(&f, "picStampa"));
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_FALSE(QFile::exists(pdf()));

    // A printer that cannot print: the job is dropped and the failure shown.
    platform::setPrintToPdfFile(out.filePath(QStringLiteral("no/such/folder/elenco.pdf")));
    hooks.answer(platform::Answer::Ok);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&f, "picStampa"));
    ASSERT_EQ(hooks.messages.size(), 4u);
    EXPECT_EQ(hooks.messages[3].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Attenzione: stampa non riuscita"));
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + out.filePath(QStringLiteral("no/such/folder/elenco.pdf")) +
                                    QStringLiteral("\r\n\r\nLa cartella non esiste."));
    EXPECT_TRUE(f.isVisible() || !f.result());
}

// The surname list, read while the window is built, is the list made at once
// for the same mode, line for line (each line ends with its record); a window
// closed or destroyed right after it is made leaves nothing running, and the
// next one lists the same again.
TEST_F(RicercaFattureTest, OpeningListIsTheListMadeAtOnce)
{
    const char *const cognomi[] = {"Rossi", "bianchi", "", "Nicolò", "VERDI", "rossi"};
    QList<QByteArray> records;
    for (int i = 0; i < 2500; ++i) // more than one run's bytes
        records.append(fatture::fattura(cognomi[i % 6], i % 4 ? "Mario" : "", "",
                                        QByteArray::number(i % 900 + 1).constData()));
    scrivi(records);
    const QStringList attese = elencoFatture(archive, Modo::Cognome).righe.testi();
    ASSERT_EQ(attese.size(), 2500 - 417); // every sixth surname blank
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<frmFindFatt>(w);
        EXPECT_EQ(f->righe(), attese) << i;
        if (i == 1) {
            f->show();
            f->close();
        }
    }
    frmFindFatt f(w);
    ASSERT_NO_FATAL_FAILURE(mostra(f));
    EXPECT_EQ(f.righe(), attese);
    // Another list, then the surname list again from a built window's list:
    // the lines of a button's list are the lines of the list made at once.
    EXPECT_TRUE(testenv::clicca(&f, "cmdCliente"));
    EXPECT_EQ(f.righe(), elencoFatture(archive, Modo::Numero).righe.testi());
    EXPECT_TRUE(testenv::clicca(&f, "cmdTotale"));
    EXPECT_EQ(f.righe(), elencoFatture(archive, Modo::Nome).righe.testi());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}
