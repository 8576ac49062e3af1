#pragma once
// Test support: every test runs in its own temporary program folder, and every
// message box, modal window, file chooser, shell hand-over and print job is
// answered here instead of blocking.
#include "platform/Dialogs.h"
#include "support/Clic.h"

#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QDialog;

namespace testenv {

// Installs hooks that fail the running test on any unexpected message box,
// modal window, file chooser, hand-over or program end.
void installFailingHooks();

// Records what was shown and answers it.
class Hooks {
public:
    Hooks();
    ~Hooks();

    // Message boxes: answers queued in order. A box that finds no answer
    // queued fails the test (it is recorded and gets its first button, OK /
    // Yes / Retry, so the test goes on), unless the test said with acceptAny()
    // that any box may come and take its first button. An answer still queued
    // when the test ends is a box that never came: that fails the test too.
    void answer(platform::Answer a) { m_answers.push_back(a); }
    // `n` boxes to come, each answered `a` (a step that brings n boxes, or none).
    void answer(platform::Answer a, std::size_t n) { m_answers.insert(m_answers.end(), n, a); }
    // Answers still queued: boxes that have not come yet.
    std::size_t pending() const { return m_answers.size(); }
    void acceptAny() { m_acceptAny = true; }
    std::vector<platform::MessageRecord> messages;
    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    QString lastTitle() const { return messages.empty() ? QString() : messages.back().title; }

    // Modal windows: the handler sees the dialog (shown, not blocking) and
    // returns its result; by default the dialog is recorded and rejected.
    std::function<int(QDialog *)> onModal;
    std::vector<QString> modalTitles; // window titles (or object names when untitled)

    // File choosers: the answers returned, in order (empty answer = cancelled).
    // A chooser that finds no answer queued fails the test and is cancelled;
    // an answer left when the test ends fails it too.
    std::deque<QString> files;

    // Shell hand-overs.
    std::vector<QUrl> urls;
    bool shellResult = true;
    std::vector<QString> started;
    std::vector<QStringList> startedArguments;
    bool startResult = true;

    bool ended = false;

private:
    std::deque<platform::Answer> m_answers;
    bool m_acceptAny = false;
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
