/*
 * Carries an invoice from the editor to paper. The template's boxes are filled with the editor's
 * trimmed texts, and the filled template is then printed once for each copy. Where the copies go
 * is kept apart from how they are drawn: stampanteCorrente returns a function that opens a surface
 * for a copy number, and stampaCopie calls it and hands the surface to StampaForm, which also ends
 * the document. The current printer must therefore be set before stampanteCorrente is called, and
 * the template filled before stampaCopie.
 */
#include "printing/StampaFattura.h"
#include "platform/PictureFile.h"

#include "invoices/core/AliquoteIva.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "platform/Printer.h"
#include "platform/core/ProgramFolder.h"
#include "printing/StampaForm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace printing {
namespace {
// A box's text or a label's caption, trimmed.
QString t(const QWidget *w) { return platform::controlText(w).trimmed(); }
} // namespace

QString destinatario(const QString &ditta, const QString &cognome, const QString &nome)
{
    if (ditta.isEmpty())
        return cognome + QLatin1Char(' ') + nome;
    if (!cognome.isEmpty() || !nome.isEmpty())
        return ditta + QStringLiteral(" di ") + cognome + QLatin1Char(' ') + nome;
    return ditta;
}

void compilaFattura(Modulo &m, const frmFattura &f)
{
    const QString sp = QStringLiteral(" ");
    m.scrivi(QStringLiteral("txtNumFatt"), QStringLiteral("FATTURA N. ") + t(f.txtNumFatt));
    m.scrivi(QStringLiteral("txtDataFatt"), QStringLiteral("Data emissione:  ") + t(f.txtGiorno) +
                                                QLatin1Char('/') + t(f.txtMese) + QLatin1Char('/') +
                                                t(f.txtAnno));
    m.scrivi(QStringLiteral("txtNomeDitta"), t(f.txtNomeDitta));
    m.scrivi(QStringLiteral("txtViaDitta"), t(f.txtViaDitta));
    m.scrivi(QStringLiteral("txtCittaDitta"),
             t(f.txtCapDitta) + sp + t(f.txtCittaDitta) + sp + t(f.txtProvDitta));
    // With no number the write is skipped, so the caption does not stand alone: the box keeps its
    // empty design text and the engine draws nothing for it.
    if (!t(f.txtIvaDitta).isEmpty())
        m.scrivi(QStringLiteral("txtIVADitta"), QStringLiteral("Partita IVA: ") + t(f.txtIvaDitta));
    m.scrivi(QStringLiteral("txtTelDitta"), QStringLiteral("Tel. ") + t(f.txtTelDitta));
    // Despite its name, this pair of boxes carries the firm's tax code.
    if (!t(f.txtFaxDitta).isEmpty())
        m.scrivi(QStringLiteral("txtFaxDitta"), QStringLiteral("Codice fiscale: ") + t(f.txtFaxDitta));
    m.scrivi(QStringLiteral("txtImpresaDitta"), t(f.txtImpresaDitta));
    m.scrivi(QStringLiteral("txtNomeCliente"),
             destinatario(t(f.txtDittaCliente), t(f.txtCognomeCliente), t(f.txtNomeCliente)));
    m.scrivi(QStringLiteral("txtViaCliente"), t(f.txtViaCliente) + sp + t(f.txtCivicoCliente));
    m.scrivi(QStringLiteral("txtCittaCliente"),
             t(f.txtCapCliente) + sp + t(f.txtCittaCliente) + sp + t(f.txtProvCliente));
    // The caption is read from the editor's own label, so the print follows what that label shows.
    if (!t(f.txtIvaCliente).isEmpty())
        m.scrivi(QStringLiteral("txtIVACliente"),
                 t(f.lblIvaCliente) + QStringLiteral(": ") + t(f.txtIvaCliente));
    if (!t(f.txtCodiceCliente).isEmpty())
        m.scrivi(QStringLiteral("txtCodiceCliente"),
                 QStringLiteral("Codice fiscale: ") + t(f.txtCodiceCliente));
    m.scrivi(QStringLiteral("txtRife"), QStringLiteral("  -  ") + t(f.txtRife));
    m.scrivi(QStringLiteral("txtPaga"), t(f.txtPaga));
    m.scrivi(QStringLiteral("txtBanca"), t(f.txtBanca));
    m.scrivi(QStringLiteral("txtNote"), QStringLiteral("Note:  ") + t(f.txtNote));

    // The line rows: editor line i on row i, empty lines keeping their row.
    for (int i = 1; i <= frmFattura::kLines; ++i) {
        m.scrivi(QStringLiteral("txtQuanto"), t(f.txtQuanto[i]), i);
        m.scrivi(QStringLiteral("txtDesc"), t(f.txtDesc[i]), i);
        m.scrivi(QStringLiteral("txtUnit"), t(f.txtUnit[i]), i);
        m.scrivi(QStringLiteral("txtTot"), t(f.txtTot[i]), i);
    }
    for (int i = 1; i <= frmFattura::kLines; ++i)
        m.scrivi(QStringLiteral("txtArt"), t(f.txtArt[i]), i);
    for (int i = 1; i <= frmFattura::kLines; ++i)
        m.scrivi(QStringLiteral("txtIVA"), t(f.txtIva[i]), i);
    for (int i = 1; i <= frmFattura::kLines; ++i)
        m.scrivi(QStringLiteral("txtSconto"), t(f.txtSconto[i]), i);

    // The suffix picks the printed column: "20" leads to txtImponibile20 and txtImposta20. The
    // template must hold both boxes for each suffix in the table.
    for (const invoices::Aliquota &a : invoices::kAliquoteIva) {
        const QString suffisso = QString::fromLatin1(a.suffisso);
        m.scrivi(QStringLiteral("txtImponibile") + suffisso, t(f.casellaDelCampo(a.campoImponibile)));
        m.scrivi(QStringLiteral("txtImposta") + suffisso, t(f.casellaDelCampo(a.campoImposta)));
    }
    // Totals are copied from the editor's labels and not calculated again, so paper and screen
    // show the same figures.
    const std::pair<const char *, const QLabel *> totali[] = {
        {"txtTotNetto", f.lblTotImponibile}, {"txtTotIVA", f.lblTotIva},
        {"txtTotFattura", f.lblTotFattura},
    };
    for (const auto &[nome, etichetta] : totali)
        m.scrivi(QString::fromLatin1(nome), t(etichetta));
    m.scrivi(QStringLiteral("txtPercRA"),
             QStringLiteral("R.A. ") + t(f.txtPercRA) + QStringLiteral("% sul netto :"));
    m.scrivi(QStringLiteral("txtTotRA"), t(f.lblTotRA));
    m.scrivi(QStringLiteral("txtTotPagato"), t(f.lblTotPagato));
}

QImage logoIntestazione(QSize box)
{
    return platform::readPicture(platform::programFile(QStringLiteral("Logo.bmp")), QRect(QPoint(0, 0), box));
}

int numeroCopie(const QString &testo)
{
    const double v = std::nearbyint(platform::leadingValue(testo));
    // Written as a negated range test so that a NaN, which fails both comparisons, also gives 0
    // and does not reach the cast. Negative counts within the range pass through; callers must
    // treat anything below 1 as no copies.
    if (!(v >= -32768 && v <= 32767))
        return 0;
    return static_cast<int>(v);
}

QString fileDellaCopia(const QString &file, int copia)
{
    if (copia <= 1)
        return file;
    // Only the last dot starts the suffix: copy 2 of "a.b.pdf" becomes "a.b (2).pdf". The arg call
    // applies to the short literal alone, so a "%1" in the file's own name is left as it is.
    const QFileInfo fi(file);
    return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(" (%1).").arg(copia) + fi.suffix();
}

Stampante stampanteCorrente(const QString &documento, QString *scelto)
{
    const QString stampante = platform::currentPrinterName();
    QString file;
    if (stampante == platform::pdfPrinterName() && platform::printToPdfFile().isEmpty()) {
        file = platform::PrintJob::choosePdfFile(documento);
        // An empty function, which the caller must test before calling it; `scelto` is left
        // untouched.
        if (file.isEmpty())
            return {};
    }
    if (scelto)
        *scelto = file;
    // Everything is captured by value, so the function outlives this call and keeps the printer
    // chosen now even if the current one changes later.
    return [documento, stampante, file](int copia) -> std::shared_ptr<platform::Surface> {
        // An empty name has to stay empty, because fileDellaCopia would build a non-empty one from
        // it for copy 2 onwards.
        const QString pdf = file.isEmpty() ? file : fileDellaCopia(file, copia);
        auto job = std::make_shared<platform::PrintJob>(documento, stampante, 1, pdf);
        job->setPortrait(true);
        // Only the first PDF is marked to open when done, so ten copies do not open ten documents.
        if (!pdf.isEmpty() && copia == 1)
            job->setOpenWhenDone(true);
        return job;
    };
}

Esito stampaCopie(const Modulo &m, int copie, const Stampante &stampante)
{
    // Each pass is a complete job: if copy 3 of 5 fails, copies 1 and 2 have already been ended
    // and stay printed. With a count below 1 the loop does not run and the result is Stampata.
    for (int copia = 1; copia <= copie; ++copia) {
        std::shared_ptr<platform::Surface> s = stampante(copia);
        if (!s)
            return Esito::Annullata;
        // The surface may have failed while it was being opened, so it is checked before anything
        // is drawn.
        if (s->failed()) {
            s->abort();
            return Esito::Fallita;
        }
        if (!StampaForm(m, *s)) {
            s->abort();
            return Esito::Fallita;
        }
    }
    return Esito::Stampata;
}

void segnalaErroreStampa(QWidget *parent)
{
    platform::messageBox(parent, platform::Icon::Critical, platform::Buttons::Ok,
                         QStringLiteral("Attenzione!"),
                         platform::printFailureText());
}

} // namespace printing
