// The check that every function a header under src/ declares is used by the
// program or named in the map among the routines kept for the tests. It runs
// over a small tree and map of its own here, and over the real ones as the
// Seams test.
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

const QString kScript = QStringLiteral(BOLMERIS_SOURCE_DIR "/scripts/check-seams.sh");

using testenv::writeFile;

using Esito = testenv::EsitoScript;

Esito run(const QStringList &args) { return testenv::eseguiScript(QStringLiteral("bash"), QStringList{kScript} + args); }

// A map whose paragraph of seams names `names`, among other paragraphs.
QByteArray mapNaming(const QByteArray &names)
{
    return "# A map\n\nA paragraph that names `altraFunzione`, which is no seam.\n\n"
           "The routines the program keeps for its\ntests on purpose, the seams and hooks, are these; the\n"
           "`Seams` test checks them:\n- the boxes' hooks: " +
           names + " (`platform/Dialogs.h`).\n\nAnother paragraph.\n";
}

// Each case is one function planted in a header of its own, with whatever
// else its case needs in a source file of its own; refused or accepted.
struct Case {
    const char *name;   // the function judged
    const char *header; // planted as area/Caso_<i>.h
    const char *source; // planted as area/Caso_<i>.cpp (nullptr: none)
    bool refused;
};

const Case kCases[] = {
    // Declared, defined, and called by no one in src/.
    {"soloDaiTest", "int soloDaiTest(int x);", "int soloDaiTest(int x) { return x; }", true},
    {"letturaSoloTest", "class A0 {\npublic:\n    int letturaSoloTest() const { return m_x; }\n    int m_x = 0;\n};",
     nullptr, true},
    {"superficieSoloTest", "class A1 {\npublic:\n    const QImage &superficieSoloTest() const;\n};",
     "const QImage &A1::superficieSoloTest() const { static QImage i; return i; }", true},
    {"modelloSoloTest", "template <class V>\nbool modelloSoloTest(V &&v)\n{\n    return v();\n}", nullptr, true},
    // Named by the map, but not among its seams.
    {"altraFunzione", "void altraFunzione();", "void altraFunzione() {}", true},
    {"soloNelCommento", "void soloNelCommento();",
     "void soloNelCommento() {}\n// soloNelCommento() is called by the tests\n"
     "const char *t = \"soloNelCommento()\";",
     true},
    // Used by the program: a call, a qualified call, a connect, a name passed
    // as a function, a use in a macro, in an initializer at namespace level.
    {"chiamata", "bool chiamata();", "bool chiamata() { return true; }\nvoid f0() { if (!chiamata()) return; }", false},
    {"qualificata", "namespace ns {\nint qualificata();\n}",
     "namespace ns {\nint qualificata() { return 1; }\n}\nint f1() { return ns::qualificata(); }", false},
    {"gestore_Click", "class A2 : public QObject {\npublic:\n    void gestore_Click();\n};",
     "void A2::gestore_Click() {}\nvoid f2(A2 *a) { QObject::connect(a, &A2::destroyed, a, &A2::gestore_Click); }",
     false},
    {"minore", "bool minore(int a, int b);",
     "bool minore(int a, int b) { return a < b; }\nvoid f3(std::vector<int> &v) { std::sort(v.begin(), v.end(), minore); }",
     false},
    {"nellaMacro", "int nellaMacro();", "int nellaMacro() { return 2; }\n#define DUE nellaMacro()", false},
    {"allAvvio", "int allAvvio();", "int allAvvio() { return 3; }\nconst int kTre = allAvvio();", false},
    {"restituita", "inline int restituita() { return 4; }\ninline int quattro() { return restituita(); }",
     "int f4() { return quattro(); }", false},
    // Named among the map's seams.
    {"setQualcosaHook", "void setQualcosaHook(int h);", "void setQualcosaHook(int) {}", false},
    {"ganciSoloTest", "namespace platform {\nint ganciSoloTest();\n}", "namespace platform {\nint ganciSoloTest() { return 5; }\n}",
     false},
    // Not judged: what Qt and the base classes call.
    {"paintEvent", "class A3 : public QWidget {\nprotected:\n    void paintEvent(QPaintEvent *e) override;\n};",
     "void A3::paintEvent(QPaintEvent *) {}", false},
    {"A4", "class A4 {\npublic:\n    A4();\n    ~A4();\n    A4(const A4 &) = delete;\n};", "A4::A4() {}\nA4::~A4() {}", false},
};

TEST(SeamCheck, AFunctionOnlyTheTestsCallIsRefusedUnlessTheMapNamesIt)
{
    QTemporaryDir all, accepted;
    ASSERT_TRUE(all.isValid() && accepted.isValid());
    const QByteArray seams = "`platform::setMessageHook`, `setQualcosaHook`, `platform::ganciSoloTest`";
    for (QTemporaryDir *tree : {&all, &accepted})
        writeFile(tree->filePath(QStringLiteral("ARCHITECTURE.md")), mapNaming(seams));
    // The seam the map names first is declared, so that only the cases speak.
    for (QTemporaryDir *tree : {&all, &accepted}) {
        writeFile(tree->filePath(QStringLiteral("src/platform/Dialogs.h")), "void setMessageHook(int h);\n");
        writeFile(tree->filePath(QStringLiteral("src/platform/Dialogs.cpp")), "void setMessageHook(int) {}\n");
    }
    int i = 0;
    for (const Case &c : kCases) {
        const QString base = QStringLiteral("src/area/Caso_%1").arg(i++);
        for (QTemporaryDir *tree : {&all, &accepted}) {
            if (tree == &accepted && c.refused)
                continue;
            writeFile(tree->filePath(base + QStringLiteral(".h")), QByteArray("#pragma once\n") + c.header + "\n");
            if (c.source)
                writeFile(tree->filePath(base + QStringLiteral(".cpp")), QByteArray(c.source) + "\n");
        }
    }

    const Esito r = run({all.filePath(QStringLiteral("src")), all.filePath(QStringLiteral("ARCHITECTURE.md"))});
    EXPECT_EQ(r.code, 1) << r.output.toStdString();
    const QStringList lines = r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    i = 0;
    int refused = 0;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QString start = QStringLiteral("seam: area/Caso_%1.h:").arg(i++);
        const QString end = QStringLiteral(" ") + QLatin1String(c.name) +
                            QStringLiteral(" (only the tests call it: remove it, or name it among the map's seams)");
        const QStringList said = lines.filter(start);
        if (c.refused) {
            ++refused;
            ASSERT_EQ(said.size(), 1) << r.output.toStdString();
            EXPECT_TRUE(said[0].startsWith(start) && said[0].endsWith(end)) << said[0].toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_EQ(lines.size(), refused) << r.output.toStdString();

    const Esito ok =
        run({accepted.filePath(QStringLiteral("src")), accepted.filePath(QStringLiteral("ARCHITECTURE.md"))});
    EXPECT_EQ(ok.code, 0) << ok.output.toStdString();
    EXPECT_EQ(ok.output, QStringLiteral("seams: every function only the tests call is named in the map\n"));
}

// A routine the map names that src/ no longer holds makes the list false.
TEST(SeamCheck, ASeamTheSourcesNoLongerHoldIsRefused)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    writeFile(tree.filePath(QStringLiteral("ARCHITECTURE.md")), mapNaming("`setMessageHook`, `storage::tolto`"));
    writeFile(tree.filePath(QStringLiteral("src/platform/Dialogs.h")), "void setMessageHook(int h);\n");
    writeFile(tree.filePath(QStringLiteral("src/platform/Dialogs.cpp")), "void setMessageHook(int) {}\n");
    const Esito r = run({tree.filePath(QStringLiteral("src")), tree.filePath(QStringLiteral("ARCHITECTURE.md"))});
    EXPECT_EQ(r.code, 1) << r.output.toStdString();
    EXPECT_EQ(r.output, QStringLiteral("seam: tolto is named among the map's seams but src/ holds no such name\n"));
}

} // namespace
