#include "queries/EsportaFatture.h"

#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "platform/FoglioDiCalcolo.h"
#include "platform/core/ProgramFolder.h"
#include "queries/core/ElencoFatture.h"
#include "storage/MemoryFile.h"
#include "storage/RecordScan.h"
#include "storage/SafeWrite.h"
#include "storage/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <vector>

namespace queries {

RigheEsportazione righeEsportazione(const QString &path, const std::function<void(qint64)> &avanzamento,
                                    int parti)
{
    RigheEsportazione out;
    preparaArchivio(path);
    // Each run's rows apart, on a cache line of its own, then joined in file
    // order. The runs are raced (storage::PartsScan): what they write is
    // theirs, and a helper never calls `avanzamento`.
    struct alignas(64) Corsa {
        RigheEsportate righe;
        std::atomic<qint64> fatte{0}; // the run's rows done
    };
    const storage::RunOutputs<Corsa> corse(parti > 0 ? parti : storage::scanParts(QFileInfo(path).size()));
    // The rows done in all the runs together, as the calling thread tells
    // them after each block it reads: of each run, its copy further on.
    const auto finora = [](const storage::RunOutputs<Corsa> &tutte) {
        qint64 n = 0;
        for (int i = 0; i < tutte.runs(); ++i)
            n += std::max(tutte.copy(i, 0).fatte.load(std::memory_order_relaxed),
                          tutte.copy(i, 1).fatte.load(std::memory_order_relaxed));
        return n;
    };
    const std::function<void(qint64)> *chiamante = avanzamento ? &avanzamento : nullptr;
    constexpr qsizetype len = invoices::kRecordFatturaLength;
    storage::PartsScan scansione(
        path, invoices::kLayoutFattura, corse.runs(),
        [corse, chiamante, finora](const storage::ScanPart &p, QByteArrayView block, qint64) {
            Corsa &c = corse.of(p);
            const bool primo = c.righe.isEmpty();
            for (qsizetype at = 0; at < block.size(); at += len)
                c.righe.aggiungi(block.sliced(at, len));
            if (primo)
                c.righe.prevedi(c.righe.size(), p.last - p.first + 1);
            c.fatte.fetch_add(block.size() / len, std::memory_order_relaxed);
            if (p.onCaller && chiamante)
                (*chiamante)(finora(corse));
        },
        storage::PartsScan::Raced{});
    if (!scansione.finish()) {
        out.letto = false;
        return out;
    }
    // Each run's rows are the copy read first; the other copy of a run may
    // still be written by a helper, and is left to it.
    out.righe = std::move(corse.run(scansione, 0).righe);
    std::vector<RigheEsportate> altre;
    altre.reserve(size_t(corse.runs()));
    for (int i = 1; i < corse.runs(); ++i)
        altre.push_back(std::move(corse.run(scansione, i).righe));
    out.righe.accodaCorse(altre);
    if (avanzamento && !out.righe.isEmpty())
        avanzamento(out.righe.size());
    return out;
}

QString nomeCartellaPredefinito(const QString &anno)
{
    return platform::programFile(QStringLiteral("Fatture_") + anno + QStringLiteral(".xlsx"));
}

namespace {

// Column width in characters for the longest text of a column.
double larghezza(qsizetype caratteri) { return qBound(8.43, double(caratteri) * 1.1 + 2, 255.0); }

// The workbook's application properties ("docProps/app.xml"): the library
// names another vendor's program there, whatever wrote the file.
QByteArray proprietaApplicazione()
{
    const QByteArray foglio(kNomeFoglio);
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
                      "2006/docPropsVTypes\"><Application>") +
           kApplicazioneCartella +
           "</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs>"
           "<vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr>"
           "</vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>"
           "<TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>" +
           foglio +
           "</vt:lpstr></vt:vector></TitlesOfParts><LinksUpToDate>false</LinksUpToDate>"
           "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged></Properties>";
}

} // namespace

bool scriviCartella(const QString &target, const RigheEsportate &righe,
                    const std::function<void(qint64)> &avanzamento)
{
    const QFileInfo info(target);
    if (info.isDir() || (info.exists() && !info.isWritable()) || !info.absoluteDir().exists())
        return false;
    // The library writes the workbook into memory; its properties are set
    // there, then the workbook replaces the target through the one replace
    // routine (which first removes what killed exports left in the folder).
    const storage::MemoryFile memoria;
    if (!memoria.isValid())
        return false;

    // Each row goes to the sheet's file as soon as the next one starts: the
    // memory the export takes does not grow with the archive. (Texts are then
    // kept in their cells rather than in a table of shared strings.)
    const platform::XlsxLibrary *x = platform::xlsxLibrary();
    if (!x)
        return false;
    lxw_workbook_options opzioni{};
    opzioni.constant_memory = LXW_TRUE;
    lxw_workbook *wb = x->workbook_new_opt(QFile::encodeName(memoria.name()).constData(), &opzioni);
    if (!wb)
        return false;
    bool ok = true;
    lxw_worksheet *ws = x->workbook_add_worksheet(wb, kNomeFoglio);
    lxw_format *bold = x->workbook_add_format(wb);
    ok = ws && bold;
    if (ok)
        x->format_set_bold(bold);
    const QStringList &intest = intestazioniEsportazione();
    std::vector<qsizetype> larghe(size_t(kColonneEsportate), 0);
    for (int c = 0; ok && c < kColonneEsportate; ++c) {
        ok = x->worksheet_write_string(ws, 0, lxw_col_t(c), intest.at(c).toUtf8().constData(), bold) ==
             LXW_NO_ERROR;
        larghe[size_t(c)] = intest.at(c).size();
    }
    QString testo; // each cell's text, in one buffer used again
    for (qsizetype r = 0; ok && r < righe.size(); ++r) {
        for (int c = 0; ok && c < kColonneEsportate; ++c) {
            platform::fromAnsi(righe.cella(r, c), testo);
            const Cella cella = cellaDa(c, testo);
            const lxw_row_t row = lxw_row_t(r + 1);
            if (cella.tipo == Cella::Numero)
                ok = x->worksheet_write_number(ws, row, lxw_col_t(c), cella.numero, nullptr) == LXW_NO_ERROR;
            else if (!cella.testo.isEmpty())
                ok = x->worksheet_write_string(ws, row, lxw_col_t(c), cella.testo.toUtf8().constData(),
                                            nullptr) == LXW_NO_ERROR;
            larghe[size_t(c)] = qMax(larghe[size_t(c)], cella.testo.size());
        }
        if (ok && avanzamento)
            avanzamento(r + 1);
    }
    for (int c = 0; ok && c < kColonneEsportate; ++c)
        ok = x->worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), larghezza(larghe[size_t(c)]),
                                  nullptr) == LXW_NO_ERROR;
    // The workbook is written when it is closed; the close frees it either way.
    const bool chiuso = x->workbook_close(wb) == LXW_NO_ERROR;
    QByteArray scritta;
    if (!ok || !chiuso || !memoria.readAll(&scritta))
        return false;
    const QByteArray cartella =
        storage::zipReplaced(scritta, {QStringLiteral("docProps/app.xml"), proprietaApplicazione()});
    scritta.clear();
    return !cartella.isEmpty() && storage::replaceFile(info.absoluteFilePath(), cartella);
}

} // namespace queries
