#pragma once
// Another copy of the program on a folder: this test program run again, in
// the one test that takes the folder's lock as start-up takes it
// (ProgramLockHolder, tests/platform/test_programlock.cpp), says what it
// came to and, when it holds the folder, keeps it until it is killed.
#include "platform/ProgramLock.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace testenv {

// The environment variable that names the other copy's folder.
inline constexpr char kHolderFolder[] = "BOLMERIS_LOCK_HOLDER";

// A letter for each way a copy's start on a folder can come out, as the
// other copy tells it.
inline char letterOf(platform::FolderLock::Outcome o)
{
    using O = platform::FolderLock::Outcome;
    switch (o) {
    case O::Held: return 'H';
    case O::InUse: return 'I';
    case O::Unlocked: return 'U';
    case O::Refused: return 'R';
    }
    return '?';
}

class OtherCopy {
public:
    // Starts the copy on folder and waits for what it came to there: 'H'
    // (it holds the folder, until killed), 'I' (another copy holds it), 'U'
    // (it runs without a lock), 'R' (refused); 0 when it told nothing.
    char take(const QString &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHolderFolder), folder);
        m_process.setProcessEnvironment(env);
        testenv::avvia(m_process, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=ProgramLockHolder.*")});
        QByteArray out;
        qsizetype at = -1;
        while ((at = out.indexOf("LOCK-")) < 0 || out.size() < at + 6) {
            if (!m_process.waitForReadyRead(testenv::kLimiteBlocco))
                return 0;
            out += m_process.readAllStandardOutput();
        }
        return out.at(at + 5);
    }
    // True when the copy holds the folder.
    bool start(const QString &folder) { return take(folder) == 'H'; }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    ~OtherCopy() { kill(); }

private:
    QProcess m_process;
};

} // namespace testenv
