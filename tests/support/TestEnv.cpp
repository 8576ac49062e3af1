#include "support/TestEnv.h"

#include "platform/Printer.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace testenv {

void installFailingHooks()
{
    platform::setMessageHook([](const platform::MessageRecord &m) {
        ADD_FAILURE() << "unexpected message box: " << m.title.toStdString() << " / "
                      << m.text.toStdString();
        return m.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Cancel;
    });
    platform::setModalHook([](QDialog *d) {
        ADD_FAILURE() << "unexpected modal window: " << d->windowTitle().toStdString() << " ("
                      << d->objectName().toStdString() << ")";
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
    // default printer.
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; });
    platform::resetCurrentPrinter();
}

Hooks::Hooks()
{
    platform::clearProgramEnded();
    platform::setSystemPrintersHook([] { return platform::SystemPrinters{}; });
    platform::resetCurrentPrinter();
    platform::setMessageHook([this](const platform::MessageRecord &m) {
        messages.push_back(m);
        if (!m_answers.empty()) {
            platform::Answer a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        if (!m_acceptAny)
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
        modalTitles.push_back(d->windowTitle().isEmpty() ? d->objectName() : d->windowTitle());
        if (onModal) {
            d->show();
            int r = onModal(d);
            d->hide();
            return r;
        }
        return int(QDialog::Rejected);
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
        return shellResult;
    });
    platform::setStartHook([this](const QString &p, const QStringList &arguments) {
        started.push_back(p);
        startedArguments.push_back(arguments);
        return startResult;
    });
    platform::setEndHook([this] { ended = true; });
}

Hooks::~Hooks()
{
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " answer(s) queued for message boxes that never came";
    if (!files.empty())
        ADD_FAILURE() << files.size() << " answer(s) queued for file choosers that never came";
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
    p.start(setup, {cartella});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QString pdfText(const QString &pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString &pdfPath)
{
    std::vector<PdfWord> words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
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
