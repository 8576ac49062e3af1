// The print job: abort sends nothing, orientation belongs to its job, and
// page flow carries a long list onto the next page.
#include "platform/Printer.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

class PrintJobTest : public testenv::AppTest {
protected:
    QString pdf(const QString &name) const { return QDir(folder.path()).filePath(name); }
    static QString info(const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {file});
        p.waitForFinished(30000);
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
        if (parola.text == QLatin1String("Caffè"))
            EXPECT_NEAR(parola.xMin, 18 + 1440 / 20.0, 1.0);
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
    {
        platform::PrintJob job(QStringLiteral("Elenco")); // no printer named: the current one
        job.printLine(QStringLiteral("Elenco"));
        EXPECT_TRUE(job.endDoc());
    }
    EXPECT_TRUE(QFile::exists(pdf(QStringLiteral("corrente.pdf"))));
    EXPECT_EQ(hooks.urls.size(), 1u); // shown, as the user chose the file
}

} // namespace
