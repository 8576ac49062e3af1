#pragma once
// One of this program's tests run again in a process of its own, in an
// environment the calling test gives (a process fixes its screen's ratio and
// its desktop theme when its application starts). The test to run is a
// disabled one, so that it runs only when asked for; the calling test fails
// when it fails, with what it printed.
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

namespace testenv {

inline void eseguiInFiglio(const QString &test, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(p, QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(attendiFine(p));
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace testenv
