// Libraries the program loads when it first needs them: each function found,
// or none when the library or one of its functions is missing; the program
// itself never names them among the libraries it needs, so that it starts
// without them (and without what they bring).
#include "platform/CupsLibrary.h"
#include "platform/FoglioDiCalcolo.h"
#include "platform/LateLibrary.h"
#include "platform/Printer.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(LateLibrary, ResolvesEveryFunctionOrReportsTheLibraryIncomplete)
{
    struct Caso {
        const char *file;
        const char *prima;
        const char *seconda;
        bool completa;
    };
    const Caso casi[] = {
        {BOLMERIS_CUPS_LIBRARY, "cupsCreateJob", "cupsFreeDests", true},
        {BOLMERIS_XLSXWRITER_LIBRARY, "workbook_new_opt", "workbook_close", true},
        {BOLMERIS_CUPS_LIBRARY, "cupsCreateJob", "cupsNessunaFunzione", false},
        {BOLMERIS_CUPS_LIBRARY, "cupsNessunaFunzione", "cupsFreeDests", false},
        {"libnessunalibreria.so.7", "cupsCreateJob", "cupsFreeDests", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.file) + " " + c.prima + " " + c.seconda);
        platform::LateLibrary libreria(QString::fromLatin1(c.file));
        void (*prima)() = nullptr;
        void (*seconda)() = nullptr;
        libreria.resolve(prima, c.prima);
        libreria.resolve(seconda, c.seconda);
        EXPECT_EQ(libreria.complete(), c.completa);
        EXPECT_EQ(prima && seconda, c.completa);
    }
}

TEST(LateLibrary, ThePrintQueuesAndTheSpreadsheetWriterLoadWhenAskedFor)
{
    const platform::CupsLibrary *cups = platform::cupsLibrary();
    ASSERT_NE(cups, nullptr);
    EXPECT_NE(cups->cupsCreateJob, nullptr);
    EXPECT_EQ(platform::cupsLibrary(), cups);
    const platform::XlsxLibrary *xlsx = platform::xlsxLibrary();
    ASSERT_NE(xlsx, nullptr);
    EXPECT_NE(xlsx->workbook_close, nullptr);
}

// The libraries an executable names as needed (its dynamic section).
QStringList needed(const QString &executable)
{
    QProcess p;
    testenv::avvia(p, QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("-W"), executable});
    if (!testenv::attendiFine(p) || p.exitCode() != 0)
        return {};
    QStringList names;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("(NEEDED)")))
            names.append(line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0));
    return names;
}

// The program's set-up step and these tests link the windows' library as the
// program does: neither starts with the print, printer or spreadsheet
// libraries loaded.
TEST(LateLibrary, TheProgramStartsWithoutThePrintAndSpreadsheetLibraries)
{
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
        GTEST_SKIP() << "readelf (binutils) is not installed";
    for (const QString &exe : {QCoreApplication::applicationFilePath(),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/bolmeris-setup")}) {
        SCOPED_TRACE(exe.toStdString());
        const QStringList libs = needed(exe);
        ASSERT_TRUE(libs.contains(QStringLiteral("libQt6Widgets.so.6"))) << libs.join(u' ').toStdString();
        for (const QString &lib : libs) {
            EXPECT_FALSE(lib.startsWith(QLatin1String("libcups"))) << lib.toStdString();
            EXPECT_FALSE(lib.startsWith(QLatin1String("libxlsxwriter"))) << lib.toStdString();
            EXPECT_FALSE(lib.startsWith(QLatin1String("libQt6PrintSupport"))) << lib.toStdString();
        }
    }
}

} // namespace
