/*
 * Runs the invoice editor against real archive files and checks how it saves, browses and numbers
 * invoices. The tests prepare records with writeArchive, take some away behind the editor's back
 * with keepFirst, and work the editor through its buttons or click handlers. The outcome is then
 * read from the boxes, the recorded messages and the file. Answers to expected messages must be
 * queued before the click that raises them. File sizes are multiples of 3708 bytes, one record,
 * which tells an append from a rewrite. Field and record numbers start at 1, while the values are
 * indexed from 0.
 */
#include "invoices/EditorFixture.h"

#include "invoices/core/ArchivioAnnuale.h"
#include "platform/Forms.h"
#include "platform/core/Profile.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <algorithm>

using namespace invoices;

namespace {

// Writes records 1 to the given count, each with its own number as the invoice number. Records
// already there are rewritten and further ones appended, so it can be called again on an existing
// archive. A failed ASSERT leaves only this helper, not the test calling it.
void writeArchive(const QString &path, int records)
{
    ArchivioAnnuale a(path);
    ASSERT_TRUE(a.open());
    for (int n = 1; n <= records; ++n) {
        ValoriFattura v = valoriVuoti();
        v[campo::NumeroFattura - 1] = QString::number(n);
        v[campo::CognomeCliente - 1] = QStringLiteral("Cliente %1").arg(n);
        v[campo::NomeDitta - 1] = QStringLiteral("Venditore %1").arg(n);
        v[campo::PercentualeRitenuta - 1] = QStringLiteral("20");
        // Four decimals, more than the editor's totals use, so that a text reformatted on loading
        // would be noticed.
        v[campo::riga(campo::ImportoRiga, 1) - 1] = QStringLiteral("12,3456");
        v[campo::riga(campo::AliquotaIva, 1) - 1] = QStringLiteral("22");
        v[campo::TotaleFattura - 1] = QStringLiteral("%1,00").arg(n * 100);
        ASSERT_TRUE(a.scrivi(n, v));
    }
}

// Deletes the records past the first `left`, as another window does while
// the editor shows one of them.
void keepFirst(const QString &path, qint64 left)
{
    ArchivioAnnuale a(path);
    ASSERT_TRUE(a.openReadOnly());
    const qint64 count = a.count();
    a.close();
    // Goes from the last record down, so that a removal never shifts the numbers of the records
    // still to be removed. With 7 records and 5 to keep, it removes 7 and then 6.
    for (qint64 n = count; n > left; --n)
        ASSERT_EQ(a.remove(n), storage::Outcome::Done) << n;
}

ValoriFattura readRecord(const QString &path, int n)
{
    ArchivioAnnuale a(path);
    ValoriFattura v;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. After a
    // failure the caller still gets the values, so look at the first message in the output.
    EXPECT_TRUE(a.open());
    EXPECT_TRUE(a.read(n, &v));
    return v;
}

class SaveTest : public EditorTest {};

TEST_F(SaveTest, FirstSaveAppendsThenTheSameInvoiceIsRewritten)
{
    fill();
    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click();
    // One record of 3708 bytes: the first save has created the archive and appended to it.
    EXPECT_EQ(archiveSize(), 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 1"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Salvataggio terminato"));
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("La fattura n. 12 del 05/03/2014 è stata inserita in archivio."));

    // The blanks around the name test two things: the record gets the trimmed text, while the box
    // keeps what was typed.
    w->txtCognomeCliente->setText(QStringLiteral("  Verdi  "));
    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click();
    // The size is unchanged, so the second save replaced record 1. The editor took its position
    // from the first save without being reloaded.
    EXPECT_EQ(archiveSize(), 3708);
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[1].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.messages[1].text,
              QStringLiteral("Le modifiche apportate alla fattura n. 12 del 05/03/2014 sono state "
                             "inserite in archivio."));
    const ValoriFattura v = readRecord(archive, 1);
    EXPECT_EQ(v[campo::CognomeCliente - 1], QStringLiteral("Verdi"));
    EXPECT_EQ(v[campo::riga(campo::ImportoRiga, 1) - 1], QStringLiteral("100,00"));
    EXPECT_EQ(v[campo::PercentualeRitenuta - 1], QStringLiteral("20"));
    // The invoice from fill() has 100,00 taxable and 22,00 tax, 122,00 in all. Withholding 20% of
    // 100,00 takes off 20,00 and leaves 102,00.
    EXPECT_EQ(v[campo::TotalePagato - 1], QStringLiteral("102,00"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("  Verdi  ")); // not reformatted

    // A second new invoice with the same number is kept as well.
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdNuovo")));
    // The number is 12 again, yet the file grows to two records: what decides between append and
    // rewrite is the record shown, not the invoice number.
    fill();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, QStringLiteral("cmdSalva")));
    EXPECT_EQ(archiveSize(), 2 * 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
}

TEST_F(SaveTest, PressingSaveLeavesTheBoxBeingEditedFirst)
{
    fill();
    w->txtAnno->clear();
    w->txtGiorno->setEditText(QString());
    w->txtGiorno->setFocus();
    QTest::keyClicks(w->txtGiorno, QStringLiteral("5"));
    hooks.answer(platform::Answer::Ok);
    // A real mouse click and not cmdSalva_Click(), because the focus has to leave the box for its
    // text to be completed: "5" becomes "05" here, and "14" becomes "2014" below.
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    w->txtAnno->setFocus();
    QTest::keyClicks(w->txtAnno, QStringLiteral("14"));
    hooks.answer(platform::Answer::Ok);
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(hooks.messages.size(), 2u);
    // The complaint is about the year, so the day typed just before the click was already
    // accepted.
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Si prega di indicare l'anno relativo alla data di emissione della fattura."));
    EXPECT_EQ(hooks.messages[1].text,
              QStringLiteral("La fattura n. 12 del 05/03/2014 è stata inserita in archivio."));
    const ValoriFattura v = readRecord(archive, 1);
    EXPECT_EQ(v[campo::Giorno - 1], QStringLiteral("05"));
    EXPECT_EQ(v[campo::Anno - 1], QStringLiteral("2014"));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(w->cmdSalva)); // stays on the button
}

TEST_F(SaveTest, ChecksRefuseInOrderAndWriteNothing)
{
    const QString noSave = QStringLiteral("Salvataggio non applicabile");
    struct Case {
        std::function<void(frmFattura *)> spoil;
        QString title, text;
        std::function<QWidget *(frmFattura *)> focus;
    };
    // The order matters: the first case spoils both the number and the day and expects the message
    // about the number, which is checked first. Missing totals send the focus to the Calcola
    // button, as the user cannot type them.
    const Case cases[] = {
        {[](frmFattura *f) { f->txtNumFatt->setText(QStringLiteral("   ")); f->txtGiorno->setEditText(QString()); },
         noSave, QStringLiteral("Si prega di indicare il numero della fattura."),
         [](frmFattura *f) { return f->txtNumFatt; }},
        {[](frmFattura *f) { f->txtGiorno->setEditText(QStringLiteral(" ")); }, noSave,
         QStringLiteral("Si prega di indicare il giorno relativo alla data di emissione della fattura."),
         [](frmFattura *f) { return f->txtGiorno; }},
        {[](frmFattura *f) { f->txtMese->setEditText(QString()); }, noSave,
         QStringLiteral("Si prega di indicare il mese relativo alla data di emissione della fattura."),
         [](frmFattura *f) { return f->txtMese; }},
        {[](frmFattura *f) { f->txtAnno->clear(); }, noSave,
         QStringLiteral("Si prega di indicare l'anno relativo alla data di emissione della fattura."),
         [](frmFattura *f) { return f->txtAnno; }},
        {[](frmFattura *f) { f->txtCognomeCliente->setText(QStringLiteral("  ")); }, noSave,
         QStringLiteral("Si prega di indicare il cognome, il nome o la ditta del destinatario."),
         [](frmFattura *f) { return f->txtCognomeCliente; }},
        {[](frmFattura *f) { f->lblTotFattura->clear(); }, QStringLiteral("Totale fattura non valido"),
         QStringLiteral("L'importo totale della fattura non può essere uguale a zero."),
         [](frmFattura *f) { return f->cmdCalcola; }},
        {[](frmFattura *f) { f->lblTotRA->clear(); }, QStringLiteral("Ritenuta d'acconto non valida"),
         QStringLiteral("L'importo della ritenuta d'acconto non è stato calcolato: premere il "
                        "pulsante Calcola."),
         [](frmFattura *f) { return f->cmdCalcola; }},
        {[](frmFattura *f) { f->lblTotPagato->setText(QStringLiteral(" ")); },
         QStringLiteral("Totale pagato non valido"),
         QStringLiteral("Il totale da pagare non è stato calcolato: premere il pulsante Calcola."),
         [](frmFattura *f) { return f->cmdCalcola; }},
    };
    for (const Case &c : cases) {
        // Filling again repairs what the previous case spoiled, so that a refusal comes from the
        // current case alone.
        fill();
        c.spoil(w);
        // The focus starts on a box that no case expects, so finding it on the right one proves
        // that the refusal moved it.
        w->txtBanca->setFocus();
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        w->cmdSalva_Click();
        ASSERT_EQ(hooks.messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Exclamation);
        EXPECT_EQ(hooks.messages[0].title, c.title);
        EXPECT_EQ(hooks.messages[0].text, c.text);
        EXPECT_EQ(QApplication::focusWidget(), c.focus(w)) << c.text.toStdString();
        // A size of -1, not 0: the refused save has not even created the file.
        EXPECT_EQ(archiveSize(), -1);
        EXPECT_EQ(w->lblPosizione->text(), QString());
    }
    // Any one of surname, first name or company is a recipient.
    for (QLineEdit *only : {w->txtCognomeCliente, w->txtNomeCliente, w->txtDittaCliente}) {
        // Starts each round as a new invoice, otherwise the second and third saves would rewrite
        // the record just stored and report a change instead.
        showInvoice(0);
        fill();
        w->txtCognomeCliente->clear();
        only->setText(QStringLiteral("X"));
        hooks.messages.clear();
        hooks.answer(platform::Answer::Ok);
        w->cmdSalva_Click();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Salvataggio terminato"));
    }
}

TEST_F(SaveTest, RecordNumberOutsideTheArchiveKeepsWhatTheUserWrote)
{
    writeArchive(archive, 5);
    showInvoice(5);
    // Record 5 disappears while the editor shows it, so the save has no record left to rewrite.
    keepFirst(archive, 4);
    fill(QStringLiteral("77"));
    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Impossibile salvare le modifiche."));
    EXPECT_EQ(archiveSize(), 4 * 3708);
    // The failed save turns the texts into a new invoice: the position is emptied but the boxes
    // stay. This is why the second save below appends them as record 5 and does not fail again.
    EXPECT_EQ(w->lblPosizione->text(), QString());
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("77"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(w->lblTotFattura->text(), QStringLiteral("122,00"));

    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click(); // now a new invoice: appended
    EXPECT_EQ(archiveSize(), 5 * 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 5"));
    EXPECT_EQ(readRecord(archive, 5)[campo::NumeroFattura - 1], QStringLiteral("77"));
}

TEST_F(SaveTest, IncompleteTailIsSetAsideOnlyWithConsent)
{
    writeArchive(archive, 1);
    // Shorter than a record, so the file has 3708 + 1292 = 5000 bytes: one whole record and a
    // remainder.
    const QByteArray tail(1292, 'x');
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(tail);
    }
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // Refused: nothing is written, and the message names the damage.
    const std::pair<qint64, QString> shown[] = {{0, QString()}, {1, QStringLiteral(" 1")}};
    // Refusing is tried both for a new invoice and for stored record 1. Rewriting record 1 would
    // not touch the tail, but the question is asked all the same.
    for (const auto &[n, pos] : shown) {
        showInvoice(n);
        fill();
        hooks.messages.clear();
        hooks.answer(platform::Answer::No);
        w->cmdSalva_Click();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Archivio incompleto"));
        EXPECT_TRUE(hooks.messages[0].text.contains(QStringLiteral("salvataggio interrotto")));
        EXPECT_TRUE(hooks.messages[0].text.contains(QStringLiteral("(1292 byte)")));
        // This word belongs to the general failure text, which would send the user looking at file
        // protection when the cause is the damaged tail.
        EXPECT_FALSE(hooks.messages[0].text.contains(QStringLiteral("attributi")));
        EXPECT_EQ(archiveSize(), before.size());
        EXPECT_EQ(w->lblPosizione->text(), pos);
    }

    // Agreed: the tail is kept beside the archive, the whole record untouched,
    // and the save goes on.
    showInvoice(0);
    fill();
    hooks.messages.clear();
    // Two answers in the order of the boxes: Yes to setting the tail aside, then Ok to the message
    // that the save is done.
    hooks.answer(platform::Answer::Yes);
    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click();
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[1].title, QStringLiteral("Salvataggio terminato"));
    // Two whole records and nothing more: the new one starts at byte 3708, where the tail used to
    // begin, so the records stay aligned.
    EXPECT_EQ(archiveSize(), 2 * 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(3708), before.left(3708));
    f.close();
    QFile kept(archive + QStringLiteral(".incompleto"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), tail);
}

TEST_F(SaveTest, UnreachableArchiveIsNeverWritten)
{
    const QString elsewhere = folder.file(QStringLiteral("manca/2014.iva"));
    fill();
    // The archive is changed after filling. The texts must survive this, or one of the checks on
    // empty boxes would refuse the save before the file was tried.
    w->apriArchivio(elsewhere);
    ASSERT_FALSE(w->fatturaArchiviata());
    hooks.answer(platform::Answer::Ok);
    w->cmdSalva_Click();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Il Sistema non permette di salvare i dati.\n\nAccertarsi che il file di "
                             "archivio relativo all'anno solare selezionato sia presente nella directory "
                             "del programma e che non abbia attributi di protezione."));
    // The failed save must not leave an archive behind, nor create the missing folder for it.
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_EQ(w->lblPosizione->text(), QString());
}

class BrowseTest : public EditorTest {};

TEST_F(BrowseTest, ButtonsClampToTheArchiveWithoutWrapping)
{
    writeArchive(archive, 5);
    // The values index the array of button names in the loop below, so the two must keep the same
    // order.
    enum Button { First, Previous, Next, Last };
    struct Case {
        int shown; // 0: a new invoice; past 5: a record deleted since it was shown
        Button button;
        int expected;
    };
    // A new invoice goes to record 1 on both Next and Previous. From the deleted record 7,
    // Previous gives 5 and not 6, because the result is held within the five records that remain.
    const Case cases[] = {{0, Next, 1}, {0, Previous, 1}, {0, First, 1},    {0, Last, 5},
                          {5, Next, 5}, {1, Previous, 1}, {3, Next, 4},     {3, Previous, 2},
                          {7, Next, 5}, {7, Previous, 5}, {4, First, 1},    {2, Last, 5}};
    for (const Case &c : cases) {
        // For the case starting at 7 the archive must first have seven records, so that the editor
        // can show the last. It is cut back to five once the editor stands there.
        writeArchive(archive, std::max(c.shown, 5));
        w->cmdNuovo_Click();
        if (c.shown != 0)
            showInvoice(c.shown);
        keepFirst(archive, 5);
        // Browsing replaces an unsaved change without asking: the stored name must come back, and
        // no message may have appeared by the end of the test.
        w->txtCognomeCliente->setText(QStringLiteral("modifica non salvata"));
        // The editor is left on page 3 so that the check below can see the button bring it back to
        // page 1.
        w->mostraPagina(3);
        const char *const names[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
        EXPECT_TRUE(testenv::clicca(w, QString::fromLatin1(names[c.button])));
        const QString what = QStringLiteral("%1 -> %2").arg(c.shown).arg(c.expected);
        EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" %1").arg(c.expected)) << what.toStdString();
        EXPECT_EQ(w->txtNumFatt->text(), QString::number(c.expected)) << what.toStdString();
        EXPECT_EQ(w->txtCognomeCliente->text(), QStringLiteral("Cliente %1").arg(c.expected));
        EXPECT_EQ(paginaMostrata(*w), 1);
    }
    // Stored texts come back as they are; fields stored blank come back empty.
    EXPECT_EQ(w->txtTot[1]->text(), QStringLiteral("12,3456"));
    // The last case ended on record 5, so the checks from here on read that record.
    EXPECT_EQ(w->txtIva[1]->currentText(), QStringLiteral("22"));
    EXPECT_EQ(w->txtPercRA->currentText(), QStringLiteral("20"));
    EXPECT_EQ(w->txtNomeDitta->text(), QStringLiteral("Venditore 5"));
    EXPECT_EQ(w->lblTotImponibile->text(), QString());
    EXPECT_EQ(w->lblIvaDitta->text(), QStringLiteral("Partita IVA"));
    EXPECT_EQ(w->lblIvaCliente->text(), QStringLiteral("Partita IVA"));
    // Passing through the loaded rate and percentage boxes is no change.
    w->lblTotFattura->setText(QStringLiteral("500,00"));
    // Amounts that do not match the loaded lines. If leaving one of the boxes below recalculated
    // or cleared the totals, these texts would change.
    w->lblTotRA->setText(QStringLiteral("20,00"));
    for (QWidget *box : {static_cast<QWidget *>(w->txtIva[1]), static_cast<QWidget *>(w->txtPercRA),
                         static_cast<QWidget *>(w->txtNomeDitta)})
        box->setFocus();
    EXPECT_EQ(w->lblTotFattura->text(), QStringLiteral("500,00"));
    EXPECT_EQ(w->lblTotRA->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(hooks.messages.empty());
}

// The editor itself knows which stored invoice it shows: the caption only
// shows it. A new invoice saved as record 4 is browsed from there, and a save
// or a button acts on the record shown whatever the caption says.
TEST_F(BrowseTest, TheRecordShownIsTheEditorsOwnNotItsCaption)
{
    writeArchive(archive, 3);
    EXPECT_FALSE(w->fatturaArchiviata());
    EXPECT_EQ(w->recordMostrato(), 0);
    // The invoice number 40 differs from the record number 4 it is stored under, so the checks
    // below can tell the two apart.
    fill(QStringLiteral("40"));
    hooks.answer(platform::Answer::Ok);
    ASSERT_TRUE(testenv::clicca(w->cmdSalva));
    ASSERT_EQ(archiveSize(), 4 * 3708);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 4"));
    EXPECT_TRUE(w->fatturaArchiviata());
    EXPECT_EQ(w->recordMostrato(), 4);

    struct Step {
        platform::PictureButton *button;
        int shown;
    };
    // The steps form one walk, each starting where the one before ended: from 4 back to 3, forward
    // to 4, down to 1, then to the end, where the last Next stays at 4.
    const Step steps[] = {{w->cmdIndietro, 3}, {w->cmdAvanti, 4}, {w->cmdIndietro, 3},
                          {w->cmdIndietro, 2}, {w->cmdPrimo, 1},  {w->cmdAvanti, 2},
                          {w->cmdUltimo, 4},   {w->cmdAvanti, 4}};
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.button->objectName().toStdString() << " -> " << s.shown);
        ASSERT_TRUE(testenv::clicca(s.button));
        EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" %1").arg(s.shown));
        EXPECT_EQ(w->txtNumFatt->text(), s.shown == 4 ? QStringLiteral("40") : QString::number(s.shown));
        EXPECT_TRUE(w->fatturaArchiviata());
        EXPECT_EQ(w->recordMostrato(), s.shown);
    }

    // Another text in the caption moves nothing: previous goes from record 4.
    w->lblPosizione->setText(QStringLiteral(" 1"));
    // Going by the caption, Previous would stay at record 1. The expected 3 can only come from the
    // editor's own record 4.
    ASSERT_TRUE(testenv::clicca(w->cmdIndietro));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 3"));
    EXPECT_EQ(w->recordMostrato(), 3);
    // An empty caption: the save still rewrites record 3, appending nothing.
    w->lblPosizione->clear();
    EXPECT_TRUE(w->fatturaArchiviata());
    fill(QStringLiteral("3"));
    w->txtRife->setText(QStringLiteral("ordine 3"));
    hooks.answer(platform::Answer::Ok);
    ASSERT_TRUE(testenv::clicca(w->cmdSalva));
    // The first message is from saving number 40; the browsing in between has added none.
    ASSERT_EQ(hooks.messages.size(), 2u);
    EXPECT_EQ(hooks.messages[1].text, QStringLiteral("Le modifiche apportate alla fattura n. 3 del 05/03/2014 "
                                                     "sono state inserite in archivio."));
    // Still four records. Had the empty caption been taken for a new invoice, a fifth would have
    // been appended.
    EXPECT_EQ(archiveSize(), 4 * 3708);
    EXPECT_EQ(readRecord(archive, 3)[campo::Riferimenti - 1], QStringLiteral("ordine 3"));
    EXPECT_EQ(w->recordMostrato(), 3);
}

TEST_F(BrowseTest, EmptyOrUnreachableArchiveFallsBackToANewInvoice)
{
    // Missing file (removed while the editor shows its record 3): a new
    // invoice numbered 1; browsing creates nothing.
    writeArchive(archive, 3);
    showInvoice(3);
    fill();
    ASSERT_TRUE(QFile::remove(archive));
    w->mostraPagina(4);
    w->cmdUltimo_Click();
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_EQ(w->lblPosizione->text(), QString());
    // A missing archive counts as empty, so numbering starts again at 1, and the boxes filled
    // before are cleared.
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCognomeCliente->text(), QString());
    EXPECT_EQ(paginaMostrata(*w), 1);

    // A folder that does not exist (removed while the editor shows record 2
    // of the archive in it): nothing is created.
    const QString elsewhere = folder.file(QStringLiteral("manca/2014.iva"));
    const QString manca = QFileInfo(elsewhere).absolutePath();
    w->apriArchivio(elsewhere);
    // All four browsing buttons are called through pointers to their handlers, since each must
    // fall back in the same way.
    for (auto click : {&frmFattura::cmdPrimo_Click, &frmFattura::cmdIndietro_Click,
                       &frmFattura::cmdAvanti_Click, &frmFattura::cmdUltimo_Click}) {
        // The folder is made again in each round so that the editor can really show record 2, and
        // is removed just before the click. It is therefore gone after the last round as well.
        ASSERT_TRUE(QDir().mkpath(manca));
        writeArchive(elsewhere, 2);
        showInvoice(2);
        fill();
        ASSERT_TRUE(QDir(manca).removeRecursively());
        (w.data()->*click)();
        EXPECT_EQ(w->lblPosizione->text(), QString());
        EXPECT_EQ(w->txtCognomeCliente->text(), QString());
        EXPECT_EQ(w->txtNomeDitta->text(), QStringLiteral("Studio Bianchi")); // seller kept
    }
    EXPECT_FALSE(QFile::exists(elsewhere));

    // A damaged tail is never shown: the last button shows the last whole record.
    w->apriArchivio(archive);
    // The archive was deleted at the start of the test, so this makes a new one with two records.
    // The 3000 bytes added next are less than a record and must not count as a third.
    writeArchive(archive, 2);
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(3000, 'x'));
    }
    w->cmdUltimo_Click();
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(BrowseTest, StoredValuesBeyondTheTypingLimitsAreShownAsStored)
{
    writeArchive(archive, 1);
    {
        ArchivioAnnuale a(archive);
        ValoriFattura v;
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(a.read(1, &v));
        // Put straight into the record, past the checks made while typing, to get a value that the
        // box itself would refuse.
        v[campo::riga(campo::PrezzoUnitario, 2) - 1] = QStringLiteral("-6000000");
        ASSERT_TRUE(a.scrivi(1, v));
    }
    w->cmdUltimo_Click();
    EXPECT_EQ(w->txtUnit[2]->text(), QStringLiteral("-6000000"));
    EXPECT_TRUE(hooks.messages.empty());
    // Typed or pasted, the same value is refused.
    w->txtUnit[3]->setFocus();
    // The selection makes the paste replace whatever the box holds. The refused value leaves the
    // box empty and gives one message, whereas loading it gave none.
    w->txtUnit[3]->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("-6000000"));
    hooks.answer(platform::Answer::Ok);
    w->txtUnit[3]->paste();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(w->txtUnit[3]->text(), QString());
}

class NewInvoiceTest : public EditorTest {};

TEST_F(NewInvoiceTest, NumberFollowsCountAndStartNumber)
{
    struct Case {
        int records;
        const char *key; // nullptr: no key
        const char *expected;
    };
    // The number is the count of records plus the start number: 0 + 25 = 25 and 3 + 25 = 28. A
    // start that is absent, empty, zero or not a number counts as 1, giving 3 + 1 = 4. With -5 the
    // sum is below zero and the box stays empty.
    const Case cases[] = {{0, nullptr, "1"}, {0, "25", "25"}, {3, "25", "28"}, {3, "1", "4"},
                          {3, "0", "4"},     {3, "", "4"},    {3, "abc", "4"}, {3, nullptr, "4"},
                          {3, "-5", ""}};
    const QString ini = platform::settingsPath();
    for (const Case &c : cases) {
        // Both files go before each case, so that neither the records nor the key of the previous
        // one enter the sum.
        QFile::remove(archive);
        QFile::remove(ini);
        writeArchive(archive, c.records);
        if (c.key) {
            ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Numerazione Automatica"),
                                                     QStringLiteral("Numero Prima Fattura Differita"),
                                                     QString::fromLatin1(c.key)));
        }
        // A text that no case expects, so a box left untouched would be noticed, above all where
        // an empty result is expected.
        w->txtNumFatt->setText(QStringLiteral("vecchio"));
        w->cmdNuovo_Click();
        EXPECT_EQ(w->txtNumFatt->text(), QString::fromLatin1(c.expected))
            << c.records << " " << (c.key ? c.key : "(none)");
        // Nothing was saved in between, so the count is the same; the number is worked out afresh
        // and not counted up.
        w->cmdNuovo_Click(); // pressed twice: the same number
        EXPECT_EQ(w->txtNumFatt->text(), QString::fromLatin1(c.expected));
    }
    // One and a half records: one whole record, as browsing shows.
    QFile::remove(ini);
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 5562 bytes are 3708 and half as much again. Only the whole record counts, hence number 2
        // below, this time asked for through cmdCancella.
        f.write(QByteArray(5562, ' '));
    }
    w->cmdCancella_Click();
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("2"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(NewInvoiceTest, AfterADeletionTheNumberIsNoneAlreadyStored)
{
    writeArchive(archive, 3);
    {
        ArchivioAnnuale a(archive);
        // Leaves two records, numbered 1 and 3. Count plus one would give 3, which is taken, so
        // the expected number is 4.
        ASSERT_EQ(a.remove(2), storage::Outcome::Done);
    }
    w->cmdNuovo_Click();
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("4"));
    w->cmdCancella_Click();
    EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("4"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(NewInvoiceTest, NuovoKeepsSellerAndWithholdingCancellaEmptiesThem)
{
    const QDate today = QDate::currentDate();
    writeArchive(archive, 3);
    // One pass for each button: false presses cmdNuovo and true cmdCancella. They differ only in
    // the seller's boxes, the withholding percentage and the focus.
    for (bool tutto : {false, true}) {
        showInvoice(3);
        fill();
        w->txtProvDitta->setEditText(QStringLiteral("MI"));
        w->txtRife->setText(QStringLiteral("ordine 4"));
        w->txtPaga->setEditText(QStringLiteral("Bonifico"));
        // The last line, so that a clearing loop which stops short of 20 is noticed.
        w->txtSconto[20]->setText(QStringLiteral("5"));
        w->lblTot02B->setText(QStringLiteral("1,00"));
        w->txtGiorno->setEditText(QStringLiteral("31"));
        w->mostraPagina(3);
        EXPECT_TRUE(testenv::clicca(w, tutto ? QStringLiteral("cmdCancella") : QStringLiteral("cmdNuovo")));
        EXPECT_EQ(w->lblPosizione->text(), QString());
        EXPECT_EQ(w->txtNomeDitta->text(), tutto ? QString() : QStringLiteral("Studio Bianchi"));
        EXPECT_EQ(w->txtProvDitta->currentText(), tutto ? QString() : QStringLiteral("MI"));
        EXPECT_EQ(w->txtPercRA->currentText(), tutto ? QString() : QStringLiteral("20"));
        EXPECT_EQ(w->txtCognomeCliente->text(), QString());
        EXPECT_EQ(w->txtRife->text(), QString());
        EXPECT_EQ(w->txtPaga->currentText(), QString());
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(w->txtQuanto[i]->text(), QString());
            EXPECT_EQ(w->txtSconto[i]->text(), QString());
            EXPECT_EQ(w->txtTot[i]->text(), QString());
            EXPECT_EQ(w->txtIva[i]->currentText(), QString());
        }
        for (QLabel *l : {w->lblTot20, w->lblTot20B, w->lblTot02B, w->lblTotImponibile, w->lblTotIva,
                          w->lblTotFattura, w->lblTotRA, w->lblTotPagato})
            EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
        EXPECT_EQ(w->txtGiorno->currentText(), today.toString(QStringLiteral("dd")));
        EXPECT_EQ(w->txtMese->currentText(), today.toString(QStringLiteral("MM")));
        EXPECT_EQ(w->txtAnno->text(), today.toString(QStringLiteral("yyyy")));
        EXPECT_EQ(w->txtNumFatt->text(), QStringLiteral("4"));
        EXPECT_EQ(paginaMostrata(*w), 1);
        // The focus goes to the first box to be filled in: the client's surname when the seller is
        // kept, and the seller's name when that was emptied too.
        EXPECT_EQ(QApplication::focusWidget(),
                  tutto ? static_cast<QWidget *>(w->txtNomeDitta) : w->txtCognomeCliente);
    }
    EXPECT_TRUE(hooks.messages.empty());
}

} // namespace
