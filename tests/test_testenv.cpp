// The shared test hooks: whatever the program shows or hands over that the
// test did not say it expects fails the test; what it expects passes; an
// expectation that never comes fails it too.
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/ShowWindow.h"
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest-spi.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The failures `f` records, instead of the running test's.
std::vector<std::string> guasti(const std::function<void()> &f)
{
    ::testing::TestPartResultArray risultati;
    {
        ::testing::ScopedFakeTestPartResultReporter r(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &risultati);
        f();
    }
    std::vector<std::string> messaggi;
    for (int i = 0; i < risultati.size(); ++i)
        messaggi.push_back(risultati.GetTestPartResult(i).message());
    return messaggi;
}

std::string elenco(const std::vector<std::string> &m)
{
    std::string s;
    for (const auto &x : m)
        s += x + " | ";
    return s;
}

// A window of the program, as it is named in a test.
struct Finestra : QDialog {
    Finestra()
    {
        setObjectName(QStringLiteral("frmProva"));
        setWindowTitle(QStringLiteral(" Finestra di prova"));
    }
};

// Ends a modal loop its window runs, as the user's close would.
void chiudiPresto(QDialog *d)
{
    QPointer<QDialog> w(d);
    QTimer::singleShot(0, qApp, [w] {
        if (w)
            w->reject();
    });
}

// A button the test shows, whose click runs `clic` as the code under test.
void alClic(const std::function<void()> &clic)
{
    QPushButton b;
    b.show();
    QObject::connect(&b, &QPushButton::clicked, clic);
    QTest::mouseClick(&b, Qt::LeftButton);
    QApplication::processEvents();
}

// A plain window the code under test makes and shows itself on a click.
void finestraVagante()
{
    QPointer<QWidget> aperta;
    alClic([&] {
        aperta = new QWidget;
        aperta->setObjectName(QStringLiteral("frmVagante"));
        aperta->show();
    });
    delete aperta;
}

struct Caso {
    const char *nome;
    std::function<void()> evento;                    // what the program does
    std::function<void(testenv::Hooks &)> giusta;    // the test's expectation of it
    std::function<void(testenv::Hooks &)> sbagliata; // an expectation of something else
    const char *inatteso;                            // words of the failure when nobody expected it
};

const Caso casi[] = {
    {"window through the modal seam",
     [] {
         Finestra f;
         EXPECT_EQ(platform::execModal(&f), int(QDialog::Rejected));
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmProva")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmAltra")); }, "modal window"},
    {"window expected by its title",
     [] {
         Finestra f;
         platform::execModal(&f);
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("Finestra di prova")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("Altra finestra")); }, "modal window"},
    {"window of the program opened with its own exec()",
     [] {
         Finestra f;
         chiudiPresto(&f);
         EXPECT_EQ(f.exec(), int(QDialog::Rejected));
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmProva")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmAltra")); }, "modal window"},
    {"window opened modal over its caller",
     [] {
         QWidget chiamante;
         chiamante.show();
         auto *f = new Finestra;
         f->setParent(&chiamante, Qt::Dialog);
         f->open();
         QApplication::processEvents();
         delete f;
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmProva")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmAltra")); }, "modal window"},
    {"colour chooser of Qt shown without a loop",
     [] {
         QColorDialog d;
         d.setOption(QColorDialog::DontUseNativeDialog);
         d.show();
         QApplication::processEvents();
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("QColorDialog")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("QFileDialog")); }, "QColorDialog"},
    {"box the test presses a key in",
     [] {
         platform::messageBox(platform::Icon::Question, platform::Buttons::OkCancel, QStringLiteral("Domanda"),
                              QStringLiteral("Procedere?"));
     },
     [](testenv::Hooks &h) { h.pressInBox(Qt::Key_Escape); }, nullptr, "message box"},
    {"colour choice of the program",
     [] {
         const testenv::ProgramFolder cartella; // where Qt's dialog keeps its state
         platform::chooseColor(nullptr, Qt::black);
     },
     [](testenv::Hooks &h) {
         h.expectColourChooser([](QColorDialog *d) { QTest::keyClick(d->windowHandle(), Qt::Key_Escape); });
     },
     nullptr, "colour chooser"},
    {"file chooser of Qt run by itself",
     [] {
         QFileDialog d;
         d.setOption(QFileDialog::DontUseNativeDialog);
         chiudiPresto(&d);
         d.exec();
     },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("QFileDialog")); },
     [](testenv::Hooks &h) { h.expectModal(QStringLiteral("frmProva")); }, "QFileDialog"},
    {"link handed to the desktop",
     [] { platform::openUrl(QUrl(QStringLiteral("mailto:a@b.it"))); },
     [](testenv::Hooks &h) { h.expectHandOver(QStringLiteral("mailto:a@b.it")); },
     [](testenv::Hooks &h) { h.expectHandOver(QStringLiteral("https://")); }, "hand-over"},
    {"document handed to the desktop",
     [] { platform::openUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/Guida.pdf"))); },
     [](testenv::Hooks &h) { h.expectHandOver(QStringLiteral("file:///tmp/Guida.pdf")); },
     [](testenv::Hooks &h) { h.expectHandOver(QStringLiteral("file:///tmp/Altro.pdf")); }, "hand-over"},
    {"program started",
     [] { platform::startProgram(QStringLiteral("/usr/bin/gnome-calculator"), {}); },
     [](testenv::Hooks &h) { h.expectStart(QStringLiteral("gnome-calculator")); },
     [](testenv::Hooks &h) { h.expectStart(QStringLiteral("galculator")); }, "program start"},
    {"plain window shown by the code under test",
     finestraVagante,
     [](testenv::Hooks &h) { h.expectWindow(QStringLiteral("frmVagante")); },
     [](testenv::Hooks &h) { h.expectWindow(QStringLiteral("frmAltra")); }, "window"},
    {"program ended",
     [] { platform::endProgram(); },
     [](testenv::Hooks &h) { h.expectEnd(); },
     nullptr, "program end"},
};

TEST(TestHooks, WhatNobodyExpectedFailsTheTestWhatWasExpectedPasses)
{
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Nobody expected it: one failure, naming what happened.
        auto g = guasti([&] {
            testenv::Hooks h;
            c.evento();
        });
        ASSERT_EQ(g.size(), 1u) << elenco(g);
        EXPECT_NE(g[0].find(c.inatteso), std::string::npos) << g[0];
        // The same with no test hooks at all, as between tests.
        g = guasti(c.evento);
        ASSERT_EQ(g.size(), 1u) << elenco(g);
        EXPECT_NE(g[0].find(c.inatteso), std::string::npos) << g[0];
        // Expected: no failure.
        g = guasti([&] {
            testenv::Hooks h;
            c.giusta(h);
            c.evento();
        });
        EXPECT_TRUE(g.empty()) << elenco(g);
        // Something else expected: it fails when it comes, and the
        // expectation left fails at the end.
        if (c.sbagliata) {
            g = guasti([&] {
                testenv::Hooks h;
                c.sbagliata(h);
                c.evento();
            });
            EXPECT_GE(g.size(), 1u) << elenco(g);
        }
        // Expected but never came.
        g = guasti([&] {
            testenv::Hooks h;
            c.giusta(h);
        });
        ASSERT_EQ(g.size(), 1u) << elenco(g);
        EXPECT_NE(g[0].find("never came"), std::string::npos) << g[0];
    }
    platform::clearProgramEnded();
}

// A box let through to the test's key answers what the key chose; a key
// that leaves it open fails the test and closes it. So does a colour
// dialog the test's handler leaves open.
TEST(TestHooks, AKeyInTheBoxAnswersItOneThatLeavesItOpenFails)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        h.pressInBox(Qt::Key_Escape);
        EXPECT_EQ(platform::messageBox(platform::Icon::None, platform::Buttons::YesNo, QStringLiteral("Domanda"),
                                       QStringLiteral("Procedere?")),
                  platform::Answer::No);
        EXPECT_EQ(h.keyAnswers, std::vector<platform::Answer>{platform::Answer::No});
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
    g = guasti([] {
        testenv::Hooks h;
        h.pressInBox(Qt::Key_A);
        EXPECT_EQ(platform::messageBox(platform::Icon::None, platform::Buttons::OkCancel, QStringLiteral("Domanda"),
                                       QStringLiteral("Procedere?")),
                  platform::Answer::Cancel);
    });
    ASSERT_EQ(g.size(), 1u) << elenco(g);
    EXPECT_NE(g[0].find("left open"), std::string::npos) << g[0];
    g = guasti([] {
        testenv::Hooks h;
        const testenv::ProgramFolder cartella;
        h.expectColourChooser([](QColorDialog *) {});
        EXPECT_FALSE(platform::chooseColor(nullptr, Qt::black).isValid());
    });
    ASSERT_EQ(g.size(), 1u) << elenco(g);
    EXPECT_NE(g[0].find("left open"), std::string::npos) << g[0];
}

// The windows the program opens its way, and those the test made itself,
// pass wherever they are shown.
TEST(TestHooks, AWindowOpenedThroughThePlatformOrMadeByTheTestPasses)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        QPointer<QWidget> aperta;
        alClic([&] {
            aperta = new QWidget;
            platform::showWindow(aperta);
        });
        EXPECT_TRUE(aperta && aperta->isVisible());
        delete aperta;
        QWidget propria;
        alClic([&] { propria.show(); });
        EXPECT_TRUE(propria.isVisible());
        EXPECT_TRUE(h.windowTitles.empty());
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
}

// A link given straight to Qt, past platform::openUrl, fails the test
// whatever its scheme, and opens nothing.
TEST(TestHooks, ALinkPastThePlatformFails)
{
    for (const char *link : {"https://example.com/", "http://example.com/", "ftp://example.com/",
                             "mailto:a@b.it", "file:///tmp/Guida.pdf", "tel:333", "callto:333", "sms:333",
                             "whatsapp://send?text=ciao", "geo:45.46,9.19", "skype:nome?call", "www.example.com"}) {
        SCOPED_TRACE(link);
        std::vector<std::string> g = guasti([&] {
            testenv::Hooks h;
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(link)));
        });
        ASSERT_EQ(g.size(), 1u) << elenco(g);
        EXPECT_NE(g[0].find("QDesktopServices::openUrl"), std::string::npos) << g[0];
    }
}

// A label that opens its links itself hands them to Qt from Qt's own
// library: the link fails the test all the same.
TEST(TestHooks, ALinkALabelOpensItselfFails)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        QLabel etichetta(QStringLiteral("<a href=\"geo:45.46,9.19\">Milano</a>"));
        etichetta.setOpenExternalLinks(true);
        etichetta.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&etichetta));
        QTest::mouseClick(&etichetta, Qt::LeftButton, {}, QPoint(3, etichetta.height() / 2));
    });
    ASSERT_EQ(g.size(), 1u) << elenco(g);
    EXPECT_NE(g[0].find("geo:45.46,9.19"), std::string::npos) << g[0];
}

// What a click's handler queues for later and the test never waits for: run
// at the end of a test of its own (below), what it brings fails that test.
struct Coda {
    const char *nome;
    std::function<void()> accoda; // the click's handler
    const char *inatteso;         // words of the failure; nullptr: none
};

void mostraVagante()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("frmInCoda"));
    w->show();
}

const Coda code[] = {
    {"finestra", [] { QTimer::singleShot(0, mostraVagante); }, "frmInCoda"},
    {"timer",
     [] {
         auto *t = new QTimer;
         t->setSingleShot(true);
         QObject::connect(t, &QTimer::timeout, [t] {
             mostraVagante();
             t->deleteLater();
         });
         t->start(0);
     },
     "frmInCoda"},
    {"catena", [] { QTimer::singleShot(0, [] { QTimer::singleShot(0, mostraVagante); }); }, "frmInCoda"},
    {"messaggio",
     [] {
         QMetaObject::invokeMethod(
             qApp,
             [] {
                 platform::messageBox(platform::Icon::Information, platform::Buttons::Ok, QStringLiteral("Avviso"),
                                      QStringLiteral("Messaggio in coda"));
             },
             Qt::QueuedConnection);
     },
     "Messaggio in coda"},
    {"modale",
     [] {
         QTimer::singleShot(0, [] {
             Finestra f;
             f.exec();
         });
     },
     "frmProva"},
    {"link", [] { QTimer::singleShot(0, [] { QDesktopServices::openUrl(QUrl(QStringLiteral("geo:1,2"))); }); },
     "geo:1,2"},
    {"nulla", [] {}, nullptr},
};

// Run by the test below, in a process of its own as CTest runs every test:
// a click whose handler queues the work BOLMERIS_CODA names, and the end.
TEST(TestHooks, DISABLED_AClickQueuesWorkAndTheTestEnds)
{
    const QString nome = qEnvironmentVariable("BOLMERIS_CODA");
    for (const Coda &c : code) {
        if (nome != QLatin1String(c.nome))
            continue;
        QPushButton b;
        b.show();
        QObject::connect(&b, &QPushButton::clicked, c.accoda);
        QTest::mouseClick(&b, Qt::LeftButton);
    }
}

TEST(TestHooks, WhatAHandlerQueuedFailsTheTestThatQueuedIt)
{
    for (const Coda &c : code) {
        SCOPED_TRACE(c.nome);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BOLMERIS_CODA"), QLatin1String(c.nome));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        testenv::avvia(p, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=TestHooks.DISABLED_AClickQueuesWorkAndTheTestEnds")});
        ASSERT_TRUE(testenv::attendiFine(p));
        const QString out = QString::fromUtf8(p.readAll());
        if (!c.inatteso) {
            EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
            EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
            continue;
        }
        EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  FAILED  ] TestHooks.DISABLED_AClickQueuesWorkAndTheTestEnds (")))
            << out.toStdString();
        EXPECT_EQ(out.count(QStringLiteral(": Failure\n")), 1) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.inatteso))) << out.toStdString();
    }
}

// The ways a program gets started past the platform layer: each one starts
// `touch FILE`, so that a run would leave the file behind.
struct Avvio {
    const char *nome;
    std::function<void(const QString &file)> avvia;
};

const Avvio avviiVaganti[] = {
    {"QProcess::startDetached",
     [](const QString &file) { QProcess::startDetached(QStringLiteral("touch"), {file}); }},
    {"QProcess::start, waiting for its end",
     [](const QString &file) {
         QProcess p;
         p.start(QStringLiteral("touch"), {file});
         p.waitForFinished();
     }},
    {"QProcess::start with an environment of its own",
     [](const QString &file) {
         QProcess p;
         p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
         p.start(QStringLiteral("touch"), {file});
         p.waitForFinished();
     }},
    {"QProcess::execute", [](const QString &file) { QProcess::execute(QStringLiteral("touch"), {file}); }},
    {"posix_spawnp",
     [](const QString &file) {
         const QByteArray f = QFile::encodeName(file);
         char touch[] = "touch";
         char *const argv[] = {touch, const_cast<char *>(f.constData()), nullptr};
         pid_t pid = 0;
         if (::posix_spawnp(&pid, "touch", nullptr, nullptr, argv, environ) == 0)
             ::waitpid(pid, nullptr, 0);
     }},
    {"fork and execlp",
     [](const QString &file) {
         const QByteArray f = QFile::encodeName(file);
         const pid_t pid = ::fork();
         if (pid == 0) {
             ::execlp("touch", "touch", f.constData(), static_cast<char *>(nullptr));
             ::_exit(127);
         }
         if (pid > 0)
             ::waitpid(pid, nullptr, 0);
     }},
    {"system", [](const QString &file) { (void)std::system(("touch " + QFile::encodeName(file)).constData()); }},
};

// A program the code under test starts itself, in a click's handler or in a
// handler the test calls directly, fails the running test naming the program
// and its arguments, and does not run; with or without the test's hooks.
TEST(TestHooks, AProgramStartedPastThePlatformFailsTheTestNamingItAndDoesNotRun)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("avviato"));
    for (const Avvio &a : avviiVaganti) {
        SCOPED_TRACE(a.nome);
        const std::function<void()> modi[] = {
            [&] {
                testenv::Hooks h;
                alClic([&] { a.avvia(file); });
            },
            [&] { alClic([&] { a.avvia(file); }); },
            [&] {
                testenv::Hooks h;
                a.avvia(file);
            },
        };
        for (const auto &modo : modi) {
            const std::vector<std::string> g = guasti(modo);
            ASSERT_EQ(g.size(), 1u) << elenco(g);
            EXPECT_NE(g[0].find("program started past the platform layer"), std::string::npos) << g[0];
            EXPECT_NE(g[0].find("touch"), std::string::npos) << g[0];
            EXPECT_NE(g[0].find(file.toStdString()), std::string::npos) << g[0];
            EXPECT_FALSE(QFile::exists(file));
        }
    }
}

// The programs a test starts itself, and those the platform layer starts on
// its real path, run and pass, also inside a handler.
TEST(TestHooks, TheTestsOwnProgramsAndThePlatformsRun)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("touch")).isEmpty());
    QTemporaryDir dir;
    const QString propria = dir.filePath(QStringLiteral("propria")), diretta = dir.filePath(QStringLiteral("diretta")),
                  piattaforma = dir.filePath(QStringLiteral("piattaforma"));
    std::vector<std::string> g = guasti([&] {
        testenv::Hooks h;
        alClic([&] {
            QProcess p;
            testenv::avvia(p, QStringLiteral("touch"), {propria});
            EXPECT_TRUE(testenv::attendiFine(p));
            EXPECT_EQ(p.exitCode(), 0);
            const testenv::AvviiDelTest propri;
            EXPECT_EQ(QProcess::execute(QStringLiteral("touch"), {diretta}), 0);
        });
        // The platform's own start, where no hook answers it.
        platform::setStartHook(nullptr);
        alClic([&] { EXPECT_TRUE(platform::startProgram(QStringLiteral("touch"), {piattaforma})); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(piattaforma); }, testenv::kLimiteBlocco));
        alClic([] { platform::canOpenType(QStringLiteral("application/pdf")); });
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
    EXPECT_TRUE(QFile::exists(propria));
    EXPECT_TRUE(QFile::exists(diretta));
    EXPECT_TRUE(QFile::exists(piattaforma));
    // A start the test allowed leaves nothing behind for the next one.
    g = guasti([] { testenv::Hooks h; });
    EXPECT_TRUE(g.empty()) << elenco(g);
}

TEST(TestHooks, AnExpectedWindowGoesToItsHandlerAndGivesItsResult)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        bool visto = false;
        h.expectModal(QStringLiteral("frmProva"), [&](QDialog *d) {
            visto = d->isVisible();
            return 7;
        });
        h.expectModal(QStringLiteral("frmProva"), int(QDialog::Accepted));
        Finestra f;
        EXPECT_EQ(platform::execModal(&f), 7);
        EXPECT_TRUE(visto);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(platform::execModal(&f), int(QDialog::Accepted));
        EXPECT_EQ(h.modalTitles.size(), 2u);
        EXPECT_EQ(h.modalsPending(), 0u);
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
}

TEST(TestHooks, AWindowTheTestShowsItselfPassesAndAWalkTakesEveryWindow)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        Finestra propria;
        propria.show();
        QApplication::processEvents();
        EXPECT_TRUE(propria.isVisible());
        propria.hide();
        // A walk: each window goes to the handler, which checks it.
        int viste = 0;
        h.onModal = [&](QDialog *d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("frmProva"));
            ++viste;
            return 3;
        };
        Finestra f;
        EXPECT_EQ(platform::execModal(&f), 3);
        EXPECT_EQ(platform::execModal(&f), 3);
        EXPECT_EQ(viste, 2);
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
}

TEST(TestHooks, AnUnexpectedWindowIsClosedAndItsLoopEnds)
{
    Finestra f;
    int risultato = -1;
    std::vector<std::string> g = guasti([&] { risultato = f.exec(); });
    EXPECT_EQ(g.size(), 1u) << elenco(g);
    EXPECT_EQ(risultato, int(QDialog::Rejected));
    EXPECT_FALSE(f.isVisible());
}

TEST(TestHooks, TheDesktopsAnswerIsTheOneExpected)
{
    std::vector<std::string> g = guasti([] {
        testenv::Hooks h;
        h.expectHandOver(QStringLiteral("tel:"), false);
        h.expectHandOver(QStringLiteral("tel:"), true);
        h.expectStart(QStringLiteral("galculator"), false);
        EXPECT_FALSE(platform::openUrl(QUrl(QStringLiteral("tel:333"))));
        EXPECT_TRUE(platform::openUrl(QUrl(QStringLiteral("tel:333"))));
        EXPECT_FALSE(platform::startProgram(QStringLiteral("galculator")));
        EXPECT_EQ(h.urls.size(), 2u);
        EXPECT_EQ(h.started, std::vector<QString>{QStringLiteral("galculator")});
    });
    EXPECT_TRUE(g.empty()) << elenco(g);
}

// Each test starts where a user's first print would: the default printer,
// and no earlier job's unwritten file that a failing printer's message tells
// instead of its own.
TEST(TestHooks, EachTestStartsWithNoEarlierPrintFailure)
{
    QTemporaryDir dir;
    {
        testenv::Hooks h;
        platform::setSystemPrintersHook(
            [] { return platform::SystemPrinters{{QStringLiteral("Ufficio")}, QString()}; });
        ASSERT_TRUE(platform::ImpostaStampante(QStringLiteral("Ufficio")));
        platform::PrintJob job(QStringLiteral("Elenco"), platform::pdfPrinterName(), 1,
                               dir.filePath(QStringLiteral("manca/elenco.pdf")));
        job.printLine(QStringLiteral("Elenco"));
        EXPECT_FALSE(job.endDoc());
        EXPECT_FALSE(platform::printFileFailureText().isEmpty());
    }
    testenv::Hooks h;
    EXPECT_EQ(platform::currentPrinterName(), platform::pdfPrinterName());
    EXPECT_EQ(platform::printFileFailureText(), QString());
    EXPECT_EQ(platform::printFailureText(), QStringLiteral("Si è verificato un errore durante l'operazione di "
                                                           "stampa.\r\n\r\nAccertarsi che la stampante sia "
                                                           "configurata correttamente."));
}

} // namespace
