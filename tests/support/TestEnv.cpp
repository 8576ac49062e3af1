#include "support/TestEnv.h"

#include "platform/Printer.h"
#include "support/AvviiDelTest.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"
#include "support/LimiteBlocco.h"
#include "platform/ShowWindow.h"
#include "storage/SafeWrite.h"
#include "support/Windows.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QProcess>
#include <QRegularExpression>
#include <thread>
#include <unordered_set>

// Qt's hooks for inspection tools (the same as its private qhooks_p.h): the
// callbacks every QObject's constructor and destructor calls.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace testenv {

namespace {
constexpr int kAddQObject = 3, kRemoveQObject = 4;
Hooks *g_hooks = nullptr;       // the running test's, when it has one
QWidget *g_handedOver = nullptr; // the window execModal's hook is showing to a handler

std::string describe(const QWidget *w)
{
    return '"' + w->windowTitle().toStdString() + "\" (" + w->objectName().toStdString() + ", " +
           w->metaObject()->className() + ')';
}

// Qt's own dialogs: the program shows them only through platform/.
bool isQtDialog(const QWidget *w)
{
    static const char *const kinds[] = {"QMessageBox",       "QFileDialog",
                                        "QColorDialog",   "QFontDialog",       "QInputDialog",
                                        "QProgressDialog", "QErrorMessage",    "QWizard",
                                        "QPrintDialog",   "QPageSetupDialog",  "QPrintPreviewDialog",
                                        "QAbstractPrintDialog"};
    const char *name = w->metaObject()->className();
    for (const char *k : kinds)
        if (qstrcmp(name, k) == 0)
            return true;
    return false;
}

// Closes a window nobody expected once its caller's loop runs: a dialog is
// rejected, which also ends its exec().
void dismiss(QWidget *w)
{
    QPointer<QWidget> window(w);
    QTimer::singleShot(0, qApp, [window] {
        if (!window)
            return;
        if (auto *d = qobject_cast<QDialog *>(window.data()))
            d->reject();
        else
            window->close();
    });
}

// Boxes and colour dialogs a test lets through to its own key or click,
// shown from now on: they need no expectModal.
int g_boxesLetThrough = 0, g_coloursLetThrough = 0;

// Acts on the window of kind T that the program shows from here on, from
// within the modal loop that shows it, once it is shown and active, as a
// user would: `act` clicks or presses a key in it. One never shown, one the
// desktop shows in Qt's place and one `act` leaves open fail the test and
// are closed. The caller sets the flag returned once the routine that shows
// the window has returned: a window that never came is then waited for no
// longer.
template <typename T>
std::shared_ptr<bool> actOnceActive(const char *what, std::function<void(T *)> act)
{
    auto over = std::make_shared<bool>(false);
    QTimer::singleShot(0, qApp, [over, what, act = std::move(act)] {
        T *w = nullptr;
        const bool venuto = QTest::qWaitFor(
            [&] {
                w = visibleWindow<T>();
                return *over || (w && (w->testAttribute(Qt::WA_DontShowOnScreen) || w->isActiveWindow()));
            },
            kLimiteBlocco);
        if (*over)
            return;
        if (!w) {
            ADD_FAILURE() << what << " never shown";
            return;
        }
        if (!venuto) {
            ADD_FAILURE() << what << " never became the active window";
            w->reject();
            return;
        }
        if (w->testAttribute(Qt::WA_DontShowOnScreen)) {
            ADD_FAILURE() << what << " shown by the desktop, not by Qt";
            w->reject();
            return;
        }
        QPointer<T> shown(w);
        act(w);
        if (shown && shown->isVisible()) {
            ADD_FAILURE() << what << " left open: \"" << shown->windowTitle().toStdString() << '"';
            shown->reject();
        }
    });
    return over;
}

bool matches(const QString &name, const QWidget *w)
{
    return name == w->objectName() || name == QLatin1String(w->metaObject()->className()) ||
           name == w->windowTitle() || name == w->windowTitle().trimmed();
}

// The objects the test made itself, on the test's thread while no event was
// being delivered, and not yet destroyed: Qt calls made() and gone() from
// every QObject's constructor and destructor (its hooks for inspection tools).
std::unordered_set<const QObject *> g_testsOwn;
std::thread::id g_testThread;
void made(QObject *o)
{
    if (Delivery::depth() == 0 && std::this_thread::get_id() == g_testThread)
        g_testsOwn.insert(o);
}
void gone(QObject *o)
{
    if (std::this_thread::get_id() == g_testThread)
        g_testsOwn.erase(o);
}

// A window of its own on the desktop, not a list's popup, a menu or a tooltip.
bool isPlainWindow(const QWidget *w)
{
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Tool;
}

// How many rounds of delivery a test's queued work gets at its end: a round
// delivers what the one before queued.
constexpr int kRoundsAtTestEnd = 100;

// What a test's handlers left queued when the test ended (a call posted or
// put off with a zero timer, and what that queues in turn) is delivered
// before the test is over, while the failing hooks watch: a window, box,
// hand-over or program start it brings fails the test that queued it. Left
// queued, it came in the next test of the same process, or in none when
// each test runs in a process of its own.
class QueuedAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (int round = 0; round < kRoundsAtTestEnd; ++round) {
            const unsigned long before = Delivery::delivered();
            QCoreApplication::processEvents();
            if (Delivery::delivered() == before)
                return;
        }
    }
};

// Every test starts with the write seam clear: the writes an earlier test
// of the same process counted (or a fault or hook it left set) made a test
// that waits for the first write of its own wait for one that never comes.
class SeamClearAtTestStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { storage::clearFault(); }
};
} // namespace

// Sees every window shown: one shown modal, or one of Qt's own dialogs, must
// be expected by the running test.
class ModalWatch : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isWindow() || w == g_handedOver)
            return false;
        if (g_boxesLetThrough > 0 && qobject_cast<QMessageBox *>(w)) {
            --g_boxesLetThrough;
            return false;
        }
        if (g_coloursLetThrough > 0 && qobject_cast<QColorDialog *>(w)) {
            --g_coloursLetThrough;
            return false;
        }
        if (!w->isModal() && !w->testAttribute(Qt::WA_ShowModal) && !isQtDialog(w)) {
            // A plain window the test shows itself (its Show is the only
            // event being delivered), or one the program opens its way.
            if (Delivery::depth() <= 1 || !isPlainWindow(w) || w == platform::windowBeingShown() ||
                g_testsOwn.count(w))
                return false;
            if (g_hooks) {
                if (g_hooks->takeWindow(w))
                    return false;
            } else {
                ADD_FAILURE() << "unexpected window: " << describe(w);
            }
            dismiss(w);
            return false;
        }
        if (g_hooks) {
            Hooks::ExpectedModal expected;
            if (g_hooks->takeModal(w, &expected))
                return false;
        } else {
            ADD_FAILURE() << "unexpected modal window: " << describe(w);
        }
        dismiss(w);
        return false;
    }
};

void installFailingHooks()
{
    static ModalWatch *watch = nullptr;
    if (!watch) {
        watchProgramStarts();
        // Appended after the watch over program starts: gtest tells a test's
        // end to its listeners last first, so a start the queued work makes
        // is reported too.
        ::testing::UnitTest::GetInstance()->listeners().Append(new QueuedAtTestEnd);
        ::testing::UnitTest::GetInstance()->listeners().Append(new SeamClearAtTestStart);
        watch = new ModalWatch;
        qApp->installEventFilter(watch);
        g_testThread = std::this_thread::get_id();
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&made);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&gone);
    }
    platform::setMessageHook([](const platform::MessageRecord &m) {
        ADD_FAILURE() << "unexpected message box: " << m.title.toStdString() << " / "
                      << m.text.toStdString();
        return m.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Cancel;
    });
    platform::setModalHook([](QDialog *d) {
        ADD_FAILURE() << "unexpected modal window: " << describe(d);
        return int(QDialog::Rejected);
    });
    platform::setFileHook([](const QString &kind, const QString &title, const QString &) {
        ADD_FAILURE() << "unexpected file chooser: " << kind.toStdString() << " "
                      << title.toStdString();
        return QString();
    });
    platform::setColorHook([](const QColor &) {
        ADD_FAILURE() << "unexpected colour chooser";
        return QColor();
    });
    platform::setShellHook([](const QUrl &u) {
        ADD_FAILURE() << "unexpected hand-over: " << u.toString().toStdString();
        return false;
    });
    platform::setStartHook([](const QString &p, const QStringList &) {
        ADD_FAILURE() << "unexpected program start: " << p.toStdString();
        return false;
    });
    platform::setEndHook([] { ADD_FAILURE() << "unexpected program end"; });
    platform::setPrintToPdfFile(QString());
    // No test reaches the machine's own print queues, and each starts on the
    // default printer with no earlier job's failure to tell.
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; });
    platform::resetCurrentPrinter();
    platform::forgetPrintFailure();
}

void Hooks::expectModal(const QString &name, int result) { m_modals.push_back({name, result, {}}); }
void Hooks::expectModal(const QString &name, ModalHandler handler)
{
    m_modals.push_back({name, QDialog::Rejected, std::move(handler)});
}
void Hooks::expectHandOver(const QString &link, bool result) { m_handOvers.push_back({link, result}); }
void Hooks::expectStart(const QString &program, bool result) { m_starts.push_back({program, result}); }

bool Hooks::takeModal(QWidget *window, ExpectedModal *expected)
{
    modalTitles.push_back(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle());
    if (m_modals.empty()) {
        ADD_FAILURE() << "modal window nobody expected: " << describe(window);
        return false;
    }
    if (!matches(m_modals.front().name, window)) {
        ADD_FAILURE() << "modal window " << describe(window) << " where "
                      << m_modals.front().name.toStdString() << " was expected";
        return false;
    }
    *expected = std::move(m_modals.front());
    m_modals.pop_front();
    return true;
}

bool Hooks::takeWindow(QWidget *window)
{
    windowTitles.push_back(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle());
    if (m_windows.empty()) {
        ADD_FAILURE() << "window nobody expected: " << describe(window);
        return false;
    }
    if (!matches(m_windows.front(), window)) {
        ADD_FAILURE() << "window " << describe(window) << " where " << m_windows.front().toStdString()
                      << " was expected";
        return false;
    }
    m_windows.pop_front();
    return true;
}

Hooks::Hooks()
{
    g_hooks = this;
    platform::clearProgramEnded();
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; });
    platform::resetCurrentPrinter();
    platform::forgetPrintFailure();
    platform::setMessageHook([this](const platform::MessageRecord &m) {
        messages.push_back(m);
        if (!m_answers.empty()) {
            const QueuedAnswer queued = m_answers.front();
            m_answers.pop_front();
            if (!queued.key)
                return queued.answer;
            const Qt::Key key = queued.key;
            const std::shared_ptr<bool> over = actOnceActive<QMessageBox>(
                "the message box", [key](QMessageBox *box) { QTest::keyClick(box->windowHandle(), key); });
            ++g_boxesLetThrough;
            const platform::Answer a = platform::showMessageBox(QApplication::activeWindow(), m);
            *over = true;
            g_boxesLetThrough = 0;
            keyAnswers.push_back(a);
            return a;
        }
        ADD_FAILURE() << "message box with no answer queued: " << m.title.toStdString() << " / "
                      << m.text.toStdString();
        switch (m.buttons) {
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoCancel: return platform::Answer::Yes;
        case platform::Buttons::RetryCancel: return platform::Answer::Retry;
        default: return platform::Answer::Ok;
        }
    });
    platform::setModalHook([this](QDialog *d) {
        ExpectedModal expected;
        if (m_modals.empty() && onModal) {
            modalTitles.push_back(d->windowTitle().isEmpty() ? d->objectName() : d->windowTitle());
        } else if (!takeModal(d, &expected)) {
            return int(QDialog::Rejected);
        }
        const ModalHandler handler = expected.handler ? expected.handler : onModal;
        if (!handler)
            return expected.result;
        QWidget *outer = g_handedOver;
        g_handedOver = d;
        d->show();
        const int r = handler(d);
        d->hide();
        g_handedOver = outer;
        return r;
    });
    platform::setColorHook([this](const QColor &initial) {
        if (m_colours.empty()) {
            ADD_FAILURE() << "colour chooser nobody expected";
            return QColor();
        }
        const std::shared_ptr<bool> over = actOnceActive<QColorDialog>("the colour chooser", m_colours.front());
        m_colours.pop_front();
        ++g_coloursLetThrough;
        const QColor chosen = platform::showColorChooser(QApplication::activeWindow(), initial);
        *over = true;
        g_coloursLetThrough = 0;
        return chosen;
    });
    platform::setFileHook([this](const QString &kind, const QString &title, const QString &) {
        if (files.empty()) {
            ADD_FAILURE() << "file chooser with no answer queued: " << kind.toStdString() << " "
                          << title.toStdString();
            return QString();
        }
        QString f = files.front();
        files.pop_front();
        return f;
    });
    platform::setShellHook([this](const QUrl &u) {
        urls.push_back(u);
        const QString link = u.toString(QUrl::FullyEncoded);
        if (m_handOvers.empty()) {
            ADD_FAILURE() << "hand-over nobody expected: " << link.toStdString();
            return false;
        }
        const ExpectedHandOver expected = m_handOvers.front();
        m_handOvers.pop_front();
        if (!link.startsWith(expected.link) && !u.toString().startsWith(expected.link)) {
            ADD_FAILURE() << "hand-over of " << link.toStdString() << " where "
                          << expected.link.toStdString() << "... was expected";
            return false;
        }
        return expected.result;
    });
    platform::setStartHook([this](const QString &p, const QStringList &arguments) {
        started.push_back(p);
        startedArguments.push_back(arguments);
        if (m_starts.empty()) {
            ADD_FAILURE() << "program start nobody expected: " << p.toStdString() << " "
                          << arguments.join(u' ').toStdString();
            return false;
        }
        const ExpectedStart expected = m_starts.front();
        m_starts.pop_front();
        if (!expected.program.isEmpty() && p != expected.program && QFileInfo(p).fileName() != expected.program) {
            ADD_FAILURE() << "program start of " << p.toStdString() << " where "
                          << expected.program.toStdString() << " was expected";
            return false;
        }
        return expected.result;
    });
    platform::setEndHook([this] {
        ended = true;
        if (m_ends == 0)
            ADD_FAILURE() << "program end nobody expected";
        else
            --m_ends;
    });
}

Hooks::~Hooks()
{
    reportStrayStarts();
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " answer(s) queued for message boxes that never came";
    if (!files.empty())
        ADD_FAILURE() << files.size() << " answer(s) queued for file choosers that never came";
    if (!m_colours.empty())
        ADD_FAILURE() << m_colours.size() << " colour chooser(s) expected, never came";
    for (const ExpectedModal &m : m_modals)
        ADD_FAILURE() << "modal window " << m.name.toStdString() << " expected, never came";
    for (const QString &w : m_windows)
        ADD_FAILURE() << "window " << w.toStdString() << " expected, never came";
    for (const ExpectedHandOver &h : m_handOvers)
        ADD_FAILURE() << "hand-over of " << h.link.toStdString() << "... expected, never came";
    for (const ExpectedStart &s : m_starts)
        ADD_FAILURE() << "start of " << s.program.toStdString() << " expected, never came";
    if (m_ends > 0)
        ADD_FAILURE() << "program end expected, never came";
    if (g_hooks == this)
        g_hooks = nullptr;
    installFailingHooks();
}

ProgramFolder::ProgramFolder() { platform::setProgramFolder(m_dir.path()); }
ProgramFolder::~ProgramFolder() { platform::setProgramFolder(QString()); }
QString ProgramFolder::file(const QString &name) const { return platform::joinPath(path(), name); }

EsitoSetup eseguiSetup(const QString &cartella, const QString &casa)
{
    const QString setup = QCoreApplication::applicationDirPath() + QStringLiteral("/bolmeris-setup");
    EXPECT_TRUE(QFile::exists(setup)) << setup.toStdString();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), casa);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    p.setProcessEnvironment(env);
    avvia(p, setup, {cartella});
    EXPECT_TRUE(testenv::attendiFine(p));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QString pdfText(const QString &pdfPath)
{
    QProcess p;
    avvia(p, QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!testenv::attendiFine(p))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString &pdfPath)
{
    std::vector<PdfWord> words;
    QProcess p;
    avvia(p, QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!testenv::attendiFine(p))
        return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({page, t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

} // namespace testenv

