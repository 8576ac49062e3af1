#pragma once
// The project's check scripts (scripts/check-*.sh) run by their tests over
// small trees the tests plant: a file written with its folders, and what a
// script said and how it ended.
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace testenv {

// Writes a file whole, making its folders first.
inline void writeFile(const QString &path, const QByteArray &text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text), text.size());
}

struct EsitoScript {
    int code = -1; // -1: it crashed or did not finish
    QString output; // its output and errors together
};

// Runs `program` with `args` to its end, as a program of the test's own.
inline EsitoScript eseguiScript(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    avvia(p, program, args);
    EsitoScript r;
    if (!attendiFine(p)) {
        r.output = QStringLiteral("did not finish");
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

} // namespace testenv
