// The build needs the spreadsheet library: without it the project does not
// configure, and says which library is missing (a program built without it
// could only fail every export).
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Build, RefusesToConfigureWithoutTheSpreadsheetLibrary)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("nessun-pacchetto"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // pkg-config finds no library at all, as on a machine without the package.
    env.insert(QStringLiteral("PKG_CONFIG_LIBDIR"), dir.filePath(QStringLiteral("nessun-pacchetto")));
    env.remove(QStringLiteral("PKG_CONFIG_PATH"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(p, QStringLiteral(BOLMERIS_CMAKE),
                   {QStringLiteral("-S"), QStringLiteral(BOLMERIS_SOURCE_DIR), QStringLiteral("-B"),
                    dir.filePath(QStringLiteral("build")), QStringLiteral("-DBOLMERIS_TESTS=OFF"),
                    QStringLiteral("-DBOLMERIS_BENCH=OFF")});
    ASSERT_TRUE(testenv::attendiFine(p));
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_NE(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("xlsxwriter"))) << out.toStdString();
}

} // namespace
