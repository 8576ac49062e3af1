#include "invoices/EditorFixture.h"
#include "platform/Shell.h"
#include "queries/EsportaFatture.h"
#include "queries/FattureFixture.h"
#include "queries/frmToExcel01.h"
#include "storage/SafeWrite.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

using namespace queries;
using namespace invoices::campo;

namespace {

QByteArray unzipped(const QString &zip, const QString &member)
{
    QProcess p;
    testenv::avvia(p, QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    testenv::attendiFine(p);
    return p.readAllStandardOutput();
}

struct CellaLetta {
    bool numero = false;
    bool grassetto = false;
    QString valore;
};

// The cells of the first sheet by reference ("A1"), strings resolved.
QMap<QString, CellaLetta> foglio(const QString &xlsx)
{
    QStringList condivise;
    QXmlStreamReader s(unzipped(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString corrente;
    bool inSi = false;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == QLatin1String("si")) {
            inSi = true;
            corrente.clear();
        } else if (s.isStartElement() && s.name() == QLatin1String("t") && inSi) {
            corrente += s.readElementText();
        } else if (s.isEndElement() && s.name() == QLatin1String("si")) {
            inSi = false;
            condivise << corrente;
        }
    }
    // Which cell styles are bold.
    QList<bool> grassetti;
    {
        QXmlStreamReader st(unzipped(xlsx, QStringLiteral("xl/styles.xml")));
        QList<bool> fontBold;
        bool inFonts = false, inXfs = false;
        while (!st.atEnd()) {
            st.readNext();
            if (st.isStartElement() && st.name() == QLatin1String("fonts"))
                inFonts = true;
            else if (st.isEndElement() && st.name() == QLatin1String("fonts"))
                inFonts = false;
            else if (inFonts && st.isStartElement() && st.name() == QLatin1String("font"))
                fontBold << false;
            else if (inFonts && st.isStartElement() && st.name() == QLatin1String("b"))
                fontBold.last() = true;
            else if (st.isStartElement() && st.name() == QLatin1String("cellXfs"))
                inXfs = true;
            else if (st.isEndElement() && st.name() == QLatin1String("cellXfs"))
                inXfs = false;
            else if (inXfs && st.isStartElement() && st.name() == QLatin1String("xf"))
                grassetti << fontBold.value(st.attributes().value(QLatin1String("fontId")).toInt());
        }
    }
    QMap<QString, CellaLetta> out;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QLatin1String("c"))
            continue;
        const QString ref = x.attributes().value(QLatin1String("r")).toString();
        const QString tipo = x.attributes().value(QLatin1String("t")).toString();
        CellaLetta c;
        c.grassetto = grassetti.value(x.attributes().value(QLatin1String("s")).toInt());
        while (!(x.isEndElement() && x.name() == QLatin1String("c")) && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                c.numero = tipo.isEmpty() || tipo == QLatin1String("n");
                c.valore = tipo == QLatin1String("s") ? condivise.value(v.toInt()) : v;
            } else if (x.isStartElement() && x.name() == QLatin1String("t") &&
                       tipo == QLatin1String("inlineStr")) {
                // A text kept in its cell rather than in the shared strings.
                c.valore += x.readElementText();
            }
        }
        out.insert(ref, c);
    }
    return out;
}

QString colonna(int c) { return QString(QChar(QLatin1Char('A').unicode() + c)); }

} // namespace

class EsportaTest : public EditorTest {
protected:
    QTemporaryDir desk;
    QString spreadsheetTypes;

    void SetUp() override
    {
        EditorTest::SetUp();
        // A desktop that has a program for .xlsx files unless told otherwise.
        spreadsheetTypes = desk.filePath(QStringLiteral("types"));
        setSpreadsheetProgram(true);
        QFile q(desk.filePath(QStringLiteral("query")));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(("#!/bin/sh\ngrep -qxF \"$3\" '" + spreadsheetTypes + "' && echo calc.desktop\nexit 0\n").toUtf8());
        q.close();
        q.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setDesktopCommandsForTesting(desk.filePath(QStringLiteral("query")),
                                               desk.filePath(QStringLiteral("opener")));
    }
    void TearDown() override
    {
        platform::setDesktopCommandsForTesting(QString(), QString());
        storage::clearFault();
        EditorTest::TearDown();
    }
    void setSpreadsheetProgram(bool yes)
    {
        QFile f(spreadsheetTypes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (yes)
            f.write("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\n");
    }
    void expectReady(const frmToExcel01 &x)
    {
        EXPECT_TRUE(x.cmdEsporta->isEnabled());
        EXPECT_TRUE(x.lblAttendere->isHidden());
        EXPECT_EQ(x.result(), 0);
    }
};

TEST_F(EsportaTest, WorkbookHoldsHeaderAndEveryRecordInFileOrder)
{
    QList<QByteArray> records;
    for (int i = 1; i <= 30; ++i)
        records << fatture::fattura(i % 2 ? "Rossi" : "Bianchi", "Mario", "", QByteArray::number(31 - i).constData());
    records << fatture::record({{NumeroFattura, "1/2024"}, {CognomeCliente, "Verdi"}});
    records << fatture::record({{NumeroFattura, "007"}, {PercentualeRitenuta, "20"}});
    records << fatture::record({{NumeroFattura, "=1+1"}, {Giorno, "5"}, {Mese, "03"}, {Anno, "2024"}});
    ASSERT_TRUE(fatture::scriviArchivio(archive, records, QByteArray(10, ' ')));

    frmToExcel01 x(w);
    EXPECT_EQ(x.windowTitle(), QStringLiteral(" Esporta archivio in foglio di MS Excel"));
    EXPECT_EQ(x.lblTotale->text(), QStringLiteral("di 33 record."));
    expectReady(x);

    const QString target = folder.file(QStringLiteral("Fatture_2014.xlsx"));
    hooks.files.push_back(target);
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    EXPECT_EQ(x.result(), int(QDialog::Accepted));
    EXPECT_EQ(x.txtEsportati->text(), QStringLiteral("33"));
    ASSERT_EQ(hooks.urls.size(), 1u);
    EXPECT_EQ(hooks.urls[0], QUrl::fromLocalFile(target));

    const QMap<QString, CellaLetta> c = foglio(target);
    for (int k = 0; k < kColonneEsportate; ++k) {
        const CellaLetta h = c.value(colonna(k) + QLatin1Char('1'));
        EXPECT_EQ(h.valore, intestazioniEsportazione().at(k));
        EXPECT_TRUE(h.grassetto) << k;
        EXPECT_FALSE(h.numero);
    }
    for (int i = 1; i <= 30; ++i) {
        const QString r = QString::number(i + 1);
        EXPECT_TRUE(c.value(QLatin1Char('A') + r).numero) << i;
        EXPECT_EQ(c.value(QLatin1Char('A') + r).valore, QString::number(31 - i));
        EXPECT_FALSE(c.value(QLatin1Char('A') + r).grassetto);
        EXPECT_EQ(c.value(QLatin1Char('B') + r).valore, QStringLiteral("5/03/2024"));
        EXPECT_FALSE(c.value(QLatin1Char('B') + r).numero);
        EXPECT_EQ(c.value(QLatin1Char('C') + r).valore,
                  QString::fromLatin1(i % 2 ? "Rossi" : "Bianchi") + QStringLiteral(" Mario  -  "));
        EXPECT_EQ(c.value(QLatin1Char('Q') + r).valore, QStringLiteral("Euro 100,00"));
        EXPECT_EQ(c.value(QLatin1Char('T') + r).valore, QStringLiteral("Euro "));
    }
    // Column A is text unless a plain whole number; nothing is a formula.
    EXPECT_EQ(c.value(QStringLiteral("A32")).valore, QStringLiteral("1/2024"));
    EXPECT_FALSE(c.value(QStringLiteral("A32")).numero);
    EXPECT_EQ(c.value(QStringLiteral("A33")).valore, QStringLiteral("007"));
    EXPECT_FALSE(c.value(QStringLiteral("A33")).numero);
    EXPECT_EQ(c.value(QStringLiteral("R33")).valore, QStringLiteral("20%"));
    EXPECT_EQ(c.value(QStringLiteral("A34")).valore, QStringLiteral("=1+1"));
    EXPECT_FALSE(c.value(QStringLiteral("A34")).numero);
    EXPECT_FALSE(unzipped(target, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<f>"));
    EXPECT_FALSE(c.contains(QStringLiteral("A35")));
    // No temporary file stays behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
              QStringList());
}

// Read in runs at once, the rows are the rows of the archive read whole, in
// file order; the counter hears growing counts, the whole count last.
// The workbook speaks of itself as this program does: its sheet is
// "Foglio1" and its properties name Bolmeris, never another vendor's program;
// the archive stays sound for the readers (unzip's check and the cells'
// reading here, the spreadsheet program's in the next test).
TEST_F(EsportaTest, WorkbookNamesItsSheetAndItsProgram)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "17")}));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Fatture_2014.xlsx"));
    ASSERT_TRUE(scriviCartella(target, righeEsportazione(archive).righe));

    const QString libro = QString::fromUtf8(unzipped(target, QStringLiteral("xl/workbook.xml")));
    EXPECT_TRUE(libro.contains(QStringLiteral("name=\"Foglio1\""))) << libro.toStdString();
    EXPECT_FALSE(libro.contains(QStringLiteral("Sheet1"))) << libro.toStdString();
    const QString app = QString::fromUtf8(unzipped(target, QStringLiteral("docProps/app.xml")));
    EXPECT_TRUE(app.contains(QStringLiteral("<Application>Bolmeris</Application>"))) << app.toStdString();
    EXPECT_TRUE(app.contains(QStringLiteral("<vt:lpstr>Foglio1</vt:lpstr>"))) << app.toStdString();
    EXPECT_FALSE(app.contains(QStringLiteral("Microsoft"))) << app.toStdString();
    // Every other part as the library wrote it (the rows are written as they
    // are made, so the texts stand in their cells: there are no shared strings).
    // unzip reads "[...]" as a pattern: the brackets are escaped.
    for (const char *parte : {"\\[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "xl/workbook.xml",
                              "xl/worksheets/sheet1.xml", "xl/styles.xml"})
        EXPECT_FALSE(unzipped(target, QString::fromLatin1(parte)).isEmpty()) << parte;
    QProcess prova;
    prova.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(prova, QStringLiteral("unzip"), {QStringLiteral("-t"), target});
    ASSERT_TRUE(testenv::attendiFine(prova));
    EXPECT_TRUE(prova.readAll().contains("No errors detected"));
    EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("17"));
}

// The spreadsheet program reads the workbook back, where it is installed.
TEST_F(EsportaTest, WorkbookReadsBackInTheSpreadsheetProgram)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "17")}));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Fatture_2014.xlsx"));
    ASSERT_TRUE(scriviCartella(target, righeEsportazione(archive).righe));
    // The office suite's spreadsheet, where installed (its library beside soffice).
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() ||
        !QFile::exists(QFileInfo(soffice).canonicalPath() + QStringLiteral("/libsclo.so")))
        GTEST_SKIP() << "no spreadsheet program (LibreOffice Calc): the workbook's parts were checked";
    QProcess conversione;
    conversione.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(conversione, soffice,
                   {QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(dir.filePath(QStringLiteral("profilo"))).toString(),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                    QStringLiteral("--outdir"), dir.path(), target});
    ASSERT_TRUE(testenv::attendiFine(conversione))
        << "the spreadsheet program hung: " << QString::fromUtf8(conversione.readAll()).toStdString();
    QFile csv(dir.filePath(QStringLiteral("Fatture_2014.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << QString::fromUtf8(conversione.readAll()).toStdString();
    const QList<QByteArray> righe = csv.readAll().split('\n');
    ASSERT_GE(righe.size(), 2);
    EXPECT_TRUE(righe.at(1).startsWith("17,")) << righe.at(1).toStdString();
}

TEST_F(EsportaTest, RowsReadInRunsAreTheRowsInFileOrder)
{
    QList<QByteArray> records;
    for (int i = 1; i <= 500; ++i)
        records << fatture::fattura(i % 3 ? "Rossi" : "Bianchi", "Mario", i % 7 ? "" : "Alfa S.r.l.",
                                    QByteArray::number(i).constData(), "", QByteArray::number(i * 3).constData());
    ASSERT_TRUE(fatture::scriviArchivio(archive, records, QByteArray(10, ' ')));
    const RigheEsportazione intere = righeEsportazione(archive, {}, 1);
    ASSERT_TRUE(intere.letto);
    ASSERT_EQ(intere.righe.size(), 500);
    auto cella = [](const RigheEsportazione &r, qsizetype i, int c) { return r.righe.cella(i, c).toByteArray().toStdString(); };
    // Each row, kept in the one block of all the rows, holds its record's cells.
    for (qsizetype i = 0; i < intere.righe.size(); ++i) {
        const QStringList attese = fatture::celle(records.at(i));
        for (int c = 0; c < kColonneEsportate; ++c)
            ASSERT_EQ(platform::fromAnsi(intere.righe.cella(i, c)), attese.at(c)) << i << ' ' << c;
    }
    for (int parti : {2, 3, 4, 7}) {
        SCOPED_TRACE(parti);
        std::vector<qint64> sentiti;
        const RigheEsportazione r = righeEsportazione(archive, [&](qint64 n) { sentiti.push_back(n); }, parti);
        ASSERT_TRUE(r.letto);
        ASSERT_EQ(r.righe.size(), intere.righe.size());
        for (qsizetype i = 0; i < r.righe.size(); ++i)
            for (int c = 0; c < kColonneEsportate; ++c)
                ASSERT_EQ(cella(r, i, c), cella(intere, i, c)) << i << ' ' << c;
        ASSERT_FALSE(sentiti.empty());
        EXPECT_TRUE(std::is_sorted(sentiti.begin(), sentiti.end()));
        EXPECT_EQ(sentiti.back(), 500);
    }
}

TEST_F(EsportaTest, EmptyOrMissingArchiveExportsTheHeaderRow)
{
    frmToExcel01 x(w);
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_EQ(x.lblTotale->text(), QStringLiteral("di 0 record."));
    const QString target = folder.file(QStringLiteral("vuoto.xlsx"));
    hooks.files.push_back(target);
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    EXPECT_EQ(x.result(), int(QDialog::Accepted));
    EXPECT_EQ(x.txtEsportati->text(), QStringLiteral("0"));
    const QMap<QString, CellaLetta> c = foglio(target);
    EXPECT_EQ(c.value(QStringLiteral("T1")).valore, QStringLiteral("Totale pagato"));
    EXPECT_FALSE(c.contains(QStringLiteral("A2")));
}

// Without a spreadsheet program the workbook is still written where the user
// chose, and the user is told where; a program for zip files (which a
// workbook also is) does not count.
TEST_F(EsportaTest, WithoutASpreadsheetProgramTheWorkbookIsWrittenAndTheUserToldWhere)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    for (const char *gestito : {"", "application/zip\n"}) {
        frmToExcel01 x(w);
        {
            QFile f(spreadsheetTypes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(gestito);
        }
        hooks.messages.clear();
        const QString target = folder.file(QStringLiteral("Fatture 2014.xlsx"));
        QFile::remove(target);
        hooks.files.push_back(target);
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
        ASSERT_EQ(hooks.messages.size(), 1u) << gestito;
        EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Esportazione completata"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Il foglio di lavoro è stato salvato in\r\n") + target +
                                        QStringLiteral("\r\n\r\nSu questo computer non è stato trovato "
                                                       "un foglio di calcolo con cui aprirlo."));
        EXPECT_FALSE(hooks.lastText().contains(QStringLiteral("Microsoft")));
        EXPECT_FALSE(hooks.lastTitle().contains(QStringLiteral("Microsoft")));
        EXPECT_TRUE(hooks.urls.empty());
        EXPECT_EQ(x.result(), int(QDialog::Accepted));
        EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));
    }
}

// A workbook reported saved is on the disk under its name: the folder is
// synced after the rename, so a power cut right after cannot take it back.
TEST_F(EsportaTest, AReportedWorkbookSurvivesAPowerCut)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    for (const char *nome : {"Fatture_2014.xlsx", "Fatture_2014.xlsx"}) { // new, then replaced
        SCOPED_TRACE(nome);
        storage::clearFault();
        const RigheEsportazione dati = righeEsportazione(archive);
        ASSERT_TRUE(scriviCartella(folder.file(QString::fromLatin1(nome)), dati.righe));
        EXPECT_EQ(storage::ioCount(storage::IoStep::Rename), 1);
        EXPECT_EQ(storage::renamesNotSynced(), QStringList());
    }
}

TEST_F(EsportaTest, CancelledChooserLeavesTheWindowReady)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    frmToExcel01 x(w);
    hooks.files.push_back(QString()); // cancelled
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta")); // the file chooser is cancelled
    EXPECT_TRUE(hooks.messages.empty());
    expectReady(x);
    EXPECT_TRUE(hooks.urls.empty());
}

// A workbook write that a killed program left behind (its temporary file)
// goes with the next export into that folder; other kinds' temporaries stay
// for their own next write. A failed write never leaves a half workbook under
// the chosen name.
TEST_F(EsportaTest, LeftoverOfAKilledExportGoesWithTheNextExport)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    QTemporaryDir altrove;
    const QString target = altrove.filePath(QStringLiteral("Fatture_2014.xlsx"));
    const QString rimasto = altrove.filePath(QStringLiteral(".Fatture_2014.xlsx.0a1b2c3d.bolmeris-tmp"));
    const QString altroTipo = altrove.filePath(QStringLiteral(".Etichette.odt.0a1b2c3d.bolmeris-tmp"));
    for (const QString &f : {rimasto, altroTipo}) {
        QFile t(f);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("PK\x03\x04 mezzo file");
    }
    {
        QFile vecchio(target);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("foglio di prima");
    }
    frmToExcel01 x(w);
    storage::failNth(storage::IoStep::Rename, 1);
    hooks.files.push_back(target);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    storage::clearFault();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Critical);
    {
        QFile vecchio(target);
        ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
        EXPECT_EQ(vecchio.readAll(), QByteArray("foglio di prima"));
    }
    EXPECT_EQ(QDir(altrove.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Etichette.odt.0a1b2c3d.bolmeris-tmp"),
                           QStringLiteral("Fatture_2014.xlsx")}));

    hooks.files.push_back(target);
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(x.result(), int(QDialog::Accepted));
    EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));
}

// The workbook being written is locked as every temporary file is: the
// leftover clean-up of another export into the same folder, run while it is
// written, leaves it alone, and the export ends well.
TEST_F(EsportaTest, AnotherExportsCleanUpLeavesAWorkbookBeingWrittenAlone)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    QTemporaryDir altrove;
    const QString target = altrove.filePath(QStringLiteral("Fatture_2014.xlsx"));
    frmToExcel01 x(w);
    // The workbook is whole on disk and about to be synced.
    storage::beforeStep(storage::IoStep::Flush, 1, [&] {
        storage::removeLeftoverTemps(altrove.path(), QStringLiteral(".xlsx"));
    });
    hooks.files.push_back(target);
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    storage::clearFault();
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(x.result(), int(QDialog::Accepted));
    EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));
    EXPECT_EQ(QDir(altrove.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Fatture_2014.xlsx")});
}

TEST_F(EsportaTest, FailuresAreReportedAndTheWindowStaysOpen)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    frmToExcel01 x(w);
    auto esporta = [&](const QString &target) {
        hooks.files.push_back(target);
        const size_t before = hooks.messages.size();
        hooks.answer(platform::Answer::Ok);
        EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
        EXPECT_EQ(hooks.messages.size(), before + 1);
        if (hooks.messages.size() > before) {
            EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
            EXPECT_EQ(hooks.messages.back().title, QStringLiteral("Attenzione: messaggio di errore"));
        }
        expectReady(x);
    };

    // The workbook cannot be written: a folder that does not exist.
    esporta(folder.file(QStringLiteral("manca/Fatture.xlsx")));

    // The last step fails: the old file stays as it was, no temporary file is left.
    const QString target = folder.file(QStringLiteral("Fatture_2014.xlsx"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vecchio");
    }
    for (storage::IoStep step : {storage::IoStep::Sync, storage::IoStep::Rename}) {
        storage::failNth(step, 1);
        esporta(target);
        storage::clearFault();
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("vecchio"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
                  QStringList());
    }

    // The desktop cannot open the workbook: it is written, and the user is told.
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString(), false);
    esporta(target);
    EXPECT_TRUE(hooks.lastText().contains(target));
    EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));

    // The archive cannot be read: no workbook at all.
    ASSERT_TRUE(QFile::remove(archive));
    ASSERT_TRUE(QDir().mkpath(archive));
    const QString other = folder.file(QStringLiteral("altro.xlsx"));
    esporta(other);
    EXPECT_FALSE(QFile::exists(other));
}

// Each step of the workbook's write failing in turn (every write, whole or
// cut short, flush, sync, rename and removal the export makes): a failure that
// leaves no new workbook is told, and the old workbook stays as it was with no
// temporary file beside it; an export that ends without a message has put a
// whole new workbook in place. Only a scratch file's failed removal ends well,
// and leaves that file for the next export's clean-up.
TEST_F(EsportaTest, EveryFailedStepOfTheWriteIsToldAndKeepsTheOldWorkbook)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    const QString target = folder.file(QStringLiteral("Fatture_2014.xlsx"));
    const auto temporanei = [&] {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("bolmeris-tmp"));
    };
    const auto esporta = [&] {
        frmToExcel01 x(w);
        hooks.files.push_back(target);
        hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
        const bool cliccato = testenv::clicca(&x, "cmdEsporta");
        return cliccato && x.result() == int(QDialog::Accepted);
    };
    const std::vector<testenv::WriteFault> guasti = testenv::faultsOf(esporta);
    ASSERT_TRUE(hooks.messages.empty());
    ASSERT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));

    for (const testenv::WriteFault &g : guasti) {
        SCOPED_TRACE(g);
        testenv::put(target, "vecchio");
        const bool detto = g.step != storage::IoStep::Remove;
        const size_t prima = hooks.messages.size();
        frmToExcel01 x(w);
        hooks.files.push_back(target);
        if (detto)
            hooks.answer(platform::Answer::Ok);
        else
            hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
        {
            const testenv::ArmedFault guasto(g);
            EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
        }
        if (detto) {
            ASSERT_EQ(hooks.messages.size(), prima + 1);
            EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Critical);
            EXPECT_TRUE(hooks.lastText().startsWith(QStringLiteral("Impossibile salvare il foglio di lavoro\r\n") +
                                                    target))
                << hooks.lastText().toStdString();
            EXPECT_EQ(testenv::contentOf(target), QByteArray("vecchio"));
            EXPECT_EQ(temporanei(), QStringList());
            expectReady(x);
        } else {
            EXPECT_EQ(hooks.messages.size(), prima);
            EXPECT_EQ(x.result(), int(QDialog::Accepted));
            EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));
            EXPECT_LE(temporanei().size(), 1);
            for (const QString &t : temporanei())
                QFile::remove(folder.file(t));
        }
    }
}

// By the keyboard: Enter on Esporta; after a failed export the focus is on
// Esporta again, so that a second Enter tries again (the button was
// disabled while it worked, and the focus had moved on to the close button).
TEST_F(EsportaTest, AfterAFailureEnterTriesAgain)
{
    ASSERT_TRUE(fatture::scriviArchivio(archive, {fatture::fattura("Rossi", "Mario", "", "1")}));
    const QString target = folder.file(QStringLiteral("Fatture_2014.xlsx"));
    hooks.onModal = [&](QDialog *d) {
        auto *x = static_cast<frmToExcel01 *>(d);
        x->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(x));
        QApplication::processEvents(); // the activation's own events, before the focus is set
        x->cmdEsporta->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), x->cmdEsporta);

        hooks.files.push_back(folder.file(QStringLiteral("manca/Fatture.xlsx")));
        hooks.answer(platform::Answer::Ok);
        QTest::keyClick(x->windowHandle(), Qt::Key_Return);
        EXPECT_EQ(hooks.messages.size(), 1u);
        expectReady(*x);
        EXPECT_EQ(QApplication::focusWidget(), x->cmdEsporta);

        hooks.files.push_back(target);
        hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
        QTest::keyClick(x->windowHandle(), Qt::Key_Return);
        return x->result();
    };
    hooks.expectModal(QStringLiteral("frmToExcel01"));
    EXPECT_TRUE(testenv::clicca(w, "cmdExcel"));
    EXPECT_EQ(hooks.modalTitles, std::vector<QString>{QStringLiteral(" Esporta archivio in foglio di MS Excel")});
    EXPECT_EQ(foglio(target).value(QStringLiteral("A2")).valore, QStringLiteral("1"));
}

TEST_F(EsportaTest, EditorExportButtonOpensTheWindow)
{
    hooks.expectModal(QStringLiteral("frmToExcel01"));
    EXPECT_TRUE(testenv::clicca(w, "cmdExcel"));
    EXPECT_EQ(hooks.modalTitles, std::vector<QString>{QStringLiteral(" Esporta archivio in foglio di MS Excel")});
}

// While the workbook is written the window is still drawn and its counter
// shows the rows written so far, and it cannot be closed half-way.
TEST_F(EsportaTest, WhileTheWorkbookIsWrittenTheWindowIsDrawnAndCountsTheRows)
{
    constexpr int kFatture = 3000;
    QList<QByteArray> records;
    for (int i = 1; i <= kFatture; ++i)
        records << fatture::fattura(i % 2 ? "Rossi" : "Bianchi", "Mario", "", QByteArray::number(i).constData());
    ASSERT_TRUE(fatture::scriviArchivio(archive, records));
    frmToExcel01 x(w);
    x.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&x));
    // Paints of the counter.
    struct Disegni : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } disegni;
    x.txtEsportati->installEventFilter(&disegni);

    bool visto = false, chiusa = true;
    qint64 contati = 0;
    int dipinti = 0;
    QTimer spia;
    spia.setInterval(1);
    QObject::connect(&spia, &QTimer::timeout, &x, [&] {
        if (visto || x.lblAttendere->isHidden())
            return;
        visto = true;
        chiusa = x.close();
        const int prima = disegni.n;
        QElapsedTimer t;
        t.start();
        while (x.txtEsportati->text() == QLatin1String("0") && t.elapsed() < testenv::kLimiteBlocco)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        contati = x.txtEsportati->text().toLongLong();
        QCoreApplication::processEvents();
        dipinti = disegni.n - prima;
    });
    spia.start();
    const QString target = folder.file(QStringLiteral("Fatture_2014.xlsx"));
    hooks.files.push_back(target);
    hooks.expectHandOver(QUrl::fromLocalFile(target).toString());
    EXPECT_TRUE(testenv::clicca(&x, "cmdEsporta"));
    spia.stop();
    ASSERT_TRUE(visto) << "no event handled while the export ran";
    EXPECT_FALSE(chiusa);
    EXPECT_GT(contati, 0);
    EXPECT_LE(contati, kFatture);
    EXPECT_GT(dipinti, 0);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    EXPECT_EQ(x.result(), int(QDialog::Accepted));
    EXPECT_EQ(x.txtEsportati->text(), QString::number(kFatture));
    EXPECT_EQ(foglio(target).value(QStringLiteral("A%1").arg(kFatture + 1)).valore, QString::number(kFatture));
}
