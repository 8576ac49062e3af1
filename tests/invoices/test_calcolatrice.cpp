// The editor's calculator button starts the desktop's calculator, found
// through the installed desktop entries as the desktop's menus find it; with
// none installed it says so in Italian, naming the kind of program.
#include "invoices/EditorFixture.h"
#include "support/DesktopEntries.h"

#include <QFileInfo>

namespace {

class Calcolatrice : public EditorTest {
protected:
    // Desktop entries that belong to the test alone. The case with no calculator adds none and
    // counts on none being found, whatever the machine running the test has installed.
    testenv::DesktopOfItsOwn desktop;
};

TEST_F(Calcolatrice, StartsTheInstalledCalculator)
{
    const QString programma = desktop.program(QStringLiteral("qalculate-qt"));
    desktop.entry(desktop.system(2), QStringLiteral("io.github.Qalculate.qalculate-qt.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Qalculate!\nExec=" + programma.toUtf8() +
                      " %f\nCategories=Qt;Education;Math;Utility;Calculator;\n");
    // The expected start is announced before the click, and the hooks then record the program and
    // its arguments for the checks below.
    hooks.expectStart(programma);
    EXPECT_TRUE(testenv::clicca(w, "cmdCalc"));
    ASSERT_EQ(hooks.started.size(), 1u);
    EXPECT_EQ(hooks.started.front(), programma);
    // The entry's Exec line ends in %f, the place for a file name. With no file to open it must
    // vanish, not reach the program as an argument.
    EXPECT_EQ(hooks.startedArguments.front(), QStringList());
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(Calcolatrice, NoneInstalledIsSaidNamingTheKindOfProgram)
{
    // No entry has been written, so the search comes back empty: the click must start nothing and
    // give exactly one message.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdCalc"));
    EXPECT_TRUE(hooks.started.empty());
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Su questo computer non è stata trovata una calcolatrice."));
    EXPECT_FALSE(hooks.lastText().contains(QStringLiteral("Windows"), Qt::CaseInsensitive));
    EXPECT_FALSE(hooks.lastText().contains(QStringLiteral("CALC.EXE"), Qt::CaseInsensitive));
}

TEST_F(Calcolatrice, AFailedStartIsSaid)
{
    const QString programma = desktop.program(QStringLiteral("calcolatrice"));
    desktop.entry(desktop.user(), QStringLiteral("calcolatrice.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Calcolatrice\nExec=" + programma.toUtf8() +
                      "\nCategories=Calculator;\n");
    // The false makes the announced start fail. The entry is found and the attempt is still
    // recorded, so started holds one program although a message follows.
    hooks.expectStart(programma, false);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdCalc"));
    EXPECT_EQ(hooks.started.size(), 1u);
    EXPECT_EQ(hooks.lastText(), QStringLiteral("Non è stato possibile avviare la calcolatrice del computer."));
}

TEST_F(Calcolatrice, StartsACalculatorThatSaysSoOnlyByItsName)
{
    // galculator lists itself under "Utility" only; the office suite's
    // spreadsheet, installed too, is not a calculator.
    const QString programma = desktop.program(QStringLiteral("galculator"));
    // The Calculator category is absent here, so only the entry's names can identify it:
    // GenericName says "Scientific calculator", and "Calcolatrice scientifica" in Italian.
    desktop.entry(desktop.system(2), QStringLiteral("galculator.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Galculator\nGenericName=Scientific calculator\n"
                  "GenericName[it]=Calcolatrice scientifica\nExec=" + programma.toUtf8() +
                      "\nCategories=Utility;\n");
    // A decoy: its name contains "Calc" and its program is localc, so a search for that fragment
    // alone could pick it. Its categories are Office and Spreadsheet.
    desktop.entry(desktop.system(1), QStringLiteral("libreoffice-calc.desktop"),
                  "[Desktop Entry]\nType=Application\nName=LibreOffice Calc\nExec=" +
                      desktop.program(QStringLiteral("localc")).toUtf8() + " %U\nCategories=Office;Spreadsheet;\n");
    hooks.expectStart(programma);
    EXPECT_TRUE(testenv::clicca(w, "cmdCalc"));
    ASSERT_EQ(hooks.started.size(), 1u);
    EXPECT_EQ(hooks.started.front(), programma);
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}


// galculator's entry as Debian ships it says only "Perform simple and
// scientific calculations" under "Utility"; the button starts it.
TEST_F(Calcolatrice, StartsGalculatorAsShipped)
{
    // Unlike the entry written by hand above, this one has no helpful GenericName to go by, and
    // the spreadsheet's real entry stands beside it as the wrong choice.
    desktop.realEntry(desktop.system(2), QString(), QStringLiteral("galculator.desktop"));
    desktop.installed(QStringLiteral("galculator"));
    desktop.realEntry(desktop.system(2), QString(), QStringLiteral("libreoffice-calc.desktop"));
    desktop.installed(QStringLiteral("libreoffice"));
    hooks.expectStart(QStringLiteral("galculator"));
    EXPECT_TRUE(testenv::clicca(w, "cmdCalc"));
    ASSERT_EQ(hooks.started.size(), 1u);
    // Only the file name is compared, because the program may be started by its full path.
    EXPECT_EQ(QFileInfo(hooks.started.front()).fileName(), QStringLiteral("galculator"));
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

} // namespace
