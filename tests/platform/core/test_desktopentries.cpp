// Finding an installed application by its category (the calculator also by
// what its entry says of it), as the desktop's menus do, and the command
// line of a desktop entry.
#include "platform/core/DesktopEntries.h"
#include "support/DesktopEntries.h"
#include "support/MemoriaLimitata.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(DesktopEntries, ExecValues)
{
    // Each row pairs an Exec value with the program and arguments expected from it. Field codes
    // such as %c, %i, %U and %F vanish without leaving empty arguments, and %% becomes a single
    // percent sign. Quotes group words, even in mid-argument: --mode="a b" gives --mode=a b.
    // Within quotes a backslash yields the character after it, so \$HOME stays literal text. An
    // unclosed quote or an empty value gives an empty list, not a partial command.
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

// Builds an application entry with a fixed calculator name, so the category is what varies between
// cases. Extra keys in altro land after Categories in the same group and must bring their own line
// ends.
QByteArray voce(const QString &exec, const char *categorie, const char *altro = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=Calcolatrice\nName[it]=Calcolatrice\nExec=") +
           exec.toUtf8() + "\nCategories=" + categorie + "\n" + altro;
}

TEST(DesktopEntries, FindsTheFirstInstalledApplicationOfACategory)
{
    // One scenario: installa fills an empty desktop, then the search must give trovato with
    // exactly argomenti.
    struct Caso {
        const char *nome;
        std::function<void(const testenv::DesktopOfItsOwn &)> installa;
        const char *trovato; // the program's file name, empty for none
        QStringList argomenti;
    };
    // Yields the Exec value for a program of the given name. Cases that need a program which does
    // not exist write a path such as /nessuna/calcolatrice instead.
    const auto calc = [](const testenv::DesktopOfItsOwn &d, const char *nome) { return d.program(QString::fromLatin1(nome)); };
    const Caso casi[] = {
        {"nothing installed", [](const testenv::DesktopOfItsOwn &) {}, "", {}},
        {"only other kinds",
         [&](const testenv::DesktopOfItsOwn &d) {
             // This entry is also named Calcolatrice, yet must not be found: the search by
             // category pays no attention to names.
             d.entry(d.system(2), QStringLiteral("editor.desktop"), voce(calc(d, "editor"), "Utility;TextEditor;"));
         },
         "", {}},
        {"a system calculator",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The %U must be gone from the result, which is why the expected argument list is
             // empty.
             d.entry(d.system(2), QStringLiteral("org.gnome.Calculator.desktop"),
                     voce(calc(d, "gnome-calculator") + QStringLiteral(" %U"), "GNOME;GTK;Utility;Calculator;"));
         },
         "gnome-calculator", {}},
        {"the user's before the system's",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(1), QStringLiteral("a.desktop"), voce(calc(d, "sistema"), "Utility;Calculator;"));
             // The file name z sorts after a, so the win comes from the folder: the user's entries
             // are looked at before the system's. The category without a closing semicolon must
             // count as well, and --rpn must survive as an argument.
             d.entry(d.user(), QStringLiteral("z.desktop"), voce(calc(d, "utente") + QStringLiteral(" --rpn"), "Calculator"));
         },
         "utente", {"--rpn"}},
        {"a user's hidden copy removes it",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(2), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "kcalc"), "Qt;KDE;Utility;Calculator;"));
             // Same file name as the system's entry. Hidden=true must not merely skip this copy
             // but also keep the system's copy from being found.
             d.entry(d.user(), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "kcalc"), "Qt;KDE;Utility;Calculator;", "Hidden=true\n"));
         },
         "", {}},
        {"an entry in a subfolder is shadowed by its name",
         [&](const testenv::DesktopOfItsOwn &d) {
             // An entry's identity is its path below applications/ with slashes turned into
             // dashes, so kde/kcalc.desktop and kde-kcalc.desktop are the same entry. The one in
             // system(1) comes first and is not to be displayed, so the one in system(2) must not
             // surface in its place.
             d.entry(d.system(1), QStringLiteral("kde/kcalc.desktop"), voce(calc(d, "primo"), "Calculator;", "NoDisplay=true\n"));
             d.entry(d.system(2), QStringLiteral("kde-kcalc.desktop"), voce(calc(d, "secondo"), "Calculator;"));
         },
         "", {}},
        {"a program that is not installed",
         [&](const testenv::DesktopOfItsOwn &d) {
             // Two ways of not being installed: here Exec names a missing program; in b.desktop
             // Exec is there but TryExec is not. Both must be passed over without ending the
             // search, which goes on to system(2).
             d.entry(d.system(1), QStringLiteral("a.desktop"), voce(QStringLiteral("/nessuna/calcolatrice"), "Calculator;"));
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     voce(calc(d, "con-tryexec"), "Calculator;", "TryExec=/nessuna/calcolatrice\n"));
             d.entry(d.system(2), QStringLiteral("c.desktop"), voce(calc(d, "galculator"), "Utility;Calculator;"));
         },
         "galculator", {}},
        {"not an application, or another group",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The category is right but the type is Link, so there is nothing to run.
             d.entry(d.system(1), QStringLiteral("a.desktop"),
                     "[Desktop Entry]\nType=Link\nURL=https://example.org\nCategories=Calculator;\n");
             // Here Categories stands under an action's group. Keys count only within [Desktop
             // Entry], so this application has no category at all.
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     "[Desktop Entry]\nType=Application\nExec=" + calc(d, "b").toUtf8() +
                         "\n[Desktop Action Calc]\nCategories=Calculator;\n");
         },
         "", {}},
    };
    for (const Caso &c : casi) {
        // Built anew for each case: leftovers from an earlier one would upset the cases that
        // expect nothing.
        testenv::DesktopOfItsOwn desktop;
        c.installa(desktop);
        const auto trovato = platform::findApplication(QStringLiteral("Calculator"));
        if (*c.trovato == '\0') {
            // The streamed text is evaluated only when the expectation fails, that is when trovato
            // holds a value, so the dereference is valid.
            EXPECT_FALSE(trovato.has_value()) << c.nome << ": " << trovato->program.toStdString();
            continue;
        }
        ASSERT_TRUE(trovato.has_value()) << c.nome;
        // Only the file name is compared, since the program may be given with its folder.
        EXPECT_EQ(QFileInfo(trovato->program).fileName(), QString::fromLatin1(c.trovato)) << c.nome;
        EXPECT_EQ(trovato->arguments, c.argomenti) << c.nome;
    }
}

// An entry with only the keys given besides its type and program.
QByteArray voceCon(const QString &exec, const char *chiavi)
{
    // Unlike voce, this adds neither a name nor a category: whatever makes a case match, or not,
    // is in chiavi.
    return QByteArray("[Desktop Entry]\nType=Application\nExec=") + exec.toUtf8() + "\n" + chiavi;
}

TEST(DesktopEntries, FindsTheCalculatorByItsKindOrItsName)
{
    // There is no argument list here: these cases are about which entry is chosen, not how its
    // command is split.
    struct Caso {
        const char *nome;
        std::function<void(const testenv::DesktopOfItsOwn &)> installa;
        const char *trovato; // the program's file name, empty for none
    };
    const auto calc = [](const testenv::DesktopOfItsOwn &d, const char *nome) { return d.program(QString::fromLatin1(nome)); };
    const Caso casi[] = {
        {"nothing installed", [](const testenv::DesktopOfItsOwn &) {}, ""},
        {"galculator, listed under Utility only",
         [&](const testenv::DesktopOfItsOwn &d) {
             // Without the Calculator category, the word "calculator" in the descriptive texts has
             // to be enough.
             d.entry(d.system(2), QStringLiteral("galculator.desktop"),
                     voceCon(calc(d, "galculator"), "Name=Galculator\nGenericName=Scientific calculator\n"
                                                    "Comment=Scientific calculator\nCategories=Utility;\n"));
         },
         "galculator"},
        {"an Italian name only",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The plain name says nothing, so the match must come from Name[it], whatever
             // language the test runs in.
             d.entry(d.system(1), QStringLiteral("conti.desktop"),
                     voceCon(calc(d, "conti"), "Name=Conti\nName[it]=Calcolatrice\nCategories=Utility;\n"));
         },
         "conti"},
        {"an Italian generic name of a country's locale",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The country form [it_IT] must count as Italian, and the word may be one of several
             // in the value. No category is needed.
             d.entry(d.system(1), QStringLiteral("abaco.desktop"),
                     voceCon(calc(d, "abaco"), "Name=Abaco\nGenericName[it_IT]=Calcolatrice scientifica\n"));
         },
         "abaco"},
        {"a keyword",
         [&](const testenv::DesktopOfItsOwn &d) {
             // "calc" is accepted as a whole keyword; compare the words below that merely begin
             // with it.
             d.entry(d.user(), QStringLiteral("rpn.desktop"),
                     voceCon(calc(d, "rpn"), "Name=RPN\nKeywords=math;calc;rpn;\nCategories=Utility;\n"));
         },
         "rpn"},
        {"an Italian keyword",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The Italian plural counts too.
             d.entry(d.user(), QStringLiteral("somme.desktop"),
                     voceCon(calc(d, "somme"), "Name=Somme\nKeywords[it]=conti;calcolatrici;\n"));
         },
         "somme"},
        {"the office suite's spreadsheet is none",
         [&](const testenv::DesktopOfItsOwn &d) {
             d.entry(d.system(2), QStringLiteral("libreoffice-calc.desktop"),
                     voceCon(calc(d, "localc"),
                             "Name=LibreOffice Calc\nGenericName=Spreadsheet\nGenericName[it]=Foglio "
                             "elettronico\nKeywords=Accounting;Stats;OpenDocument Spreadsheet;Chart;"
                             "OpenOffice Calc;ods;xls;\nCategories=Office;Spreadsheet;\n"));
         },
         ""},
        {"a spreadsheet outside the office, or an office calculator, is none",
         [&](const testenv::DesktopOfItsOwn &d) {
             // The name alone would match, but the Spreadsheet category rules the entry out even
             // without Office.
             d.entry(d.system(1), QStringLiteral("a.desktop"),
                     voceCon(calc(d, "fogli"), "Name=Calc\nCategories=Spreadsheet;\n"));
             // The reverse case: Office by itself excludes an entry whose name contains the whole
             // word "calculator".
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     voceCon(calc(d, "ufficio"), "Name=Office calculator\nCategories=Office;Finance;\n"));
         },
         ""},
        {"words that only start alike are none",
         [&](const testenv::DesktopOfItsOwn &d) {
             // Matching is by whole words: Calcurse begins with "calc" but must not count as it.
             d.entry(d.system(1), QStringLiteral("a.desktop"),
                     voceCon(calc(d, "calcurse"), "Name=Calcurse\nGenericName=Calendar\nKeywords=calcurse;\n"));
             // Calcolo and calculation share a stem with the accepted words and are still refused.
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     voceCon(calc(d, "travi"), "Name=Travi\nName[it]=Calcolo strutturale\nKeywords=calculation;\n"));
             // The language tag is compared properly and not by its first letters: [item] begins
             // with "it" but is not Italian, so its "Calculator" is ignored.
             d.entry(d.system(1), QStringLiteral("c.desktop"),
                     voceCon(calc(d, "altro"), "Name=Altro\nName[item]=Calculator\n"));
         },
         ""},
        {"a calculator by its kind comes before one by its name",
         [&](const testenv::DesktopOfItsOwn &d) {
             // This entry has both orders in its favour, the user's folder and the earlier file
             // name. The category match in system(2) must still win, so the search by name may
             // decide only when no entry qualifies by category.
             d.entry(d.user(), QStringLiteral("a-galculator.desktop"),
                     voceCon(calc(d, "galculator"), "Name=Galculator\nGenericName=Calculator\nCategories=Utility;\n"));
             d.entry(d.system(2), QStringLiteral("z-kcalc.desktop"),
                     voceCon(calc(d, "kcalc"), "Name=KCalc\nCategories=Qt;KDE;Utility;Calculator;\n"));
         },
         "kcalc"},
        {"hidden or missing ones by their name are passed over",
         [&](const testenv::DesktopOfItsOwn &d) {
             // All three entries match by name. The first lacks its program and the second is not
             // to be displayed, so the same filters must hold in the search by name as in the one
             // by category.
             d.entry(d.system(1), QStringLiteral("a.desktop"),
                     voceCon(QStringLiteral("/nessuna/calcolatrice"), "Name=Calculator\n"));
             d.entry(d.system(1), QStringLiteral("b.desktop"),
                     voceCon(calc(d, "nascosta"), "Name=Calculator\nNoDisplay=true\n"));
             d.entry(d.system(1), QStringLiteral("c.desktop"),
                     voceCon(calc(d, "mate-calc"), "Name=Calcolatrice MATE\n"));
         },
         "mate-calc"},
    };
    for (const Caso &c : casi) {
        testenv::DesktopOfItsOwn desktop;
        c.installa(desktop);
        const auto trovato = platform::findCalculator();
        if (*c.trovato == '\0') {
            EXPECT_FALSE(trovato.has_value()) << c.nome << ": " << trovato->program.toStdString();
            continue;
        }
        ASSERT_TRUE(trovato.has_value()) << c.nome;
        EXPECT_EQ(QFileInfo(trovato->program).fileName(), QString::fromLatin1(c.trovato)) << c.nome;
    }
}


// The entries as the distributions ship them (tests/fixtures/applications/),
// each with the program it names installed: every calculator is found, alone
// or beside the spreadsheets, and no spreadsheet or other kind of program is
// ever taken for one.
TEST(DesktopEntries, FindsTheCalculatorsAsShippedAndNeverASpreadsheet)
{
    // Ties a shipped entry to the program that must be present for it to count as installed.
    struct Voce {
        const char *nome; // the file as shipped
        const char *sotto; // its subfolder of applications/
        const char *programma;
    };
    // The program is not always named after the entry: libreoffice-calc.desktop starts
    // libreoffice. The xcalc entry also checks that subfolders such as menu-xdg/ are searched.
    const Voce galculator{"galculator.desktop", "", "galculator"},
        gnome{"org.gnome.Calculator.desktop", "", "gnome-calculator"}, kcalc{"org.kde.kcalc.desktop", "", "kcalc"},
        mate{"mate-calc.desktop", "", "mate-calc"}, qalculate{"qalculate-gtk.desktop", "", "qalculate-gtk"},
        speedcrunch{"speedcrunch.desktop", "", "speedcrunch"}, grpn{"grpn.desktop", "", "grpn"},
        xcalc{"X-Debian-Applications-Science-Mathematics-xcalc.desktop", "menu-xdg/", "xcalc"},
        localc{"libreoffice-calc.desktop", "", "libreoffice"}, gnumeric{"gnumeric.desktop", "", "gnumeric"},
        gtkhash{"org.gtkhash.gtkhash.desktop", "", "gtkhash"}, vim{"vim.desktop", "", "vim"};
    struct Caso {
        std::vector<Voce> installate;
        const char *trovato; // the program found, empty for none
    };
    // Each calculator is tried alone, then each of the other programs alone and all together. The
    // last two rows add a calculator to that mix, so the others must neither be chosen nor stop
    // the search.
    const Caso casi[] = {
        {{galculator}, "galculator"},
        {{gnome}, "gnome-calculator"},
        {{kcalc}, "kcalc"},
        {{mate}, "mate-calc"},
        {{qalculate}, "qalculate-gtk"},
        {{speedcrunch}, "speedcrunch"},
        {{grpn}, "grpn"},
        {{xcalc}, "xcalc"},
        {{localc}, ""},
        {{gnumeric}, ""},
        {{gtkhash}, ""},
        {{vim}, ""},
        {{localc, gnumeric, gtkhash, vim}, ""},
        {{localc, gnumeric, gtkhash, vim, galculator}, "galculator"},
        {{localc, gnumeric, gtkhash, vim, xcalc}, "xcalc"},
    };
    for (const Caso &c : casi) {
        // These cases have no title, so the list of installed entries identifies them in a failure
        // message.
        std::string nomi;
        testenv::DesktopOfItsOwn desktop;
        for (const Voce &v : c.installate) {
            nomi += std::string(v.nome) + " ";
            // The entry and its program are set up separately, because an entry whose program is
            // missing would be passed over and the test would prove nothing about the choice.
            desktop.realEntry(desktop.system(2), QString::fromLatin1(v.sotto), QString::fromLatin1(v.nome));
            desktop.installed(QString::fromLatin1(v.programma));
        }
        const auto trovato = platform::findCalculator();
        if (*c.trovato == '\0') {
            EXPECT_FALSE(trovato.has_value()) << nomi << ": " << trovato->program.toStdString();
            continue;
        }
        // Records the failure and moves on to the next case, whereas ASSERT_TRUE would leave the
        // whole test at the first calculator not found.
        if (!trovato) {
            ADD_FAILURE() << nomi << ": none found";
            continue;
        }
        EXPECT_EQ(QFileInfo(trovato->program).fileName(), QString::fromLatin1(c.trovato)) << nomi;
    }
}

// An entry of 8 GB (a sparse file, taking no disk) among the user's: never
// read, in a process whose memory may grow far less than that; the
// calculator is found all the same.
TEST(DesktopEntries, AHugeEntryIsNotRead)
{
    testenv::DesktopOfItsOwn desktop;
    const QString enorme = desktop.user() + QStringLiteral("/applications/enorme.desktop");
    // Written as an ordinary entry first, with the right category, so nothing but its size marks
    // it out. It sits in the user's folder, which is searched before the system's.
    desktop.entry(desktop.user(), QStringLiteral("enorme.desktop"), voce(QStringLiteral("enorme"), "Utility;Calculator;"));
    {
        // The inner block closes the file before the search begins. ReadWrite keeps the existing
        // text, and growing the file leaves that text at its start.
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The cast matters: 8 << 30 is 8,589,934,592 bytes, beyond the range of a 32-bit int.
        ASSERT_TRUE(f.resize(qint64(8) << 30));
    }
    desktop.realEntry(desktop.system(2), QString(), QStringLiteral("mate-calc.desktop"));
    desktop.installed(QStringLiteral("mate-calc"));
    // The outcome comes back as a plain true or false: the search must both stay within the memory
    // limit and get past the huge entry to mate-calc.
    EXPECT_TRUE(testenv::conMemoriaLimitata([] {
        const auto trovato = platform::findCalculator();
        return trovato && QFileInfo(trovato->program).fileName() == QStringLiteral("mate-calc");
    }));
}

} // namespace
