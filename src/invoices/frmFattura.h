#pragma once
// The invoice editor: one invoice of the open year archive at a time, its
// seller, customer, number and date, 20 lines on four pages, the totals, and
// the toolbar that saves, browses, clears and opens the other invoice windows.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QFont>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "invoices/core/DatiFattura.h"
#include "invoices/core/RecordFattura.h"
#include "invoices/core/RigheFattura.h"
#include "platform/ScalableWindow.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class PictureButton;
struct SettingsKey;
}

// The line-entry state (key filters, Enter navigation, value limits of the 20
// lines) lives in its own files; the window only owns it.
struct RigheFattura;
struct RigheFatturaDeleter {
    void operator()(RigheFattura *p) const; // defined with installaRighe()
};

class frmFattura : public platform::ScalableWindow {
    Q_OBJECT
public:
    explicit frmFattura(QWidget *parent = nullptr);
    ~frmFattura() override;

    static constexpr int kLines = 20;
    // True while a stored record is being shown: limits meant for typing do
    // not erase stored values.
    bool caricandoRecord() const { return m_caricando; }

    // The 20 invoice lines (index 0 unused).
    QLineEdit *txtQuanto[21] = {}, *txtArt[21] = {}, *txtDesc[21] = {}, *txtUnit[21] = {},
              *txtSconto[21] = {}, *txtTot[21] = {};
    QComboBox *txtIva[21] = {};
    QComboBox *txtPercRA = nullptr;

    // Seller, customer, number, date, references, notes, payment.
    QLineEdit *txtNomeDitta = nullptr, *txtViaDitta = nullptr, *txtCapDitta = nullptr,
              *txtCittaDitta = nullptr, *txtTelDitta = nullptr, *txtFaxDitta = nullptr,
              *txtIvaDitta = nullptr, *txtCognomeCliente = nullptr, *txtNomeCliente = nullptr,
              *txtDittaCliente = nullptr, *txtViaCliente = nullptr, *txtCivicoCliente = nullptr,
              *txtCapCliente = nullptr, *txtCittaCliente = nullptr, *txtIvaCliente = nullptr,
              *txtCodiceCliente = nullptr, *txtNumFatt = nullptr, *txtAnno = nullptr,
              *txtRife = nullptr, *txtNote = nullptr, *txtBanca = nullptr;
    QComboBox *txtProvDitta = nullptr, *txtProvCliente = nullptr, *txtImpresaDitta = nullptr,
              *txtGiorno = nullptr, *txtMese = nullptr, *txtPaga = nullptr;

    // Totals (the per-rate ones hidden), archive path (hidden), record shown.
    QLabel *lblTot02 = nullptr, *lblTot04 = nullptr, *lblTot10 = nullptr, *lblTot20 = nullptr,
           *lblTot02B = nullptr, *lblTot04B = nullptr, *lblTot10B = nullptr, *lblTot20B = nullptr,
           *lblTotEsente = nullptr, *lblTotEsenteB = nullptr, *lblTotImponibile = nullptr,
           *lblTotIva = nullptr, *lblTotFattura = nullptr, *lblTotRA = nullptr,
           *lblTotPagato = nullptr, *lblFile = nullptr, *lblPosizione = nullptr;
    QLabel *lblIvaDitta = nullptr, *lblIvaCliente = nullptr, *lblFaxDitta = nullptr;

    // The four pages of lines (index 0 unused); everything lies on picContainer.
    QWidget *fraImporti[5] = {};
    QWidget *picRecord = nullptr;
    QGroupBox *fraVenditore = nullptr, *fraCliente = nullptr;
    QGroupBox *fraIntestazione = nullptr, *fraRiferimenti = nullptr, *fraPagamento = nullptr,
              *fraRiepilogo = nullptr;

    QPushButton *cmdCalcola = nullptr;

    // Toolbar and the other picture buttons.
    platform::PictureButton *cmdNuovo = nullptr, *cmdCancella = nullptr, *cmdSalva = nullptr,
                            *cmdTrova = nullptr, *cmdStampa = nullptr, *cmdElimina = nullptr,
                            *cmdEuro = nullptr, *cmdExcel = nullptr, *cmdCalc = nullptr,
                            *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr,
                            *cmdUltimo = nullptr, *cmdGuida = nullptr, *cmdTools = nullptr,
                            *cmdLogo = nullptr, *cmdImportaCliente = nullptr,
                            *cmdSalvaCliente = nullptr, *cmdImportaNote = nullptr,
                            *cmdCheckCFDest = nullptr, *cmdCheckCFVend = nullptr,
                            *cmdCheckIvaDest = nullptr, *cmdCheckIvaVend = nullptr;
    platform::PictureButton *cmdImp[21] = {};
    // Page arrows: cmdFreccia[page][1] back, cmdFreccia[page][2] forward.
    platform::PictureButton *cmdFreccia[5][3] = {};

    // Line-entry state, owned by the window (see RigheFattura above).
    std::unique_ptr<RigheFattura, RigheFatturaDeleter> m_righe;

    // Shows line page 1..4 and hides the others.
    void mostraPagina(int page);

    // ---- What other windows do with the editor. Each is the one routine for
    // its job: the editor's own handlers use it too.

    // The year archive the editor works on, set once when the editor opens:
    // the path and its year (invoices::annoDelPercorso), which lblFile and
    // the title "Gestione fatture - Anno solare <year>" only show.
    void apriArchivio(const QString &percorso);
    // The path every operation opens (trimmed, empty before); the path as it
    // was set, blanks kept, as messages name it; its year (empty before).
    QString archivioAperto() const;
    QString testoArchivio() const;
    QString annoArchivio() const;

    // The stored invoice shown: true while one is; its record number in the
    // open archive, 0 for none (and for one past the 32-bit range).
    bool fatturaArchiviata() const;
    qint64 recordMostrato() const;

    // The invoice number in txtNumFatt (as impostaTesto writes it), read
    // back trimmed.
    void mostraNumero(const QString &numero);
    QString numeroMostrato() const;

    // Shows stored invoice n (1..count) of the open archive on line page 1 and
    // makes it the record shown; false, changing nothing, when the archive
    // cannot be read or holds no record n.
    bool mostraRecord(qint64 n);

    // Empties the invoice for a new one: no stored record, the customer,
    // number, references, payment, lines and totals empty, "Partita IVA" in
    // front of the customer's VAT number, today's date, line page 1; the
    // seller and the withholding percentage stay, the focus does not move.
    // New invoice, the editor after a deletion and after a restore build on it.
    void svuotaDocumento();
    // The next invoice number from the record count and the start number of
    // the automatic numbering; empty for a negative start number.
    QString numeroAutomatico();

    // Empties the totals that a change makes stale, as a user's edit does:
    // Ritenuta the withholding and the amount to pay; Totali those and the
    // totals of the lines; TotaliERiga also line `riga`'s total.
    void svuotaTotali(invoices::Svuota quanto, int riga = 0);

    // The customer block, read whole and written as impostaTesto writes.
    invoices::DatiCliente leggiCliente() const;
    void scriviCliente(const invoices::DatiCliente &c);
    // Line n (1..20), read whole and written as impostaTesto writes.
    invoices::DatiRiga leggiRiga(int n) const;
    void scriviRiga(int n, const invoices::DatiRiga &r);

    // The save's checks: the first missing field in the order the save
    // checks them, or Nessuno; and the box that takes the focus for it.
    invoices::CampoMancante campoMancante() const;
    QWidget *casellaMancante(invoices::CampoMancante c) const;

    // The control of record field f (1..185); nullptr for fields 9 and 20.
    QWidget *casellaDelCampo(int f) const;

    // The invoice on screen as the 185 texts of a record (fields 9 and 20
    // empty), each control's text or caption trimmed.
    invoices::ValoriFattura valoriModulo() const;
    // Puts a record's 183 document fields into their controls, trimmed.
    void caricaValori(const invoices::ValoriFattura &values);
    // Writes a text into a box (platform::setControlText): an editor's box
    // takes at most its record field's width, which may pass what the box
    // lets the user type (the seller's free field); a line's rate and a box
    // with no field (the notes window's) take it whole.
    static void impostaTesto(QWidget *box, const QString &text);

    // Handlers.
    void cmdCalcola_Click();
    void installaRighe();

    void cmdSalva_Click();
    void cmdNuovo_Click();
    void cmdCancella_Click();
    void cmdPrimo_Click();
    void cmdIndietro_Click();
    void cmdAvanti_Click();
    void cmdUltimo_Click();
    void cmdGuida_Click();
    void cmdTools_Click();
    void cmdCalc_Click();
    void cmdCheckCFDest_Click();
    void cmdCheckCFVend_Click();
    void cmdCheckIvaDest_Click();
    void cmdCheckIvaVend_Click();
    void cmdImportaNote_Click();
    void cmdImp_Click(int line);
    // Buttons that open other areas' windows: each runs the action that the
    // owning area registered (invoices/AzioniEditor.h), or nothing.
    void cmdImportaCliente_Click();
    void cmdSalvaCliente_Click();
    void cmdStampa_Click();
    void cmdTrova_Click();
    void cmdElimina_Click();
    void cmdEuro_Click();
    void cmdExcel_Click();
    void cmdLogo_Click();
    void cmdFreccia_Click(int page, int direction);
    void txtPercRA_Change();

    // The word that names line n (1..20) for the article import.
    static QString parolaDellaRiga(int line);

    // The withholding box's value while typing: its leading run of digits with
    // at most one comma (the decimal separator); no digits at all give 0.
    static double percentualeDigitata(const QString &text);

    // Paragraphs of the editor's help topic.
    static QStringList helpParagraphs();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Building, section by section (frmFattura_controlli.cpp).
    void costruisciControlli();
    void costruisciBarra();
    void costruisciVenditore();
    void costruisciCliente();
    void costruisciIntestazione();
    void costruisciRighe();
    void costruisciRiga(QWidget *frame, int riga, double top, const char *const heads[],
                        const double colLeft[], const double colWidth[]);
    void costruisciPagamento();
    void costruisciRiepilogo();
    void costruisciNascosti();
    platform::PictureButton *pulsantePiccolo(QWidget *frame, const char *name, const char *tip,
                                             const char *picture, double left, double top,
                                             const char *accessible = nullptr);
    void ordinaTabulazione();
    void collegaPulsanti();
    void collegaCampi();
    void installaRegoleCampi();
    QWidget *prossimoCampo(QObject *box);
    void Form_Load();
    void Form_Unload();
    // The seller's boxes and the settings that keep them from one run to the next.
    std::vector<std::pair<QWidget *, const platform::SettingsKey *>> predefiniti() const;

    // Browsing: shows the first, previous, next or last record (clamped to the
    // archive), or falls back to a new invoice.
    enum class Target { First, Previous, Next, Last };
    void sfoglia(Target t);
    void nuovaFattura(bool tutto);
    void scriviOggi();
    // Makes record n the stored invoice shown (0: none) and writes it in
    // lblPosizione: its digits after one blank, or nothing.
    void mostraPosizione(qint64 n);

    void headerKeyPress(QObject *box, QKeyEvent *e, bool *swallow);
    void headerFocusOut(QObject *box);
    void percKeyPress(QKeyEvent *e, bool *swallow);
    void percFocusOut();
    void percModifica(const QString &ora);
    void provinciaKeyPress(QComboBox *box, QKeyEvent *e, bool *swallow);
    void provinciaKeyUp(QComboBox *box, QKeyEvent *e);

    // Control of each record field (index = field number, 9 and 20 none).
    QWidget *m_campo[invoices::kRecordFatturaFields + 1] = {};
    bool m_inPercChange = false;
    bool m_unloaded = false;
    bool m_inPercLeave = false;
    bool m_caricando = false;
    qint64 m_posizione = 0; // the record shown, 0 for a new invoice
    QString m_archivio;     // the open year archive's path, as it was set
    QString m_anno;         // its year
    QString m_percPrima; // the withholding box's text before the user's edit
};
