#pragma once
// A desktop whose default programs the test chooses: while it lives, the
// platform asks a "xdg-mime query default TYPE" of its own, which names a
// program for the types given to handles() and none for any other. The
// hand-overs themselves are still answered by the hooks (Hooks::expectHandOver).
#include "platform/Shell.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testenv {

class DesktopDefaults {
public:
    DesktopDefaults()
    {
        QFile q(m_dir.filePath(QStringLiteral("query")));
        EXPECT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(("#!/bin/sh\ngrep -qxF \"$3\" '" + types() + "' 2>/dev/null && echo program.desktop\nexit 0\n")
                    .toUtf8());
        q.close();
        q.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setDesktopCommandsForTesting(q.fileName(), m_dir.filePath(QStringLiteral("opener")));
    }
    ~DesktopDefaults() { platform::setDesktopCommandsForTesting(QString(), QString()); }
    DesktopDefaults(const DesktopDefaults &) = delete;
    DesktopDefaults &operator=(const DesktopDefaults &) = delete;

    // The types the desktop has a program for, from now on.
    void handles(const QStringList &mimeTypes) const
    {
        QFile f(types());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &t : mimeTypes)
            f.write(t.toUtf8() + '\n');
    }

private:
    QString types() const { return m_dir.filePath(QStringLiteral("types")); }
    QTemporaryDir m_dir;
};

} // namespace testenv
