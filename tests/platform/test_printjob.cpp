// The print job: abort sends nothing, orientation belongs to its job, page
// flow carries a long list onto the next page, and a PDF file is written
// whole or not at all, a failure told with the file and its cause.
#include "platform/Printer.h"
#include "printing/RigheAColonne.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/SmallFilesystem.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStorageInfo>

namespace {

class PrintJobTest : public testenv::AppTest {
protected:
    QString pdf(const QString &name) const { return QDir(folder.path()).filePath(name); }
    static QString info(const QString &file)
    {
        QProcess p;
        testenv::avvia(p, QStringLiteral("pdfinfo"), {file});
        testenv::attendiFine(p);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PrintJobTest, AbortedJobLeavesNoDocument)
{
    const QString file = pdf(QStringLiteral("interrotta.pdf"));
    platform::PrintJob job(QStringLiteral("Prova"), platform::pdfPrinterName(), 1, file);
    ASSERT_TRUE(job.isValid());
    job.drawText(100, 100, QStringLiteral("mezza pagina"));
    job.abort();
    EXPECT_TRUE(job.failed());
    EXPECT_FALSE(job.endDoc());
    EXPECT_FALSE(QFile::exists(file));
}

// Printed text is drawn letter by letter: text copied from the PDF reads as
// typed, with no typographic ligature characters (U+FB00 to U+FB06), in
// every face the printouts use; and each text still starts where it is put.
TEST_F(PrintJobTest, CopiedTextHasNoLigatures)
{
    const QString file = pdf(QStringLiteral("legature.pdf"));
    const QStringList testi = {QStringLiteral("Caffè"), QStringLiteral("Codice fiscale"),
                               QStringLiteral("Ufficio affitti"), QStringLiteral("Bonifico fluttuante")};
    {
        platform::PrintJob job(QStringLiteral("Prova"), platform::pdfPrinterName(), 1, file);
        ASSERT_TRUE(job.isValid());
        double y = 1000;
        for (const char *faccia : {"Arial", "Times New Roman", "Courier New", "Verdana"})
            for (bool grassetto : {false, true}) {
                QFont f(QString::fromLatin1(faccia), 12);
                f.setBold(grassetto);
                job.setFont(f);
                job.drawText(1440, y, testi.join(QStringLiteral("  ")));
                y += 400;
            }
        ASSERT_TRUE(job.endDoc());
    }
    const QString testo = testenv::pdfText(file);
    for (QChar c = QChar(0xFB00); c <= QChar(0xFB06); c = QChar(c.unicode() + 1))
        EXPECT_FALSE(testo.contains(c)) << testo.toStdString();
    for (const QString &t : testi)
        EXPECT_EQ(testo.count(t), 8) << t.toStdString() << "\n" << testo.toStdString();
    for (const auto &parola : testenv::pdfWords(file))
        if (parola.text == QLatin1String("Caffè")) {
            EXPECT_NEAR(parola.xMin, 18 + 1440 / 20.0, 1.0);
        }
}

TEST_F(PrintJobTest, OrientationAndPagesBelongToTheJob)
{
    {
        platform::PrintJob lista(QStringLiteral("Lista"), platform::pdfPrinterName(), 1,
                                 pdf(QStringLiteral("lista.pdf")));
        lista.setPortrait(false);
        lista.setFont(QFont(QStringLiteral("Arial"), 10));
        int pagine = 1;
        for (int i = 0; i < 60; ++i) {
            if (lista.needRoom(lista.textHeight(), 300, 300))
                ++pagine;
            lista.printLine(QStringLiteral("Riga %1").arg(i + 1));
        }
        EXPECT_GT(pagine, 1);
        ASSERT_TRUE(lista.endDoc());
        const QString i = info(pdf(QStringLiteral("lista.pdf")));
        EXPECT_TRUE(i.contains(QStringLiteral("842 x 595 pts"))) << i.toStdString();
        EXPECT_TRUE(i.contains(QStringLiteral("Pages:           %1").arg(pagine))) << i.toStdString();
    }
    platform::PrintJob scheda(QStringLiteral("Scheda"), platform::pdfPrinterName(), 1,
                              pdf(QStringLiteral("scheda.pdf")));
    scheda.printLine(QStringLiteral("Scheda"));
    ASSERT_TRUE(scheda.endDoc());
    EXPECT_TRUE(info(pdf(QStringLiteral("scheda.pdf"))).contains(QStringLiteral("595 x 842 pts")));
}

TEST_F(PrintJobTest, JobsGoToTheCurrentPrinter)
{
    platform::setSystemPrintersHook(
        [] { return platform::SystemPrinters{{QStringLiteral("Ufficio")}, QStringLiteral("Ufficio")}; });
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Ufficio"));
    ASSERT_TRUE(platform::ImpostaStampante(platform::pdfPrinterName()));
    hooks.files.push_back(pdf(QStringLiteral("corrente.pdf")));
    hooks.expectHandOver(QUrl::fromLocalFile(pdf(QStringLiteral("corrente.pdf"))).toString());
    {
        platform::PrintJob job(QStringLiteral("Elenco")); // no printer named: the current one
        job.printLine(QStringLiteral("Elenco"));
        EXPECT_TRUE(job.endDoc());
    }
    EXPECT_TRUE(QFile::exists(pdf(QStringLiteral("corrente.pdf"))));
    EXPECT_EQ(hooks.urls.size(), 1u); // shown, as the user chose the file
}

// A printout to a PDF file goes through the one safe write: every failure of
// a write, flush, sync or rename is told, leaves the file that was at the
// path as it was, and no temporary file beside it.
TEST_F(PrintJobTest, AFailedWriteOfThePdfFileLeavesThePathAsItWasAndIsTold)
{
    const QString file = pdf(QStringLiteral("elenco.pdf"));
    auto stampa = [&] {
        platform::PrintJob job(QStringLiteral("Elenco"), platform::pdfPrinterName(), 1, file);
        for (int i = 0; i < 5; ++i)
            job.printLine(QStringLiteral("Riga %1").arg(i + 1));
        return job.endDoc();
    };
    testenv::put(file, "stampa di prima");
    for (const testenv::WriteFault &f : testenv::faultsOf(stampa)) {
        SCOPED_TRACE(testing::Message() << f);
        testenv::put(file, "stampa di prima");
        {
            testenv::ArmedFault fault(f);
            EXPECT_FALSE(stampa());
        }
        EXPECT_EQ(testenv::contentOf(file), QByteArray("stampa di prima"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
                  QStringList());
        const QString text = platform::printFailureText();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("stampante"))) << text.toStdString();
    }
    // A job that went well leaves no failure of an earlier one behind.
    ASSERT_TRUE(stampa());
    EXPECT_TRUE(platform::printFailureText().contains(QStringLiteral("stampante")));
}

// On a really full disk (a small tmpfs: needs root): with a little room left
// or none, the job fails, says so and why, and leaves nothing at the path.
TEST_F(PrintJobTest, ANearlyFullDiskLeavesNoCutPdf)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("256k"))
        GTEST_SKIP() << "mounting a tmpfs needs root";
    // Noise does not compress: the page is larger than the whole disk.
    QImage rumore(300, 300, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int r = 0; r < rumore.height(); ++r)
        for (int c = 0; c < rumore.width(); ++c) {
            x = x * 1664525u + 1013904223u;
            rumore.setPixel(c, r, x >> 8);
        }
    struct Caso {
        const char *name;
        qint64 liberi; // bytes left free, -1: none at all
    };
    for (const Caso &caso : {Caso{"the whole disk free", 0}, Caso{"64 KB free", 64 * 1024},
                             Caso{"4 KB free", 4096}, Caso{"nothing free", -1}}) {
        SCOPED_TRACE(caso.name);
        disk.unfill();
        if (caso.liberi < 0) {
            disk.fill();
        } else {
            const qint64 totale = QStorageInfo(disk.path()).bytesTotal();
            if (caso.liberi > 0) {
                QFile riempi(disk.file(QStringLiteral("riempimento")));
                ASSERT_TRUE(riempi.open(QIODevice::WriteOnly));
                riempi.write(QByteArray(totale - caso.liberi, 'f'));
            }
        }
        const QString file = disk.file(QStringLiteral("foto.pdf"));
        {
            platform::PrintJob job(QStringLiteral("Foto"), platform::pdfPrinterName(), 1, file);
            job.drawImage(QRectF(600, 600, 6000, 6000), rumore);
            EXPECT_FALSE(job.endDoc());
        }
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                  caso.liberi != 0 ? QStringList{QStringLiteral("riempimento")} : QStringList());
        const QString text = platform::printFailureText();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("spazio sufficiente"))) << text.toStdString();
    }
}

// A folder where nothing can be written: the message names the file and the
// cause, never the printer.
TEST_F(PrintJobTest, AWriteProtectedFolderIsNamedAsTheCause)
{
    testenv::SmallFilesystem disk;
    if (!disk.mount("256k") || !disk.remountReadOnly())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString file = disk.file(QStringLiteral("lista.pdf"));
    platform::setPrintToPdfFile(file);
    hooks.answer(platform::Answer::Ok);
    EXPECT_FALSE(printing::stampaLista(nullptr, QStringLiteral("Lista"), true,
                                       QStringLiteral("Attenzione: operazione non eseguibile"),
                                       [](platform::Surface &s) { s.drawText(0, 0, QStringLiteral("Riga")); }));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Impossibile salvare la stampa nel file\r\n") + file +
                                    QStringLiteral("\r\n\r\nLa cartella o il file sono protetti dalla scrittura."));
    EXPECT_FALSE(QFile::exists(file));
}

// A system printer's job goes to its CUPS queue through libcups, whole, with
// its copies and its paper; an aborted job reaches no queue; a refused one is
// told as the printer's failure.
TEST_F(PrintJobTest, ASystemPrintersJobGoesToItsQueueWhole)
{
    platform::setSystemPrintersHook(
        [] { return platform::SystemPrinters{{QStringLiteral("Ufficio")}, QStringLiteral("Ufficio")}; });
    std::vector<platform::QueueJob> inviati;
    bool accetta = true;
    platform::setQueueHook([&](const platform::QueueJob &j) {
        inviati.push_back(j);
        return accetta;
    });
    {
        platform::PrintJob job(QStringLiteral("Fattura 7"), QStringLiteral("Ufficio"), 3);
        job.printLine(QStringLiteral("Documento per la coda"));
        EXPECT_TRUE(job.endDoc());
    }
    ASSERT_EQ(inviati.size(), 1u);
    EXPECT_EQ(inviati[0].queue, QStringLiteral("Ufficio"));
    EXPECT_EQ(inviati[0].title, QStringLiteral("Fattura 7"));
    EXPECT_EQ(inviati[0].copies, 3);
    EXPECT_EQ(inviati[0].media, QStringLiteral("A4"));
    const QString file = pdf(QStringLiteral("coda.pdf"));
    testenv::put(file, inviati[0].document);
    EXPECT_TRUE(testenv::pdfText(file).contains(QStringLiteral("Documento per la coda")));
    {
        platform::PrintJob job(QStringLiteral("Annullata"), QStringLiteral("Ufficio"));
        job.printLine(QStringLiteral("mai inviata"));
        job.abort();
    }
    EXPECT_EQ(inviati.size(), 1u);
    accetta = false;
    {
        platform::PrintJob job(QStringLiteral("Rifiutata"), QStringLiteral("Ufficio"));
        job.printLine(QStringLiteral("rifiutata"));
        EXPECT_FALSE(job.endDoc());
    }
    EXPECT_EQ(inviati.size(), 2u);
    EXPECT_TRUE(platform::printFailureText().contains(QStringLiteral("stampante")));
    platform::setQueueHook({});
    platform::setSystemPrintersHook({});
}

// With a real CUPS queue (its name in BOLMERIS_TEST_CUPS_QUEUE, for example
// a cups-pdf queue of a started cupsd), the job reaches it through libcups,
// with no command installed.
TEST_F(PrintJobTest, ARealCupsQueueTakesTheJob)
{
    const QString queue = qEnvironmentVariable("BOLMERIS_TEST_CUPS_QUEUE");
    if (queue.isEmpty())
        GTEST_SKIP() << "no CUPS queue named in BOLMERIS_TEST_CUPS_QUEUE";
    platform::setSystemPrintersHook([queue] { return platform::SystemPrinters{{queue}, queue}; });
    platform::PrintJob job(QStringLiteral("Prova coda"), queue, 2);
    ASSERT_TRUE(job.isValid()) << queue.toStdString() << " is not among the system's printers";
    job.printLine(QStringLiteral("Stampa attraverso libcups"));
    EXPECT_TRUE(job.endDoc());
    platform::setSystemPrintersHook({});
}

// With a real CUPS queue (see above), the system's printers are CUPS's: the
// queue is listed, before the PDF file, and the default is one of them.
TEST_F(PrintJobTest, ARealCupsQueueIsListed)
{
    const QString queue = qEnvironmentVariable("BOLMERIS_TEST_CUPS_QUEUE");
    if (queue.isEmpty())
        GTEST_SKIP() << "no CUPS queue named in BOLMERIS_TEST_CUPS_QUEUE";
    platform::setSystemPrintersHook({});
    const QStringList names = platform::printerNames();
    EXPECT_TRUE(names.contains(queue)) << names.join(u',').toStdString();
    EXPECT_EQ(names.last(), platform::pdfPrinterName());
    EXPECT_TRUE(names.contains(platform::defaultPrinterName()));
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; });
}

} // namespace
