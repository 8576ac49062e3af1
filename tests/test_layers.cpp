// The layer check: includes point down, nothing below app/ includes app/, and
// plain logic names no Qt module but QtCore, for every include the compiler
// finds in any file under src/ and for the file it reaches (no climbing out
// of a folder, no macro, no link, no file of ours included whole that is not
// a header). It runs over a small tree of its own here, and as a step of a
// real build, which it stops before the core library compiles. The rules' check (desktop calls, failure texts, includes
// by quotes) runs over a small tree of its own too.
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

const QString kScript = QStringLiteral(BOLMERIS_SOURCE_DIR "/scripts/check-layers.sh");
const QString kRules = QStringLiteral(BOLMERIS_SOURCE_DIR "/scripts/check-rules.sh");

using testenv::writeFile;

// The lines of a check's output that start with start: what it said of one
// planted file.
QStringList startingWith(const QStringList &lines, const QString &start)
{
    QStringList said;
    for (const QString &l : lines)
        if (l.startsWith(start))
            said << l;
    return said;
}

using Esito = testenv::EsitoScript;

Esito run(const QString &program, const QStringList &args) { return testenv::eseguiScript(program, args); }

TEST(LayerCheck, EachIncludeIsJudgedByItsFileAndTarget)
{
    const char *app = "app/ is the top layer";
    const char *path = "an include path names its folders from src/ down: no . or .. and no leading /";
    const char *macro = "an include names its file in quotes or angle brackets, never through a macro";
    const char *whole = "a file of ours is included only as a .h header";
    const char *link = "an include reaches a file of ours by its own path, never through a link";
    const char *qtcore = "plain logic uses QtCore only";
    struct Case {
        const char *file;
        const char *include;
        const char *refusal; // nullptr: accepted
    } cases[] = {
        // Plain logic and the Qt modules.
        {"invoices/core/Importi.cpp", "#include <QtWidgets/QWidget>", "plain logic uses QtCore only"},
        {"storage/Disco.cpp", "#include <QtGui/QColor>", "plain logic uses QtCore only"},
        {"customers/core/Scheda.h", "  #  include <QtPrintSupport/QPrinter>", "plain logic uses QtCore only"},
        {"invoices/core/Importi.cpp", "#include <QtWidgets/qwidget.h>", "plain logic uses QtCore only"},
        {"invoices/core/Importi.cpp", "#include \"QtWidgets/QWidget\"", "plain logic includes only plain logic"},
        // A module's folder reached from a system folder above it, which the
        // compiler searches too (/usr/include/x86_64-linux-gnu/qt6/...).
        {"invoices/core/Importi.cpp", "#include <qt6/QtWidgets/QWidget>", "plain logic uses QtCore only"},
        {"storage/Disco.cpp", "#include <x86_64-linux-gnu/qt6/QtGui/QColor>", "plain logic uses QtCore only"},
        {"invoices/core/Importi.cpp", "#include <qt6/QtCore/QString>", nullptr},
        {"invoices/Finestra.cpp", "#include <qt6/QtWidgets/QWidget>", nullptr},
        {"invoices/core/Importi.cpp", "#include <QtCore/QString>", nullptr},
        {"invoices/core/Importi.cpp", "#include <QString>", nullptr},
        {"invoices/Finestra.cpp", "#include <QtWidgets/QWidget>", nullptr},
        // A Qt header named bare, which compiles in a core header wherever a
        // window's file includes that header: the installed Qt's QtCore
        // folder tells what is QtCore's, its other folders what is not.
        {"invoices/core/Vista.h", "#include <QWidget>", qtcore},
        {"storage/Disco.cpp", "#include <QColor>", qtcore},
        {"customers/core/Scheda.h", "#include <qwidget.h>", qtcore},
        {"storage/Disco.cpp", "#include <qcolor.h>", qtcore},
        {"invoices/core/Importi.cpp", "#include <QtWidgets>", qtcore},
        {"storage/Disco.h", "#include <QtGui>", qtcore},
        {"printing/core/Pagina.h", "#include <QPrinter>", qtcore},
        {"invoices/core/Vista.h", "#include \"QWidget\"", qtcore},
        {"storage/Disco.cpp", "#include <QtGui/qcolor.h>", qtcore},
        {"invoices/core/Importi.cpp", "#include <QList>", nullptr},
        {"invoices/core/Importi.cpp", "#include <qglobal.h>", nullptr},
        {"invoices/core/Importi.cpp", "#include <qstring.h>", nullptr},
        {"storage/Disco.cpp", "#include <QtCore>", nullptr},
        {"storage/Disco.cpp", "#include \"QString\"", nullptr},
        {"storage/Disco.cpp", "#include <queue>", nullptr},
        {"invoices/Finestra.cpp", "#include <QWidget>", nullptr},
        {"printing/Stampa.h", "#include <qwidget.h>", nullptr},
        // Plain logic includes plain logic of its own layer or below.
        {"invoices/core/Calcolo.cpp", "#include \"platform/Dialogs.h\"", "plain logic includes only plain logic"},
        {"storage/RecordFile.cpp", "#include \"platform/core/Message.h\"", nullptr},
        {"customers/core/Scheda.cpp", "#include \"invoices/core/Calcolo.h\"", nullptr},
        // app/ is the top: nothing below includes it, its plain logic neither.
        {"invoices/frmFattura.cpp", "#include \"app/Servizi.h\"", "app/ is the top layer"},
        {"printing/Stampa.cpp", "#include \"app/frmVardelio.h\"", "app/ is the top layer"},
        {"shared/FinestraRicerca.cpp", "#include \"app/Servizi.h\"", "app/ is the top layer"},
        {"customers/frmScheda.cpp", "#include \"app/Servizi.h\"", "app/ is the top layer"},
        {"invoices/core/Calcolo.cpp", "#include \"app/core/Avvio.h\"", "app/ is the top layer"},
        {"app/frmVardelio.cpp", "#include \"customers/frmScheda.h\"", nullptr},
        // The services app/ implements are declared below every window.
        {"invoices/frmNote.cpp", "#include \"platform/ShellServices.h\"", nullptr},
        {"customers/Registra.cpp", "#include \"shared/AreeMenu.h\"", nullptr},
        // Down, never up or sideways.
        {"customers/frmScheda.cpp", "#include \"articles/frmMag.h\"", "never another area"},
        {"platform/Desktop.cpp", "#include \"invoices/frmFattura.h\"", "storage/ and platform/ include only each other"},
        {"invoices/frmFattura.cpp", "#include \"printing/StampaFattura.h\"", "invoices/ uses storage/ and platform/"},
        {"printing/Stampa.cpp", "#include \"shared/FinestraRicerca.h\"", "printing/ uses invoices/"},
        {"shared/FinestraRicerca.cpp", "#include \"customers/frmScheda.h\"", "shared/ uses printing/"},
        {"tools/frmLogo.cpp", "#include \"shared/FinestraRicerca.h\"", nullptr},
        // A header of ours named by angle brackets is judged all the same.
        {"articles/frmMag.cpp", "#include \"articles/core/RecordArticolo.h\"", nullptr},
        {"customers/frmScheda.cpp", "#include <articles/frmMag.h>", "never another area"},
        {"invoices/core/Calcolo.cpp", "#include <platform/Dialogs.h>", "plain logic includes only plain logic"},
        {"tools/frmLogo.cpp", "#include <shared/FinestraRicerca.h>", nullptr},
        // A path that climbs out of its folder, or starts anywhere but src/
        // or the file's own folder.
        {"storage/Disco.cpp", "#include \"storage/../app/Programma.h\"", path},
        {"storage/Disco.cpp", "#include \"../app/Programma.h\"", path},
        {"storage/Disco.cpp", "#include <storage/../app/Programma.h>", path},
        {"customers/frmScheda.cpp", "#include \"./articles/frmMag.h\"", path},
        {"storage/Disco.cpp", "#include \"/usr/include/app/Programma.h\"", path},
        {"storage/Disco.cpp", "#include \"storage/Registro.h\" // ../app/Programma.h", nullptr},
        // A file named through a macro, which the check cannot follow.
        {"storage/Disco.cpp", "#define H \"app/Programma.h\"\n#include H", macro},
        {"storage/Disco.cpp", "#define H(x) #x\n#include H(app/Programma.h)", macro},
        {"storage/Disco.cpp", "#define TITOLO \"app/Programma.h\"", nullptr},
        {"storage/Disco.cpp", "#if __has_include(\"app/core/Avvio.h\")\n#endif", nullptr},
        // A file of ours included whole that is no header: beside the file
        // or from src/, whatever its name.
        {"storage/Disco.cpp", "#include \"storage/Tabella.inc\"", whole},
        {"storage/Disco.cpp", "#include \"Tabella.inc\"", whole},
        {"storage/Disco.cpp", "#include \"storage/Modello.ipp\"", whole},
        {"storage/Disco.cpp", "#include <storage/Forma.hpp>", whole},
        {"storage/Disco.cpp", "#include \"Voci.def\"", whole},
        {"storage/Disco.cpp", "#include \"storage/Elenco\"", whole},
        {"invoices/frmFattura.cpp", "#include \"Righe.cpp\"", whole},
        {"storage/Disco.cpp", "#include \"Scorta.h\"", nullptr},
        {"storage/Disco.cpp", "#include \"Disco.moc\"", nullptr},
        {"storage/Disco.cpp", "#include <vector>", nullptr},
        // Every file under src/ is read, whatever its name.
        {"storage/Tabella.inc", "#include \"app/core/Avvio.h\"", app},
        {"storage/Elenco", "#include \"app/core/Avvio.h\"", app},
        {"storage/Modello.ipp", "#include <QtGui/QColor>", "plain logic uses QtCore only"},
        // An include is judged by the file it reaches: through a link, or a
        // file at the top of src/ found from a folder below.
        {"storage/Disco.cpp", "#include \"storage/alto/Programma.h\"", link},
        {"storage/Disco.cpp", "#include \"storage/Ponte.h\"", link},
        {"invoices/frmFattura.cpp", "#include \"Radice.h\"", "invoices/ uses storage/ and platform/"},
        // A directive wherever the compiler finds one, and nowhere else.
        {"storage/Disco.cpp", "#/* */include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "# include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "#inc\\\nlude \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "#include \\\n  \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "#include \"app/co\\\nre/Avvio.h\"", app},
        {"storage/Disco.cpp", "%:include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "#import \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "#include_next \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "/* a comment\n */ #include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "const char *s = \"/*\";\n#include \"app/core/Avvio.h\"\n// */", app},
        {"storage/Disco.cpp", "#error don't\n#include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "int a;\r#include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "\xEF\xBB\xBF#include \"app/core/Avvio.h\"", app},
        {"storage/Disco.cpp", "// #include \"app/core/Avvio.h\"", nullptr},
        {"storage/Disco.cpp", "/*\n#include \"app/core/Avvio.h\"\n*/", nullptr},
        {"storage/Disco.cpp", "const char *s = R\"(\n#include \"app/core/Avvio.h\"\n)\";", nullptr},
    };
    // Files in both trees that the cases include: the shell's header, files
    // of ours that are no header, one at the top of src/, and links to app/.
    const struct {
        const char *file;
        const char *text;
    } tree[] = {
        {"app/Programma.h", "// the shell\n"},
        {"storage/Scorta.h", "// a header\n"},
        {"storage/Tabella.inc", "// a table\n"},
        {"storage/Modello.ipp", "// a template\n"},
        {"storage/Forma.hpp", "// a header of another name\n"},
        {"storage/Voci.def", "// a list\n"},
        {"storage/Elenco", "// a file of no extension\n"},
        {"invoices/Righe.cpp", "// a source file\n"},
        {"Radice.h", "#include \"shared/FinestraRicerca.h\"\n"},
    };
    const struct {
        const char *link;
        const char *target;
    } links[] = {{"storage/alto", "app"}, {"storage/Ponte.h", "app/Programma.h"}};
    // Every case planted in one tree, each under a name of its own; then the
    // accepted ones alone, which pass and leave the stamp.
    auto planted = [](int i, const Case &c) {
        QString file = QLatin1String(c.file);
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        return file.insert(dot > file.lastIndexOf(QLatin1Char('/')) ? dot : file.size(), QStringLiteral("_%1").arg(i));
    };
    QTemporaryDir all, accepted;
    ASSERT_TRUE(all.isValid() && accepted.isValid());
    for (QTemporaryDir *d : {&all, &accepted}) {
        for (const auto &f : tree)
            writeFile(d->filePath(QStringLiteral("src/") + QLatin1String(f.file)), f.text);
        for (const auto &l : links)
            ASSERT_TRUE(QFile::link(d->filePath(QStringLiteral("src/") + QLatin1String(l.target)),
                                    d->filePath(QStringLiteral("src/") + QLatin1String(l.link))));
    }
    int i = 0;
    for (const Case &c : cases) {
        // The include first: a file's first bytes may be what is judged.
        const QByteArray text = QByteArray(c.include) + "\n// planted\n";
        writeFile(all.filePath(QStringLiteral("src/") + planted(i, c)), text);
        if (!c.refusal)
            writeFile(accepted.filePath(QStringLiteral("src/") + planted(i, c)), text);
        ++i;
    }
    for (QTemporaryDir *tree : {&all, &accepted})
        writeFile(tree->filePath(QStringLiteral("layers.stamp")), "from an earlier run\n");

    const Esito r = run(QStringLiteral("bash"), {kScript, all.filePath(QStringLiteral("src")),
                                                  all.filePath(QStringLiteral("layers.stamp"))});
    EXPECT_EQ(r.code, 1) << r.output.toStdString();
    EXPECT_FALSE(QFile::exists(all.filePath(QStringLiteral("layers.stamp")))); // the build step stays undone
    const QStringList lines = r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    i = 0;
    int refused = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        const QString start = QStringLiteral("layer: ") + planted(i++, c) + QStringLiteral(" includes ");
        const QStringList said = startingWith(lines, start);
        if (c.refusal) {
            ++refused;
            ASSERT_EQ(said.size(), 1) << r.output.toStdString();
            EXPECT_TRUE(said[0].endsWith(QLatin1Char(')')) && said[0].contains(QLatin1String(c.refusal)))
                << said[0].toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_EQ(lines.size(), refused) << r.output.toStdString();

    const Esito ok = run(QStringLiteral("bash"), {kScript, accepted.filePath(QStringLiteral("src")),
                                                   accepted.filePath(QStringLiteral("layers.stamp"))});
    EXPECT_EQ(ok.code, 0) << ok.output.toStdString();
    EXPECT_EQ(ok.output, QStringLiteral("layers: every include points down\n"));
    EXPECT_TRUE(QFile::exists(accepted.filePath(QStringLiteral("layers.stamp"))));
}

TEST(RulesCheck, EachForbiddenThingIsRefusedNamingItsRule)
{
    const char *desktop = "go through platform/";
    const char *failures = "failure texts are written only in platform/core/FailureTexts.cpp";
    const char *quotes = "a header of ours is included by quotes";
    const char *size = "a source file stays within 600 lines: split it by section";
    // Planted after a first line and followed by a line break: 601 and 600 lines.
    static const std::string troppe(599, '\n'), bastano(598, '\n');
    struct Case {
        const char *file;
        const char *text;
        const char *refusal; // nullptr: accepted
    } cases[] = {
        // Boxes, hand-overs, program starts, choosers and event loops.
        {"customers/Scheda.cpp", "void f() { QMessageBox::warning(nullptr, t, t); }", desktop},
        {"summaries/Stampa.cpp", "bool f(const QUrl &u) { return QDesktopServices::openUrl(u); }", desktop},
        {"tools/Avvia.cpp", "bool f() { return QProcess::startDetached(p, {}); }", desktop},
        {"articles/Foto.cpp", "#include <QFileDialog>", desktop},
        {"queries/Chiedi.cpp", "QString f() { return QInputDialog::getText(nullptr, t, t); }", desktop},
        {"tools/Colore.cpp", "QColor f() { return QColorDialog::getColor(); }", desktop},
        {"queries/Attesa.cpp", "void f(QEventLoop &loop) { loop.exec(QEventLoop::AllEvents); }", desktop},
        {"invoices/Finestra.cpp", "int f(QDialog *d) { return d->exec (); }", desktop},
        {"app/Avvio.cpp", "int f(QApplication &a) { return a.exec(); }", desktop},
        {"platform/Dialogs.cpp", "int f(QDialog *d) { QMessageBox b; QProcess p; return d->exec(); }", nullptr},
        {"invoices/Modale.cpp", "int f(QDialog *d) { return platform::execModal(d); }", nullptr},
        {"invoices/Commento.cpp", "// shown by exec() or a QMessageBox, never here\nint f();", nullptr},
        {"invoices/Testo.cpp", "const char *t = \"QProcess exec(\";", nullptr},
        // The failure texts' table, written elsewhere.
        {"tools/Titolo.cpp", "QString t() { return QStringLiteral(\"Messaggio di errore\"); }", failures},
        {"tools/Frase.cpp",
         "QString t() { return QStringLiteral(\"Accertarsi che il file di archivio non abbia \"\n"
         "                                   \"attributi di protezione.\"); }",
         failures},
        {"tools/Dentro.cpp", "const char *t = \"Fatto.\\r\\nIl sistema non permette di cancellare i dati. Altro\";",
         failures},
        // The backup wizard's titles, the set-up tool's words and the
        // archive's read, each in the table once.
        {"shared/Copia.cpp", "QString t(bool r) { return r ? QStringLiteral(\"Ripristino non riuscito\") : QString(); }",
         failures},
        {"shared/Salva.cpp", "const char *t = \"Backup non riuscito\";", failures},
        {"app/Installa.cpp", "void f() { std::fprintf(stderr, \"Impossibile scrivere il file della password in %s.\\n\\n%s\\n\", a, b); }",
         failures},
        {"app/Guida.cpp", "QString t(const QString &m) { return QStringLiteral(\"Impossibile scrivere la guida \") + m; }",
         failures},
        {"app/Icona.cpp", "void f() { std::fprintf(stderr, \"Impossibile scrivere l'icona di avvio in %s.\\n\", a); }",
         failures},
        {"shared/Lettura.cpp", "QString t() { return QStringLiteral(\"Impossibile leggere il file di archivio.\"); }",
         failures},
        {"articles/Lettura.cpp", "const char *t = \"Accertarsi che il file esista e non sia protetto dalla lettura.\";",
         failures},
        {"queries/Apri.cpp", "QString t() { return QStringLiteral(\"Impossibile aprire il file.\"); }", failures},
        {"tools/Altro.cpp", "QString t() { return QStringLiteral(\"Attenzione: Messaggio di errore\"); }", nullptr},
        {"tools/Copia.cpp", "QString t() { return QStringLiteral(\"Backup non riuscito, riprovare\"); }", nullptr},
        {"platform/core/FailureTexts.h", "// \"Messaggio di errore\"\nconst char *t = \"Messaggio di errore\";", nullptr},
        // Our headers by quotes.
        {"customers/Lista.cpp", "#include <invoices/frmFattura.h>", quotes},
        {"platform/Lista.cpp", "  #  include <storage/RecordFile.h>", quotes},
        {"customers/Elenco.cpp", "#include <QWidget>\n#include <QtCore/QString>\n#include \"invoices/frmFattura.h\"", nullptr},
        // Files within their size.
        {"articles/Lungo.cpp", troppe.c_str(), size},
        {"articles/Giusto.cpp", bastano.c_str(), nullptr},
    };
    QFile table(QStringLiteral(BOLMERIS_SOURCE_DIR "/src/platform/core/FailureTexts.cpp"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QByteArray texts = table.readAll();
    auto planted = [](int i, const Case &c) {
        QString file = QLatin1String(c.file);
        if (file.startsWith(QLatin1String("platform/core/FailureTexts")))
            return file; // the table's own files, by their names
        return file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("_%1").arg(i));
    };
    QTemporaryDir all, accepted;
    ASSERT_TRUE(all.isValid() && accepted.isValid());
    for (QTemporaryDir *tree : {&all, &accepted})
        writeFile(tree->filePath(QStringLiteral("src/platform/core/FailureTexts.cpp")), texts);
    int i = 0;
    for (const Case &c : cases) {
        const QByteArray text = QByteArray("// planted\n") + c.text + "\n";
        writeFile(all.filePath(QStringLiteral("src/") + planted(i, c)), text);
        if (!c.refusal)
            writeFile(accepted.filePath(QStringLiteral("src/") + planted(i, c)), text);
        ++i;
    }

    const Esito r = run(QStringLiteral("bash"), {kRules, all.filePath(QStringLiteral("src"))});
    EXPECT_EQ(r.code, 1) << r.output.toStdString();
    const QStringList lines = r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    i = 0;
    int refused = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        const QString start = QStringLiteral("rule: ") + planted(i++, c) + QLatin1Char(':');
        const QStringList said = startingWith(lines, start);
        if (c.refusal) {
            ++refused;
            ASSERT_EQ(said.size(), 1) << r.output.toStdString();
            EXPECT_TRUE(said[0].endsWith(QLatin1String(c.refusal) + QLatin1Char(')'))) << said[0].toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_EQ(lines.size(), refused) << r.output.toStdString();

    const Esito ok = run(QStringLiteral("bash"), {kRules, accepted.filePath(QStringLiteral("src"))});
    EXPECT_EQ(ok.code, 0) << ok.output.toStdString();
    EXPECT_EQ(ok.output, QStringLiteral("rules: every rule holds\n"));
}

// A small project planted in a folder of its own, whose core library waits
// for the layer check: its CMakeLists.txt says what to build after the
// check's include, its files hold what to compile.
struct PlantedBuild {
    const char *targets;
    QList<std::pair<QString, QByteArray>> files;
    const char *refusal; // what the check says of the first build
    QString mendedFile;  // once it holds mended, the same build goes through
    QByteArray mended;
    QString library;     // what the build makes
};

// Configures and builds the project with this CMake: the check refuses an
// include, and the build stops before any file compiles; then, mended, the
// same build goes through.
void buildRefusedThenMended(const PlantedBuild &p)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/CMakeLists.txt"),
              QByteArray("cmake_minimum_required(VERSION 3.21)\n"
                         "project(Prova LANGUAGES CXX)\n"
                         "include(\"" BOLMERIS_SOURCE_DIR "/cmake/CheckLayers.cmake\")\n")
                  + p.targets);
    for (const auto &[file, text] : p.files)
        writeFile(root + QLatin1Char('/') + file, text);

    const QString build = root + QStringLiteral("/build");
    const Esito configured = run(QStringLiteral(BOLMERIS_CMAKE), {QStringLiteral("-S"), root, QStringLiteral("-B"), build});
    ASSERT_EQ(configured.code, 0) << configured.output.toStdString();

    const QStringList buildArgs{QStringLiteral("--build"), build};
    const Esito refused = run(QStringLiteral(BOLMERIS_CMAKE), buildArgs);
    EXPECT_NE(refused.code, 0) << refused.output.toStdString();
    EXPECT_TRUE(refused.output.contains(QLatin1String(p.refusal))) << refused.output.toStdString();
    EXPECT_FALSE(refused.output.contains(QStringLiteral(".cpp.o"))) << refused.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(build + QLatin1Char('/') + p.library));

    writeFile(root + QLatin1Char('/') + p.mendedFile, p.mended);
    const Esito built = run(QStringLiteral(BOLMERIS_CMAKE), buildArgs);
    EXPECT_EQ(built.code, 0) << built.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(build + QLatin1Char('/') + p.library));
}

// A small project built as the program is: a core library over a source
// folder whose Qt folder holds the widget module's headers, so a widget
// include compiles unless the check stops the build. Once the include is
// gone the same build goes through.
TEST(LayerCheck, TheBuildStopsBeforeACoreFileThatIncludesAWidgetHeader)
{
    const QByteArray body = "int importo() { return 1; }\n";
    buildRefusedThenMended({
        .targets = "add_library(nucleo STATIC src/invoices/core/Importi.cpp)\n"
                   "target_include_directories(nucleo PRIVATE ${CMAKE_SOURCE_DIR}/qt)\n"
                   "bolmeris_check_layers(nucleo ${CMAKE_SOURCE_DIR}/src)\n",
        .files = {{QStringLiteral("qt/QtWidgets/QWidget"), "class QWidget {};\n"},
                  {QStringLiteral("src/invoices/core/Importi.cpp"), "#include <QtWidgets/QWidget>\n" + body}},
        .refusal = "layer: invoices/core/Importi.cpp includes <QtWidgets/QWidget> (plain logic uses QtCore only)",
        .mendedFile = QStringLiteral("src/invoices/core/Importi.cpp"),
        .mended = body,
        .library = QStringLiteral("libnucleo.a"),
    });
}

// What is QtCore's is read from the Qt whose QtCore folder is among the
// include folders given, not from a list: a Qt of two modules of its own here.
// With no QtCore folder to read, the check fails rather than pass unjudged.
TEST(LayerCheck, QtCoreIsWhatTheQtCoreFolderGivenHolds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString qt = dir.filePath(QStringLiteral("qt"));
    for (const char *header : {"QtCore/QString", "QtCore/qstring.h", "QtNuovo/QNuovo", "QtNuovo/qnuovo.h", "QtNuovo/QtNuovo"})
        writeFile(qt + QLatin1Char('/') + QLatin1String(header), "// a header\n");
    const struct {
        const char *include;
        bool refused;
    } cases[] = {{"<QNuovo>", true},   {"<qnuovo.h>", true},  {"<QtNuovo>", true}, {"<QString>", false},
                 {"<qstring.h>", false}, {"<QWidget>", false}, {"<QColor>", false}};
    const QString src = dir.filePath(QStringLiteral("src"));
    const QString stamp = dir.filePath(QStringLiteral("layers.stamp"));
    const QStringList folders{src, qt + QStringLiteral("/QtCore/"), qt};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.include);
        writeFile(src + QStringLiteral("/storage/Disco.h"), QByteArray("#include ") + c.include + "\n");
        writeFile(stamp, "from an earlier run\n");
        const Esito r = run(QStringLiteral("bash"), QStringList{kScript, src, stamp} + folders);
        if (c.refused) {
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.output.toStdString(),
                      "layer: storage/Disco.h includes " + std::string(c.include) + " (plain logic uses QtCore only)\n");
        } else {
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.output.toStdString(), "layers: every include points down\n");
        }
        EXPECT_EQ(QFile::exists(stamp), !c.refused);
    }

    writeFile(stamp, "from an earlier run\n");
    const Esito none = run(QStringLiteral("bash"), {kScript, src, stamp, dir.filePath(QStringLiteral("nessuno/QtCore"))});
    EXPECT_EQ(none.code, 2);
    EXPECT_EQ(none.output.toStdString(), "layers: no QtCore include folder given or found\n");
    EXPECT_FALSE(QFile::exists(stamp));
}

// The same build with the installed Qt: a core header that names a widget
// header bare, which only a window's file includes, stops the build before
// anything compiles; with QtCore's headers alone it goes through.
TEST(LayerCheck, TheBuildStopsBeforeAWindowCompilesACoreHeaderWithABareWidgetHeader)
{
    buildRefusedThenMended({
        .targets = "find_package(Qt6 REQUIRED COMPONENTS Core Widgets)\n"
                   "add_library(nucleo STATIC src/invoices/core/Importi.cpp)\n"
                   "target_include_directories(nucleo PUBLIC ${CMAKE_SOURCE_DIR}/src)\n"
                   "target_link_libraries(nucleo PUBLIC Qt6::Core)\n"
                   "bolmeris_check_layers(nucleo ${CMAKE_SOURCE_DIR}/src)\n"
                   "add_library(finestre STATIC src/invoices/Finestra.cpp)\n"
                   "target_link_libraries(finestre PRIVATE nucleo Qt6::Widgets)\n",
        .files = {{QStringLiteral("src/invoices/core/Importi.cpp"), "int importo() { return 1; }\n"},
                  {QStringLiteral("src/invoices/core/Vista.h"),
                   "#pragma once\n#include <QWidget>\ninline int larghezza(const QWidget &w) { return w.width(); }\n"},
                  {QStringLiteral("src/invoices/Finestra.cpp"),
                   "#include \"invoices/core/Vista.h\"\n#include <QWidget>\n"
                   "int finestra(const QWidget &w) { return w.width(); }\n"}},
        .refusal = "layer: invoices/core/Vista.h includes <QWidget> (plain logic uses QtCore only)",
        .mendedFile = QStringLiteral("src/invoices/core/Vista.h"),
        .mended = "#pragma once\n#include <QString>\n#include <qglobal.h>\n"
                  "inline int larghezza(const QString &s) { return int(s.size()); }\n",
        .library = QStringLiteral("libfinestre.a"),
    });
}

} // namespace
