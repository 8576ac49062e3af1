#pragma once
// The programs a test starts itself: a reader of the PDF file the program
// wrote, the office suite, a build, another copy of this test program. Every
// other program started in the test program, past platform::startProgram and
// the platform layer's own starts, fails the running test and does not run
// (support/ProgramStarts.cpp).
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testenv {

// While one lives, the programs its thread starts are the test's own. Keep
// it around the start alone, never around a call into the program: a start
// the program makes inside it would pass unseen.
class AvviiDelTest {
public:
    AvviiDelTest() { ++s_attivi; }
    ~AvviiDelTest() { --s_attivi; }
    AvviiDelTest(const AvviiDelTest &) = delete;
    AvviiDelTest &operator=(const AvviiDelTest &) = delete;
    static bool attivo() { return s_attivi > 0; }

private:
    static inline thread_local int s_attivi = 0;
};

// Starts `program` with `arguments` in `p` as a program of the test's own.
inline void avvia(QProcess &p, const QString &program, const QStringList &arguments)
{
    const AvviiDelTest propri;
    p.start(program, arguments);
}

} // namespace testenv
