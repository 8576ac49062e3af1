// Finding an installed application by its category, as the desktop's menus
// do, and the command line of a desktop entry.
#include "platform/core/DesktopEntries.h"
#include "support/DesktopEntries.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(DesktopEntries, ExecValues)
{
    const struct {
        const char *exec;
        QStringList command;
    } casi[] = {
        {"gnome-calculator", {"gnome-calculator"}},
        {"kcalc -caption %c %i", {"kcalc", "-caption"}},
        {"galculator %U", {"galculator"}},
        {"qalculate-gtk  %F  --new", {"qalculate-gtk", "--new"}},
        {"\"/opt/Calc Pro/bin/calc\" --mode=\"a b\"", {"/opt/Calc Pro/bin/calc", "--mode=a b"}},
        {"sh -c \"echo \\\"x\\\" \\$HOME\"", {"sh", "-c", "echo \"x\" $HOME"}},
        {"calc --percent=100%%", {"calc", "--percent=100%"}},
        {"calc \"unclosed", {}},
        {"", {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(platform::execCommand(QString::fromUtf8(c.exec)), c.command) << c.exec;
}

QByteArray voce(const QString &exec, const char *categorie, const char *altro = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=Calcolatrice\nName[it]=Calcolatrice\nExec=") +
           exec.toUtf8() + "\nCategories=" + categorie + "\n" + altro;
}

TEST(DesktopEntries, FindsTheFirstInstalledApplicationOfACategory)
{
    struct Caso {
        const char *nome;
        std::function<void(const testenv::DesktopOfItsOwn &)> installa;
        const char *trovato; // the program's file name, empty for none
        QStringList argomenti;
    };
    const auto calc = [](const testenv::DesktopOfItsOwn &d, const char *nome) { return d.program(QString::fromLatin1(nome)); };
    const Caso casi[] = {
        {"nothing installed", [](const testenv::DesktopOfItsOwn &) {}, "", {}},
        {"only other kinds",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(2), QStringLiteral("editor.desktop"), voce(calc(d, "editor"), "Utility;TextEditor;"));
         },
         "", {}},
        {"a system calculator",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(2), QStringLiteral("org.gnome.Calculator.desktop"),
                     voce(calc(d, "gnome-calculator") + QStringLiteral(" %U"), "GNOME;GTK;Utility;Calculator;"));
         },
         "gnome-calculator", {}},
        {"the user's before the system's",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(1), QStringLiteral("a.desktop"), voce(calc(d, "sistema"), "Utility;Calculator;"));
             d.entry(d.user(), QStringLiteral("z.desktop"), voce(calc(d, "utente") + QStringLiteral(" --rpn"), "Calculator"));
         },
         "utente", {"--rpn"}},
        {"a user's hidden copy removes it",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(2), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "kcalc"), "Qt;KDE;Utility;Calculator;"));
             d.entry(d.user(), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "kcalc"), "Qt;KDE;Utility;Calculator;", "Hidden=true\n"));
         },
         "", {}},
        {"an entry in a subfolder is shadowed by its name",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(1), QStringLiteral("kde/kcalc.desktop"), voce(calc(d, "primo"), "Calculator;", "NoDisplay=true\n"));
             d.entry(d.system(2), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "secondo"), "Calculator;"));
         },
         "", {}},
        {"a program that is not installed",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(1), QStringLiteral("a.desktop"), voce(QStringLiteral("/nessuna/calcolatrice"), "Calculator;"));
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     voce(calc(d, "con-tryexec"), "Calculator;", "TryExec=/nessuna/calcolatrice\n"));
             d.entry(d.system(2), QStringLiteral("c.desktop"), voce(calc(d, "galculator"), "Utility;Calculator;"));
         },
         "galculator", {}},
        {"not an application, or another group",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(1), QStringLiteral("a.desktop"),
                     "[Desktop Entry]\nType=Link\nURL=https://example.org\nCategories=Calculator;\n");
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     "[Desktop Entry]\nType=Application\nExec=" + calc(d, "b").toUtf8() +
                         "\n[Desktop Action Calc]\nCategories=Calculator;\n");
         },
         "", {}},
    };
    for (const Caso &c : casi) {
        testenv::DesktopOfItsOwn desktop;
        c.installa(desktop);
        const auto trovato = platform::findApplication(QStringLiteral("Calculator"));
        if (*c.trovato == '\0') {
            EXPECT_FALSE(trovato.has_value()) << c.nome << ": " << trovato->program.toStdString();
            continue;
        }
        ASSERT_TRUE(trovato.has_value()) << c.nome;
        EXPECT_EQ(QFileInfo(trovato->program).fileName(), QString::fromLatin1(c.trovato)) << c.nome;
        EXPECT_EQ(trovato->arguments, c.argomenti) << c.nome;
    }
}

} // namespace
