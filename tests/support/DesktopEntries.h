#pragma once
// A desktop of the test's own: empty user and system data folders set as
// $XDG_DATA_HOME and $XDG_DATA_DIRS while it lives, into which a test puts the
// applications' desktop entries it wants installed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testenv {

class DesktopOfItsOwn {
public:
    DesktopOfItsOwn()
        : m_home(qgetenv("XDG_DATA_HOME")), m_dirs(qgetenv("XDG_DATA_DIRS")),
          m_hadHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")), m_hadDirs(qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(user()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system(1) + QLatin1Char(':') + system(2)));
    }
    ~DesktopOfItsOwn()
    {
        m_hadHome ? qputenv("XDG_DATA_HOME", m_home) : qunsetenv("XDG_DATA_HOME");
        m_hadDirs ? qputenv("XDG_DATA_DIRS", m_dirs) : qunsetenv("XDG_DATA_DIRS");
    }
    QString user() const { return m_dir.filePath(QStringLiteral("home")); }
    QString system(int n) const { return m_dir.filePath(QStringLiteral("system%1").arg(n)); }
    // Writes `text` as applications/<id> under the data folder `data`.
    void entry(const QString &data, const QString &id, const QByteArray &text) const
    {
        const QString path = data + QStringLiteral("/applications/") + id;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // An executable script, a program the entries can name.
    QString program(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_dirs;
    bool m_hadHome, m_hadDirs;
};

} // namespace testenv
