#pragma once
// Test support: every test runs in its own temporary program folder, and every
// message box, modal window, file chooser, shell hand-over and print job is
// answered here instead of blocking.
#include "platform/Dialogs.h"
#include "support/Clic.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QColorDialog;

namespace platform {
// An answer as a failing test names it.
inline void PrintTo(Answer a, std::ostream *os)
{
    static const char *const nomi[] = {"Ok", "Cancel", "Yes", "No", "Retry"};
    *os << nomi[int(a)];
}
} // namespace platform

namespace testenv {

// Installs hooks that fail the running test on any unexpected message box,
// modal window, file chooser, hand-over, program start or program end. A
// modal window is one opened through platform::execModal, any window shown
// modal (a dialog's own exec() or open()), or one of Qt's own dialogs (a
// print, file, colour or font chooser, a message box, a progress dialog)
// shown any other way; such a window nobody expected is closed (rejected),
// so its caller goes on. A link given to QDesktopServices::openUrl directly,
// past platform::openUrl, fails the test whatever its scheme, and opens
// nothing (support/LinkOpens.cpp). What the test's handlers left queued
// when it ended (a posted call, a zero timer) is delivered before it is
// over, so what that brings fails the test that queued it. A program started past the platform layer (a
// QProcess of the program's own, any exec) fails it too, naming the program,
// and is not run (watchProgramStarts).
void installFailingHooks();

// The watch over the programs started (support/ProgramStarts.cpp): from
// watchProgramStarts() on, a program that a test does not start itself
// (AvviiDelTest) and the platform layer does not start is refused, and
// reportStrayStarts() fails the running test for each one refused since it
// last reported. It reports after every event delivered, when a test's Hooks
// end and when a test ends.
void watchProgramStarts();
void reportStrayStarts();

// Counts the events being delivered on this thread, one inside another: a
// window made or shown while one is delivered (a click, a key, a timer) is
// the code under test's; one made or shown outside any, the test's own. The
// test program's application delivers every event through deliver().
class Delivery {
public:
    template <typename Deliver> static bool deliver(Deliver &&d)
    {
        ++s_depth;
        ++s_delivered;
        const bool r = d();
        --s_depth;
        reportStrayStarts();
        return r;
    }
    static int depth() { return s_depth; }
    // Events delivered on this thread so far.
    static unsigned long delivered() { return s_delivered; }

private:
    static inline thread_local int s_depth = 0;
    static inline thread_local unsigned long s_delivered = 0;
};

// Records what was shown and answers it. While a Hooks lives, everything the
// program shows or hands over must be expected by the test, in order; what
// comes unexpected fails the test (and is recorded), and an expectation still
// queued when the test ends is something that never came: that fails it too.
class Hooks {
public:
    Hooks();
    ~Hooks();

    // Message boxes: answers queued in order. A box that finds no answer
    // queued fails the test (it is recorded and gets its first button, OK /
    // Yes / Retry, so the test goes on).
    void answer(platform::Answer a) { m_answers.push_back({a, Qt::Key(0)}); }
    // `n` boxes to come, each answered `a` (a step that brings n boxes, or none).
    void answer(platform::Answer a, std::size_t n) { m_answers.insert(m_answers.end(), n, {a, Qt::Key(0)}); }
    // The next box, in the same queue, is the desktop's own, shown over the
    // active window: once it is shown and active the test presses `key` in it
    // (a real key event), and the box answers what that key chose. A key
    // that leaves the box open fails the test, and the box is closed.
    void pressInBox(Qt::Key key) { m_answers.push_back({platform::Answer::Cancel, key}); }
    // What the boxes let through to a key answered, in order.
    std::vector<platform::Answer> keyAnswers;
    // Answers still queued: boxes that have not come yet.
    std::size_t pending() const { return m_answers.size(); }
    // Takes back the answers still queued and returns how many there were:
    // for a step that brings its box or does not, as the test then checks
    // (a write that a fault failed, or one the fault came too late for).
    std::size_t withdrawAnswers()
    {
        const std::size_t n = m_answers.size();
        m_answers.clear();
        return n;
    }
    std::vector<platform::MessageRecord> messages;
    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    QString lastTitle() const { return messages.empty() ? QString() : messages.back().title; }

    // Modal windows: each one the test expects, in order, by its name (its
    // object name, class name or title, leading and trailing blanks of the
    // title aside). One opened through platform::execModal is handed to the
    // expectation's handler, else to onModal, shown, not blocking, and their
    // result is the window's; with neither it is recorded and gets `result`.
    // One the test opens itself with exec() or open(), or a Qt dialog it
    // shows, is let through as it is (the test closes it).
    using ModalHandler = std::function<int(QDialog *)>;
    void expectModal(const QString &name, int result = QDialog::Rejected);
    void expectModal(const QString &name, ModalHandler handler);
    // Modal windows expected that have not come yet.
    std::size_t modalsPending() const { return m_modals.size(); }
    // A test that walks through windows, each opened from the one before,
    // gives every one of them to onModal even with no expectation queued;
    // the handler then checks it got the window its step opens.
    ModalHandler onModal;
    std::vector<QString> modalTitles; // window titles (or object names when untitled)

    // Colour choices: each one the test expects, in order, is Qt's own
    // dialog, shown over the active window; once it is shown and active
    // `act` does what the user does in it (a click, a key). A colour choice
    // not expected fails the test and is cancelled; so does one shown by the
    // desktop instead of Qt, and one that `act` left open.
    using ColourHandler = std::function<void(QColorDialog *)>;
    void expectColourChooser(ColourHandler act) { m_colours.push_back(std::move(act)); }

    // File choosers: the answers returned, in order (empty answer = cancelled).
    // A chooser that finds no answer queued fails the test and is cancelled;
    // an answer left when the test ends fails it too.
    std::deque<QString> files;

    // Shell hand-overs (a link or a document given to the desktop's program),
    // in order: each expected one begins with `link` ("mailto:", "https://",
    // "file:///...", "tel:") and gets `result` as the desktop's answer. An
    // unexpected one fails the test and gets false (nothing was opened).
    void expectHandOver(const QString &link, bool result = true);
    std::vector<QUrl> urls;

    // Program starts, in order: each expected one starts `program` (its path
    // or its file name; empty where the program is whichever the desktop
    // has) and gets `result`. An unexpected one fails the test and gets false
    // (nothing was started).
    void expectStart(const QString &program, bool result = true);
    std::vector<QString> started;
    std::vector<QStringList> startedArguments;

    // Plain windows (not modal, not a popup or a tooltip) that the code
    // under test shows with show() instead of platform::showWindow, in order,
    // by name as for expectModal. A window the program opens its way
    // (platform::showWindow), or one the test made or showed itself (outside
    // any event being delivered), needs none. One nobody expected fails the
    // test and is closed.
    void expectWindow(const QString &name) { m_windows.push_back(name); }
    std::vector<QString> windowTitles; // the plain windows the code under test showed

    // The program ending itself: once, when expected.
    void expectEnd() { ++m_ends; }
    bool ended = false;

private:
    friend class ModalWatch;
    struct ExpectedModal {
        QString name;
        int result;
        ModalHandler handler;
    };
    struct ExpectedHandOver {
        QString link;
        bool result;
    };
    struct ExpectedStart {
        QString program;
        bool result;
    };
    // Takes the expectation for `window`; false (and a failure) when there is none for it.
    bool takeModal(QWidget *window, ExpectedModal *expected);
    // Takes the expectation for a plain window; false (and a failure) when there is none for it.
    bool takeWindow(QWidget *window);

    struct QueuedAnswer {
        platform::Answer answer;
        Qt::Key key; // 0: answered without a box
    };
    std::deque<QueuedAnswer> m_answers;
    std::deque<ColourHandler> m_colours;
    std::deque<ExpectedModal> m_modals;
    std::deque<QString> m_windows;
    std::deque<ExpectedHandOver> m_handOvers;
    std::deque<ExpectedStart> m_starts;
    int m_ends = 0;
};

// A fresh program folder for one test, set as the program's folder.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// A test fixture with both of the above.
class AppTest : public ::testing::Test {
protected:
    Hooks hooks;
    ProgramFolder folder;
};

// What the program's set-up step (the run command's installation step) did
// when run on `cartella` with `casa` as the user's home.
struct EsitoSetup {
    int status = -1; // the exit code; -1 when it crashed or did not end
    QString errori;  // what it wrote on standard error
};
EsitoSetup eseguiSetup(const QString &cartella, const QString &casa);

// Reads a PDF file back as text (pdftotext -layout).
QString pdfText(const QString &pdfPath);

// Every word of a PDF with its box in points (pdftotext -bbox), page by page.
struct PdfWord {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};
std::vector<PdfWord> pdfWords(const QString &pdfPath);

} // namespace testenv
