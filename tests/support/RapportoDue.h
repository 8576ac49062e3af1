#pragma once
// One of this program's tests run again in a process of its own on a screen of
// device pixel ratio 2 (offscreen, QT_SCALE_FACTOR=2): a process fixes its
// ratio when its application starts. The test to run is a disabled one, so
// that it runs only when asked for; the calling test fails when it fails.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include <gtest/gtest.h>

namespace testenv {

inline void eseguiARapportoDue(const QString &test)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
