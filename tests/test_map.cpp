// The check that the map names only places and names that are there and
// reads in short sentences. It runs over a small checkout of its own here,
// and over the real one as the Map test.
#include "support/AvviiDelTest.h"
#include "support/CheckScript.h"
#include "support/LimiteBlocco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The macro is pasted to the path at compile time, so it has to expand to a string literal. The
// script comes from the source tree, while the checkout it judges is the temporary one the test
// builds.
const QString kScript = QStringLiteral(BOLMERIS_SOURCE_DIR "/scripts/check-map.sh");

using testenv::writeFile;

// `n` words, the first capitalised, as one sentence without its full stop.
QByteArray words(int n)
{
    // The first word stands before the loop, which therefore adds n - 1 more: 3 gives "Word word
    // word". An n of 0 or less still gives one word.
    QByteArray s = "Word";
    for (int i = 1; i < n; ++i)
        s += " word";
    return s;
}

struct Case {
    const char *what;
    QByteArray map;
    // True wants exit code 1 and no opening line of success, false wants code 0 and that line.
    bool refused;
};

// The names in these rows depend on the files the test below plants: renaming one there, or adding
// a file called `Partenza.cpp`, changes what a row proves.
std::vector<Case> cases()
{
    // The length rows sit on either side of a limit: 60 words pass and 61 fail in a sentence, 80
    // and 81 in a table cell. Where a sentence is joined from pieces, the later ones are
    // lowercased so that no capital suggests a new start: 30 + 31 makes 61. In the backquote row
    // the quoted text counts as two words, 35 + 2 + 24 = 61; split at its inner stop, both halves
    // would be short enough to pass.
    return {
        {"a file of the checkout", "Start at `src/app/Programma.cpp`.\n", false},
        {"a file named from src/", "The layout is `invoices/core/RecordFattura.h`.\n", false},
        {"a folder", "Tests go into `tests/` and `scripts/`.\n", false},
        {"a folder named alone", "Plain logic goes into the area's `core/`.\n", false},
        {"a pattern", "A window is `src/<area>/frmName.{h,cpp}`; `tests/*/core/` mirror it.\n", false},
        {"a name that is no path", "It calls `platform::openRegular` and `a / b`.\n", false},
        {"a file named without its folder", "Start at `Programma.cpp`, then `RecordFattura.h`.\n", false},
        {"a file of the checkout's top", "Every test runs through `test.sh` and `CMakeLists.txt`.\n", false},
        {"a file named without its folder that is nowhere", "Start at `Partenza.cpp`.\n", true},
        {"a file only a build folder holds", "The settings are in `Generato.h`.\n", true},
        {"names with a dot that are no files", "It waits on `hooks.files` and `hooks.pending()`.\n", false},
        {"a name its namespace qualifies", "It calls `app::eseguiProgramma` and `frmFattura::cmdSalva_Click()`.\n", false},
        {"a name a test holds", "A test waits `testenv::kLimiteBlocco`.\n", false},
        {"a name no source holds", "It calls `app::avviaProgramma`.\n", true},
        {"a name only a comment of a script holds", "It calls `app::soloNelloScript`.\n", true},
        {"a file that is not there", "Start at `src/app/Partenza.cpp`.\n", true},
        {"a file moved out of src/", "The layout is `invoices/RecordFattura.h`.\n", true},
        {"a folder that is not there", "Plain logic goes into the area's `nucleo/`.\n", true},
        {"a sentence of 60 words", words(60) + ".\n", false},
        {"a sentence of 61 words", words(61) + ".\n", true},
        {"two sentences of 40", words(40) + ". " + words(40) + ".\n", false},
        {"a sentence over lines", words(30) + "\n" + words(31).toLower() + ".\n", true},
        {"full stops inside backquotes end nothing", words(35) + " `a.b. C.d` " + words(24).toLower() + ".\n", true},
        {"an item of a list", "- " + words(61) + ".\n", true},
        {"items of 40 each", "- " + words(40) + ".\n- " + words(40) + ".\n", false},
        {"a code block", "```\n" + words(100) + "\n```\n", false},
        {"a cell of 80 words", "| kind | where |\n|---|---|\n| a | " + words(80) + " |\n", false},
        {"a cell of 81 words", "| kind | where |\n|---|---|\n| a | " + words(81) + " |\n", true},
    };
}

} // namespace

TEST(MapCheck, EachPlaceAndEachSentenceIsJudged)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    // The content matters here as well as the path: `app::eseguiProgramma` is accepted although
    // the file holds the name without its qualifier.
    writeFile(top.filePath(QStringLiteral("src/app/Programma.cpp")), "int eseguiProgramma();\n");
    writeFile(top.filePath(QStringLiteral("src/invoices/core/RecordFattura.h")), "");
    writeFile(top.filePath(QStringLiteral("src/storage/SafeWrite.h")), "int openRegular();\n");
    writeFile(top.filePath(QStringLiteral("src/invoices/frmFattura.h")), "void cmdSalva_Click();\n");
    writeFile(top.filePath(QStringLiteral("tests/test_main.cpp")), "");
    // This name stands only under tests/, so its row shows that a name need not come from src/.
    writeFile(top.filePath(QStringLiteral("tests/support/LimiteBlocco.h")), "constexpr int kLimiteBlocco = 1;\n");
    // The name appears in a comment and nowhere else in the tree, which is what its refused row
    // needs.
    writeFile(top.filePath(QStringLiteral("scripts/test.sh")), "# soloNelloScript\n");
    writeFile(top.filePath(QStringLiteral("CMakeLists.txt")), "");
    // A build folder inside the checkout: what only it holds is no file of ours.
    writeFile(top.filePath(QStringLiteral("build/CMakeCache.txt")), "");
    writeFile(top.filePath(QStringLiteral("build/gen/Generato.h")), "");
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        const QString map = top.filePath(QStringLiteral("ARCHITECTURE.md"));
        // Every row writes the same path, so the tree stays as planted and only the map differs.
        // The blank line closes the heading, letting a list, table or fence start its own block.
        writeFile(map, "# A map\n\n" + c.map);
        const testenv::EsitoScript r = testenv::eseguiScript(QStringLiteral("bash"), {kScript, top.path(), map});
        // Asking for exactly 1 keeps a script that could not run, which bash reports as 127, from
        // counting as a refusal.
        EXPECT_EQ(r.code, c.refused ? 1 : 0) << r.output.toStdString();
        EXPECT_EQ(r.output.startsWith(QStringLiteral("map: every place")), !c.refused) << r.output.toStdString();
    }
}
