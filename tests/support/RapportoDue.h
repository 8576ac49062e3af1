#pragma once
// One of this program's tests run again in a process of its own on a screen of
// device pixel ratio 2 (offscreen, QT_SCALE_FACTOR=2): a process fixes its
// ratio when its application starts. The test to run is a disabled one, so
// that it runs only when asked for; the calling test fails when it fails.
#include "support/TestInFiglio.h"

#include <QProcessEnvironment>
#include <QString>

namespace testenv {

inline void eseguiARapportoDue(const QString &test)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    eseguiInFiglio(test, env);
}

} // namespace testenv
