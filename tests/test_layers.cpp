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

// A small project built as the program is: a core library over a source
// folder whose Qt folder holds the widget module's headers, so a widget
// include compiles unless the check stops the build.
TEST(LayerCheck, TheBuildStopsBeforeACoreFileThatIncludesAWidgetHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/CMakeLists.txt"),
              "cmake_minimum_required(VERSION 3.21)\n"
              "project(Prova LANGUAGES CXX)\n"
              "include(\"" BOLMERIS_SOURCE_DIR "/cmake/CheckLayers.cmake\")\n"
              "add_library(nucleo STATIC src/invoices/core/Importi.cpp)\n"
              "target_include_directories(nucleo PRIVATE ${CMAKE_SOURCE_DIR}/qt)\n"
              "bolmeris_check_layers(nucleo ${CMAKE_SOURCE_DIR}/src)\n");
    writeFile(root + QStringLiteral("/qt/QtWidgets/QWidget"), "class QWidget {};\n");
    const QByteArray body = "int importo() { return 1; }\n";
    const QString source = root + QStringLiteral("/src/invoices/core/Importi.cpp");
    writeFile(source, "#include <QtWidgets/QWidget>\n" + body);

    const QString build = root + QStringLiteral("/build");
    const Esito configured = run(QStringLiteral(BOLMERIS_CMAKE), {QStringLiteral("-S"), root, QStringLiteral("-B"), build});
    ASSERT_EQ(configured.code, 0) << configured.output.toStdString();

    const QStringList buildArgs{QStringLiteral("--build"), build};
    const Esito refused = run(QStringLiteral(BOLMERIS_CMAKE), buildArgs);
    EXPECT_NE(refused.code, 0) << refused.output.toStdString();
    EXPECT_TRUE(refused.output.contains(
        QStringLiteral("layer: invoices/core/Importi.cpp includes <QtWidgets/QWidget> (plain logic uses QtCore only)")))
        << refused.output.toStdString();
    EXPECT_FALSE(refused.output.contains(QStringLiteral("Importi.cpp.o"))) << refused.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(build + QStringLiteral("/libnucleo.a")));

    // Once the include is gone the same build goes through.
    writeFile(source, body);
    const Esito built = run(QStringLiteral(BOLMERIS_CMAKE), buildArgs);
    EXPECT_EQ(built.code, 0) << built.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(build + QStringLiteral("/libnucleo.a")));
}

} // namespace
