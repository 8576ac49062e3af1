// The build needs the spreadsheet library: without it the project does not
// configure, and says which library is missing (a program built without it
// could only fail every export). A file's read or write whose result a
// caller drops unseen, or takes for a bool without asking, does not build.
#include "support/AvviiDelTest.h"
#include "support/CheckScript.h"
#include "support/LimiteBlocco.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

TEST(Build, RefusesToConfigureWithoutTheSpreadsheetLibrary)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("nessun-pacchetto"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // pkg-config finds no library at all, as on a machine without the package.
    env.insert(QStringLiteral("PKG_CONFIG_LIBDIR"), dir.filePath(QStringLiteral("nessun-pacchetto")));
    env.remove(QStringLiteral("PKG_CONFIG_PATH"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    testenv::avvia(p, QStringLiteral(BOLMERIS_CMAKE),
                   {QStringLiteral("-S"), QStringLiteral(BOLMERIS_SOURCE_DIR), QStringLiteral("-B"),
                    dir.filePath(QStringLiteral("build")), QStringLiteral("-DBOLMERIS_TESTS=OFF"),
                    QStringLiteral("-DBOLMERIS_BENCH=OFF")});
    ASSERT_TRUE(testenv::attendiFine(p));
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_NE(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("xlsxwriter"))) << out.toStdString();
}

// Planted files compiled as the project compiles its own: its compiler, its
// warning flags (cmake/Warnings.cmake) and storage/IoResult.h itself. Each
// is built alone; a refused one names itself and what refused it.
TEST(Build, RefusesAWriteResultDroppedOrTakenForABool)
{
    struct Caso {
        const char *nome;
        const char *corpo;
        const char *rifiuto; // what the compiler's refusal names; nullptr: built
    } casi[] = {
        {"dropped", "void f() { scrivi(); }", "unused-result"},
        {"dropped by a member call", "struct A { storage::IoResult apri(); };\nvoid f(A &a) { a.apri(); }",
         "unused-result"},
        {"dropped in a destructor", "struct B { ~B() { scrivi(); } };", "unused-result"},
        {"returned as a bool", "bool f() { return scrivi(); }", "IoResult"},
        {"kept in a bool", "int f() { bool fatto = scrivi(); return fatto; }", "IoResult"},
        {"handed on as a bool", "void g(bool);\nvoid f() { g(scrivi()); }", "IoResult"},
        {"asked whether done", "int f() { if (!scrivi()) return 1; return 0; }", nullptr},
        {"its cause read", "int f() { const storage::IoResult r = scrivi(); return r ? 0 : r.error(); }", nullptr},
        {"its kind read", "bool f() { return scrivi().kind() == storage::IoResult::Kind::ToldAlready; }", nullptr},
        {"taken for a bool on purpose", "bool f() { return static_cast<bool>(scrivi()); }", nullptr},
        {"dropped on purpose", "void f() { storage::ignoreFailure(scrivi()); }", nullptr},
        {"dropped on purpose by a cast", "void f() { static_cast<void>(scrivi()); }", nullptr},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QByteArray lists = "cmake_minimum_required(VERSION 3.21)\n"
                       "project(Prova LANGUAGES CXX)\n"
                       "set(CMAKE_CXX_STANDARD 20)\n"
                       "set(CMAKE_CXX_STANDARD_REQUIRED ON)\n"
                       "include(\"" BOLMERIS_SOURCE_DIR "/cmake/Warnings.cmake\")\n"
                       "add_compile_options(${BOLMERIS_WARNING_FLAGS})\n"
                       "include_directories(\"" BOLMERIS_SOURCE_DIR "/src\")\n";
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const QByteArray nome = "caso_" + QByteArray::number(qulonglong(i));
        lists += "add_library(" + nome + " OBJECT " + nome + ".cpp)\n";
        testenv::writeFile(root + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".cpp"),
                           QByteArray("#include \"storage/IoResult.h\"\n\nstorage::IoResult scrivi();\n\n") +
                               casi[i].corpo + "\n");
    }
    testenv::writeFile(root + QStringLiteral("/CMakeLists.txt"), lists);
    const QString build = root + QStringLiteral("/build");
    const testenv::EsitoScript configured =
        testenv::eseguiScript(QStringLiteral(BOLMERIS_CMAKE),
                              {QStringLiteral("-S"), root, QStringLiteral("-B"), build,
                               QStringLiteral("-DCMAKE_CXX_COMPILER=" BOLMERIS_CXX_COMPILER)});
    ASSERT_EQ(configured.code, 0) << configured.output.toStdString();
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(std::string(c.nome) + ": " + c.corpo);
        const QString nome = QStringLiteral("caso_%1").arg(i);
        const testenv::EsitoScript r = testenv::eseguiScript(
            QStringLiteral(BOLMERIS_CMAKE), {QStringLiteral("--build"), build, QStringLiteral("--target"), nome});
        if (c.rifiuto) {
            EXPECT_NE(r.code, 0) << r.output.toStdString();
            EXPECT_TRUE(r.output.contains(nome + QStringLiteral(".cpp")) && r.output.contains(QLatin1String("error")) &&
                        r.output.contains(QLatin1String(c.rifiuto)))
                << r.output.toStdString();
        } else {
            EXPECT_EQ(r.code, 0) << r.output.toStdString();
        }
    }
}

} // namespace
