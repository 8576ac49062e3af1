#pragma once
// A desktop of the test's own: empty user and system data folders set as
// $XDG_DATA_HOME and $XDG_DATA_DIRS while it lives, into which a test puts the
// applications' desktop entries it wants installed, and a folder of programs
// put first in $PATH, where it installs the programs entries name by name.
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
          m_path(qgetenv("PATH")), m_hadHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
          m_hadDirs(qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(user()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system(1) + QLatin1Char(':') + system(2)));
        EXPECT_TRUE(QDir().mkpath(programs()));
        qputenv("PATH", QFile::encodeName(programs()) + (m_path.isEmpty() ? QByteArray() : ":" + m_path));
    }
    ~DesktopOfItsOwn()
    {
        m_hadHome ? qputenv("XDG_DATA_HOME", m_home) : qunsetenv("XDG_DATA_HOME");
        m_hadDirs ? qputenv("XDG_DATA_DIRS", m_dirs) : qunsetenv("XDG_DATA_DIRS");
        qputenv("PATH", m_path);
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
    // Puts the entry kept as tests/fixtures/applications/<name> (as a
    // distribution ships it) as applications/<under><name> under `data`.
    void realEntry(const QString &data, const QString &under, const QString &name) const
    {
        QFile kept(QStringLiteral(BOLMERIS_FIXTURES "/applications/") + name);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name.toStdString();
        entry(data, under + name, kept.readAll());
    }
    // An executable script, a program the entries can name.
    QString program(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        makeProgram(path);
        return path;
    }
    // The same, installed by its name in the folder of programs on $PATH.
    void installed(const QString &name) const { makeProgram(QDir(programs()).filePath(name)); }

private:
    static void makeProgram(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString programs() const { return m_dir.filePath(QStringLiteral("bin")); }
    QTemporaryDir m_dir;
    QByteArray m_home, m_dirs, m_path;
    bool m_hadHome, m_hadDirs;
};

} // namespace testenv
