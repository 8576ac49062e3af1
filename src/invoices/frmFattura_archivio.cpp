// The invoice editor and its year archive: the mapping between the record and
// the controls, the save, the four browsing buttons and the new invoice.
#include "invoices/frmFattura.h"

#include "invoices/CodaIncompleta.h"
#include "invoices/core/AliquoteIva.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/core/Numerazione.h"
#include "platform/Dialogs.h"
#include "platform/core/Numbers.h"
#include "platform/Controls.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/SettingsKeys.h"
#include "storage/Fields.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <limits>

using namespace invoices;

namespace {
// Record numbers the editor rewrites and browses to are 32-bit: a larger one
// counts as no record.
constexpr qint64 kUltimoRecord = std::numeric_limits<qint32>::max();
} // namespace

// The one gateway for filling a box from a record, a customer or a line; the width that
// collegaCampi sets on a box is what limits the text written here.
void frmFattura::impostaTesto(QWidget *box, const QString &text) { platform::setControlText(box, text); }

// Builds the table from field number to control that reading, loading, clearing and saving all
// loop over. It copies pointers, so the controls must exist before it runs. Fields 9 and 20 get no
// control and stay null, which is why those loops test the entry first.
void frmFattura::collegaCampi()
{
    using namespace campo;
    QWidget **m = m_campo;
    m[NomeDitta] = txtNomeDitta;
    m[IndirizzoDitta] = txtViaDitta;
    m[CapDitta] = txtCapDitta;
    m[CittaDitta] = txtCittaDitta;
    m[ProvinciaDitta] = txtProvDitta;
    m[TelefonoDitta] = txtTelDitta;
    m[CodiceFiscaleDitta] = txtFaxDitta;
    m[PartitaIvaDitta] = txtIvaDitta;
    m[ImpresaDitta] = txtImpresaDitta;
    m[CognomeCliente] = txtCognomeCliente;
    m[NomeCliente] = txtNomeCliente;
    m[AziendaCliente] = txtDittaCliente;
    m[IndirizzoCliente] = txtViaCliente;
    m[CivicoCliente] = txtCivicoCliente;
    m[CapCliente] = txtCapCliente;
    m[CittaCliente] = txtCittaCliente;
    m[ProvinciaCliente] = txtProvCliente;
    m[PartitaIvaCliente] = txtIvaCliente;
    m[CodiceFiscaleCliente] = txtCodiceCliente;
    m[NumeroFattura] = txtNumFatt;
    m[Giorno] = txtGiorno;
    m[Mese] = txtMese;
    m[Anno] = txtAnno;
    m[Riferimenti] = txtRife;
    m[NoteFattura] = txtNote;
    m[ModalitaPagamento] = txtPaga;
    m[Banca] = txtBanca;
    // riga turns a column's first field and a line number into that line's field number, so line i
    // of each column lands on its own entry. The controls are counted from 1 too, so no shift is
    // needed.
    for (int i = 1; i <= kLines; ++i) {
        m[riga(Quantita, i)] = txtQuanto[i];
        m[riga(CodiceArticolo, i)] = txtArt[i];
        m[riga(Descrizione, i)] = txtDesc[i];
        m[riga(PrezzoUnitario, i)] = txtUnit[i];
        m[riga(Sconto, i)] = txtSconto[i];
        m[riga(ImportoRiga, i)] = txtTot[i];
        m[riga(AliquotaIva, i)] = txtIva[i];
    }
    // Each rate's pair of hidden labels, by the names the rates' table gives.
    for (const Aliquota &a : kAliquoteIva) {
        // The lookup goes by object name among the descendants of picRecord. A label that is not
        // found gives null, and its field is then passed over by loading and saving alike.
        m[a.campoImponibile] = picRecord->findChild<QLabel *>(QLatin1String(a.etichettaImponibile));
        m[a.campoImposta] = picRecord->findChild<QLabel *>(QLatin1String(a.etichettaImposta));
    }
    m[TotaleNetto] = lblTotImponibile;
    m[TotaleIva] = lblTotIva;
    m[TotaleFattura] = lblTotFattura;
    m[PercentualeRitenuta] = txtPercRA;
    m[ImportoRitenuta] = lblTotRA;
    m[TotalePagato] = lblTotPagato;
    // Whatever fills a box (a recall, an import, the settings) leaves in it
    // what the save keeps: its field's width at most. A line's rate is left
    // whole: cut short it would read as another rate (22,5 as 22), while
    // "Calcola" clears any rate the table does not hold before a save.
    for (int f = 1; f <= kRecordFatturaFields; ++f)
        if (m[f] && !(f >= AliquotaIva && f < AliquotaIva + kLines))
            platform::setStoredWidth(m[f], kCampiFattura[f - 1].width);
    installaRegoleCampi();
}

ValoriFattura frmFattura::valoriModulo() const
{
    // Starting from an empty record keeps the list whole: a field without a control stays as
    // valoriVuoti made it. Fields count from 1 and values from 0, so field 185 is stored in
    // v[184].
    ValoriFattura v = valoriVuoti();
    for (int f = 1; f <= kRecordFatturaFields; ++f)
        if (m_campo[f])
            v[f - 1] = storage::trimBlanks(platform::controlText(m_campo[f])).toString();
    return v;
}

void frmFattura::caricaValori(const ValoriFattura &values)
{
    // The flag must cover the whole loop, since caricandoRecord() tells the typing limits to spare
    // stored values while the boxes are being filled. Nothing may return between here and the
    // reset below.
    m_caricando = true;
    // A list shorter than the record fills only the fields it has; the remaining controls keep
    // their present text.
    for (int f = 1; f <= kRecordFatturaFields && f <= values.size(); ++f)
        if (m_campo[f])
            impostaTesto(m_campo[f], storage::trimBlanks(values.at(f - 1)).toString());
    m_caricando = false;
}

QWidget *frmFattura::casellaDelCampo(int f) const
{
    // The range is tested before the table is indexed, so a number outside 1..185 gives nullptr,
    // as do the two fields without a control.
    return f >= 1 && f <= kRecordFatturaFields ? m_campo[f] : nullptr;
}

// Goes through the whole form, so the customer's texts come back trimmed just as a save would
// store them.
DatiCliente frmFattura::leggiCliente() const { return clienteDa(valoriModulo()); }

void frmFattura::scriviCliente(const DatiCliente &c)
{
    using namespace campo;
    // The pairs point into c without copying it, so they hold only during this call. Unlike
    // caricaValori, the texts are written as given, blanks included.
    const std::pair<int, const QString *> campi[] = {
        {CognomeCliente, &c.cognome},   {NomeCliente, &c.nome},
        {AziendaCliente, &c.ditta},     {IndirizzoCliente, &c.indirizzo},
        {CivicoCliente, &c.civico},     {CapCliente, &c.cap},
        {CittaCliente, &c.citta},       {ProvinciaCliente, &c.provincia},
        {PartitaIvaCliente, &c.partitaIva}, {CodiceFiscaleCliente, &c.codiceFiscale}};
    for (const auto &[f, t] : campi)
        impostaTesto(m_campo[f], *t);
}

DatiRiga frmFattura::leggiRiga(int n) const
{
    // A line number outside 1..20 gives an empty line instead of reading another field.
    return n >= 1 && n <= kLines ? rigaDa(valoriModulo(), n) : DatiRiga{};
}

void frmFattura::scriviRiga(int n, const DatiRiga &r)
{
    // Index 0 of the line arrays holds null pointers and 21 lies past their end, so both are
    // turned away before the list below is built.
    if (n < 1 || n > kLines)
        return;
    const std::pair<QWidget *, const QString *> caselle[] = {
        {txtQuanto[n], &r.quanto}, {txtArt[n], &r.art},     {txtDesc[n], &r.desc},
        {txtUnit[n], &r.unit},     {txtSconto[n], &r.sconto}, {txtTot[n], &r.tot},
        {txtIva[n], &r.iva}};
    for (const auto &[box, t] : caselle)
        impostaTesto(box, *t);
}

// The check sees trimmed texts, so a box that holds only blanks reaches it as empty.
CampoMancante frmFattura::campoMancante() const { return primoCampoMancante(valoriModulo()); }

QWidget *frmFattura::casellaMancante(CampoMancante c) const
{
    // The withholding and the totals are labels that cannot be typed into, so their focus goes to
    // the button that computes them. Nessuno gives nullptr: callers must rule it out before using
    // the result, as the save does.
    switch (c) {
    case CampoMancante::Numero: return txtNumFatt;
    case CampoMancante::Giorno: return txtGiorno;
    case CampoMancante::Mese: return txtMese;
    case CampoMancante::Anno: return txtAnno;
    case CampoMancante::Cliente: return txtCognomeCliente;
    case CampoMancante::Totale:
    case CampoMancante::Ritenuta:
    case CampoMancante::Pagato: return cmdCalcola;
    case CampoMancante::Nessuno: break;
    }
    return nullptr;
}

// ---------------------------------------------------------------- save

void frmFattura::cmdSalva_Click()
{
    const QString path = archivioAperto();

    // The check comes before the archive is opened, so a refused invoice leaves the file
    // untouched.
    const CampoMancante mancante = campoMancante();
    if (mancante != CampoMancante::Nessuno) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             titoloSalvataggio(mancante), testoCampoMancante(mancante));
        casellaMancante(mancante)->setFocus();
        return;
    }

    // The one ending for a failed open or write. The archive is closed before the message waits
    // for the user, and error() is read after that, so it has to outlast close().
    auto fallita = [this, &path](ArchivioAnnuale &a) {
        a.close();
        QApplication::beep();
        platform::messageBox(
            this, platform::Icon::Critical, platform::Buttons::Ok, platform::failures::errorTitle(),
            platform::failures::yearArchiveNotSaved(
                platform::failures::recordNotWrittenCause(path, a.error())));
    };
    // Gives, for instance, "12 del 03/05/2024". The four texts go in with a single arg call, so a
    // percent sign typed in the invoice number is not taken for a placeholder.
    const QString data = QStringLiteral("%1 del %2/%3/%4")
                             .arg(txtNumFatt->text().trimmed(), txtGiorno->currentText().trimmed(),
                                  txtMese->currentText().trimmed(), txtAnno->text().trimmed());

    ArchivioAnnuale archivio(path);
    if (!archivio.open()) {
        fallita(archivio);
        return;
    }
    // An archive that ends with part of a record (an interrupted save) is not
    // written into until that part is set aside, with the user's consent.
    if (!archivio.isWhole() &&
        !separaCodaIncompleta(this, archivio,
                              {QStringLiteral("L'archivio dell'anno selezionato"), QStringLiteral("fattura"),
                               QStringLiteral("fatture"), {}, {}})) {
        archivio.close();
        return;
    }

    if (!fatturaArchiviata()) {
        // Records count from 1, so an archive of 41 invoices takes the new one as 42.
        const qint64 n = archivio.count() + 1;
        if (!archivio.scrivi(n, valoriModulo())) {
            fallita(archivio);
            return;
        }
        // From here on the invoice counts as stored, so the next save rewrites record n instead of
        // adding a second copy. After a failed write the position stays 0 and a new attempt
        // appends again.
        mostraPosizione(n);
        archivio.close();
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Salvataggio terminato"),
                             QStringLiteral("La fattura n. %1 è stata inserita in archivio.").arg(data));
        return;
    }

    const qint64 k = recordMostrato();
    const qint64 count = archivio.count();
    // The archive may have shrunk since the record was shown: record 7 no longer exists when the
    // count is 5. A position past the 32-bit range arrives here as 0 and is refused too.
    if (k < 1 || k > count) {
        archivio.close();
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::errorTitle(), platform::failures::changesNotSaved());
        // The stored record is gone: what the user wrote stays, as a new
        // invoice that the next save appends.
        mostraPosizione(0);
        return;
    }
    if (!archivio.scrivi(k, valoriModulo())) {
        fallita(archivio);
        return;
    }
    platform::messageBox(
        this, platform::Icon::Information, platform::Buttons::Ok, QStringLiteral("Salvataggio terminato"),
        QStringLiteral("Le modifiche apportate alla fattura n. %1 sono state inserite in archivio.").arg(data));
    archivio.close();
}

// ---------------------------------------------------------------- browsing

void frmFattura::cmdPrimo_Click() { sfoglia(Target::First); }
void frmFattura::cmdIndietro_Click() { sfoglia(Target::Previous); }
void frmFattura::cmdAvanti_Click() { sfoglia(Target::Next); }
void frmFattura::cmdUltimo_Click() { sfoglia(Target::Last); }

// Only remembers the path and updates what shows it; no file is opened and the record position is
// left alone. The save and the browsing open the archive for themselves each time.
void frmFattura::apriArchivio(const QString &percorso)
{
    m_archivio = percorso;
    m_anno = annoDelPercorso(percorso);
    lblFile->setText(percorso);
    setWindowTitle(QStringLiteral("Gestione fatture - Anno solare ") + m_anno);
}

QString frmFattura::archivioAperto() const { return m_archivio.trimmed(); }

QString frmFattura::testoArchivio() const { return m_archivio; }

QString frmFattura::annoArchivio() const { return m_anno; }

// Tests the raw position, so it stays true for 2147483648 while recordMostrato gives 0. A save
// then takes the rewriting branch and is refused, rather than appending a duplicate.
bool frmFattura::fatturaArchiviata() const { return m_posizione != 0; }

qint64 frmFattura::recordMostrato() const { return m_posizione <= kUltimoRecord ? m_posizione : 0; }

// The number and its label change together here, so that what the user reads matches the record a
// save would rewrite. Record 7 shows as a blank followed by 7.
void frmFattura::mostraPosizione(qint64 n)
{
    m_posizione = n;
    lblPosizione->setText(n != 0 ? platform::numberWithSign(n) : QString());
}

void frmFattura::mostraNumero(const QString &numero) { impostaTesto(txtNumFatt, numero); }

QString frmFattura::numeroMostrato() const { return txtNumFatt->text().trimmed(); }

bool frmFattura::mostraRecord(qint64 n)
{
    const QString path = archivioAperto();
    if (path.isEmpty() || n < 1)
        return false;
    ArchivioAnnuale archivio(path);
    ValoriFattura values;
    // Only whole records are read: a partial tail of a damaged file is left alone.
    const bool letto = archivio.openReadOnly() && n <= archivio.count() && archivio.read(n, &values);
    archivio.close();
    // Nothing on screen has changed up to this point, so a failed read leaves both the invoice and
    // its position as they were.
    if (!letto)
        return false;
    mostraPagina(1);
    caricaValori(values);
    mostraPosizione(n);
    return true;
}

// Works out the wanted record, limits it to those the archive holds and shows it. From record 5 of
// 5, Next asks for 6 and stays on 5; from a new invoice, position 0, Previous asks for -1 and gets
// record 1.
void frmFattura::sfoglia(Target t)
{
    qint64 target = 0;
    if (t == Target::Previous)
        target = m_posizione - 1;
    else if (t == Target::Next)
        target = m_posizione + 1;
    // Next from record 2147483647 passes the limit; n then stays 0, which leads to the new invoice
    // below.
    const bool overflow = target > kUltimoRecord;

    mostraPagina(1);

    qint64 n = 0;
    if (!overflow) {
        ArchivioAnnuale archivio(archivioAperto());
        if (!archivioAperto().isEmpty() && archivio.openReadOnly())
            n = archivio.count();
        archivio.close();
    }
    qint64 r = 1;
    switch (t) {
    case Target::First: r = 1; break;
    case Target::Last: r = n; break;
    case Target::Previous:
    // The upper bound is kept at 1 or more because qBound needs a range that is not reversed, even
    // when the archive is empty.
    case Target::Next: r = qBound<qint64>(1, target, qMax<qint64>(n, 1)); break;
    }
    // mostraRecord opens the archive again and checks r against its count once more, so a file
    // that changed in between also ends in a new invoice.
    if (n == 0 || !mostraRecord(r)) {
        mostraPosizione(0);
        cmdNuovo_Click();
    }
}

// ---------------------------------------------------------------- new invoice

void frmFattura::cmdNuovo_Click() { nuovaFattura(false); }
void frmFattura::cmdCancella_Click() { nuovaFattura(true); }

// With tutto the seller and the withholding percentage are emptied as well, the two things
// svuotaDocumento keeps, and the focus starts from the seller instead of the customer.
void frmFattura::nuovaFattura(bool tutto)
{
    if (tutto)
        for (int f = 1; f <= kRecordFatturaFields; ++f)
            if (m_campo[f] && (f <= campo::ImpresaDitta || f == campo::PercentualeRitenuta))
                impostaTesto(m_campo[f], QString());
    svuotaDocumento();
    (tutto ? static_cast<QWidget *>(txtNomeDitta) : txtCognomeCliente)->setFocus();
    // Must follow svuotaDocumento, which empties the number box.
    txtNumFatt->setText(numeroAutomatico());
}

void frmFattura::svuotaDocumento()
{
    // Position 0 detaches the form from its stored record, so the next save appends instead of
    // overwriting that record with the emptied invoice.
    mostraPosizione(0);
    // Every field but the seller, the date (today's) and the withholding percentage.
    for (int f = 1; f <= kRecordFatturaFields; ++f) {
        using namespace campo;
        // The seller's fields come first in the record, so one comparison with ImpresaDitta covers
        // them all.
        const bool tenuto = f <= ImpresaDitta || f == Giorno || f == Mese || f == Anno ||
                            f == PercentualeRitenuta;
        if (m_campo[f] && !tenuto)
            impostaTesto(m_campo[f], QString());
    }
    lblIvaCliente->setText(QStringLiteral("Partita IVA"));
    scriviOggi();
    mostraPagina(1);
}

void frmFattura::scriviOggi()
{
    // The date is read once for the three boxes, so midnight cannot split it. 3 May 2024 is
    // written as 03, 05 and 2024, with leading zeros.
    const QDate today = QDate::currentDate();
    impostaTesto(txtGiorno, today.toString(QStringLiteral("dd")));
    impostaTesto(txtMese, today.toString(QStringLiteral("MM")));
    impostaTesto(txtAnno, today.toString(QStringLiteral("yyyy")));
}

QString frmFattura::numeroAutomatico()
{
    qint64 n = 0;
    QStringList numeri;
    {
        ArchivioAnnuale archivio(archivioAperto());
        // The whole records that browsing shows: a partial tail takes no number.
        if (archivio.openReadOnly())
            n = archivio.count();
        archivio.close();
        // Asked for after the close, and also when the opening failed, in which case n is still 0.
        numeri = archivio.numeri();
    }
    return invoices::numeroProposto(n, platform::readSetting(platform::settings::kNumeroPrimaFattura),
                                    numeri);
}
