// The invoice editor and its year archive: the mapping between the record and
// the controls, the save, the four browsing buttons and the new invoice.
#include "invoices/frmFattura.h"

#include "invoices/ArchivioAnnuale.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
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

QString testo(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString();
}

const QString kTitoloSalva = QStringLiteral("Salvataggio non applicabile");

} // namespace

void frmFattura::impostaTesto(QLineEdit *box, const QString &text)
{
    // The box's own limit is kept aside the first time a longer text comes in,
    // and given back as soon as a text fits it again.
    static const char *const kDesign = "maxLengthDesign";
    QVariant design = box->property(kDesign);
    if (!design.isValid()) {
        design = box->maxLength();
        box->setProperty(kDesign, design);
    }
    box->setMaxLength(qMax(design.toInt(), int(text.size())));
    box->setText(text);
}

void frmFattura::impostaTesto(QComboBox *box, const QString &text)
{
    box->setEditText(text);
    allineaElenco(box);
}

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
    for (int i = 1; i <= kLines; ++i) {
        m[riga(Quantita, i)] = txtQuanto[i];
        m[riga(CodiceArticolo, i)] = txtArt[i];
        m[riga(Descrizione, i)] = txtDesc[i];
        m[riga(PrezzoUnitario, i)] = txtUnit[i];
        m[riga(Sconto, i)] = txtSconto[i];
        m[riga(ImportoRiga, i)] = txtTot[i];
        m[riga(AliquotaIva, i)] = txtIva[i];
    }
    m[Iva02] = lblTot02;
    m[Iva04] = lblTot04;
    m[Iva10] = lblTot10;
    m[Iva22] = lblTot20;
    m[Imponibile02] = lblTot02B;
    m[Imponibile04] = lblTot04B;
    m[Imponibile10] = lblTot10B;
    m[Imponibile22] = lblTot20B;
    m[IvaEsente] = lblTotEsenteB;
    m[TotaleNetto] = lblTotImponibile;
    m[TotaleIva] = lblTotIva;
    m[ImponibileEsente] = lblTotEsente;
    m[TotaleFattura] = lblTotFattura;
    m[PercentualeRitenuta] = txtPercRA;
    m[ImportoRitenuta] = lblTotRA;
    m[TotalePagato] = lblTotPagato;
    installaRegoleCampi();
}

ValoriFattura frmFattura::valoriModulo() const
{
    ValoriFattura v = valoriVuoti();
    for (int f = 1; f <= kRecordFatturaFields; ++f)
        if (m_campo[f])
            v[f - 1] = storage::trimBlanks(testo(m_campo[f])).toString();
    return v;
}

void frmFattura::caricaValori(const ValoriFattura &values)
{
    m_caricando = true;
    for (int f = 1; f <= kRecordFatturaFields && f <= values.size(); ++f) {
        QWidget *w = m_campo[f];
        const QString t = storage::trimBlanks(values.at(f - 1)).toString();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            impostaTesto(e, t);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            impostaTesto(c, t);
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(t);
    }
    m_caricando = false;
}

// ---------------------------------------------------------------- save

void frmFattura::cmdSalva_Click()
{
    const QString path = lblFile->text().trimmed();

    struct Check {
        bool refused;
        QString title;
        QString text;
        QWidget *focus;
    };
    const bool senzaCliente = txtCognomeCliente->text().trimmed().isEmpty() &&
                              txtNomeCliente->text().trimmed().isEmpty() &&
                              txtDittaCliente->text().trimmed().isEmpty();
    const Check checks[] = {
        {txtNumFatt->text().trimmed().isEmpty(), kTitoloSalva,
         QStringLiteral("Si prega di indicare il numero della fattura."), txtNumFatt},
        {txtGiorno->currentText().trimmed().isEmpty(), kTitoloSalva,
         QStringLiteral("Si prega di indicare il giorno relativo alla data di emissione della fattura."),
         txtGiorno},
        {txtMese->currentText().trimmed().isEmpty(), kTitoloSalva,
         QStringLiteral("Si prega di indicare il mese relativo alla data di emissione della fattura."),
         txtMese},
        {txtAnno->text().trimmed().isEmpty(), kTitoloSalva,
         QStringLiteral("Si prega di indicare l'anno relativo alla data di emissione della fattura."),
         txtAnno},
        {senzaCliente, kTitoloSalva,
         QStringLiteral("Si prega di indicare il cognome, il nome o la ditta del destinatario."),
         txtCognomeCliente},
        {lblTotFattura->text().trimmed().isEmpty(), QStringLiteral("Totale fattura non valido"),
         QStringLiteral("L'importo totale della fattura non può essere uguale a zero."), cmdCalcola},
        // Withholding and amount to pay must come from the same calculation as
        // the total: half-computed or stale figures are never stored.
        {lblTotRA->text().trimmed().isEmpty(), QStringLiteral("Ritenuta d'acconto non valida"),
         QStringLiteral("L'importo della ritenuta d'acconto non è stato calcolato: premere il "
                        "pulsante Calcola."),
         cmdCalcola},
        {lblTotPagato->text().trimmed().isEmpty(), QStringLiteral("Totale pagato non valido"),
         QStringLiteral("Il totale da pagare non è stato calcolato: premere il pulsante Calcola."),
         cmdCalcola},
    };
    for (const Check &c : checks) {
        if (!c.refused)
            continue;
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, c.title, c.text);
        c.focus->setFocus();
        return;
    }

    auto fallita = [this](ArchivioAnnuale &a) {
        a.chiudi();
        QApplication::beep();
        platform::messageBox(
            this, platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Messaggio di errore"),
            QStringLiteral("Il Sistema non permette di salvare i dati.\n\n"
                           "Accertarsi che il file di archivio relativo all'anno solare selezionato "
                           "sia presente nella directory del programma e che non abbia attributi di "
                           "protezione."));
    };
    const QString data = QStringLiteral("%1 del %2/%3/%4")
                             .arg(txtNumFatt->text().trimmed(), txtGiorno->currentText().trimmed(),
                                  txtMese->currentText().trimmed(), txtAnno->text().trimmed());

    ArchivioAnnuale archivio(path);
    if (!archivio.apri()) {
        fallita(archivio);
        return;
    }
    // An archive that ends with part of a record (an interrupted save) is not
    // written into until that part is set aside, with the user's consent.
    if (!archivio.integro() && !separaCodaIncompleta(archivio)) {
        archivio.chiudi();
        return;
    }

    if (lblPosizione->text().isEmpty()) {
        const qint64 n = archivio.conteggio() + 1;
        if (!archivio.scrivi(n, valoriModulo())) {
            fallita(archivio);
            return;
        }
        lblPosizione->setText(platform::numberWithSign(n));
        archivio.chiudi();
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Salvataggio terminato"),
                             QStringLiteral("La fattura n. %1 è stata inserita in archivio.").arg(data));
        return;
    }

    const double v = platform::leadingValue(lblPosizione->text());
    const qint64 k = (v >= 1 && v <= double(std::numeric_limits<qint32>::max())) ? qint64(v) : 0;
    const qint64 count = archivio.conteggio();
    if (k < 1 || k > count) {
        archivio.chiudi();
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Messaggio di errore"),
                             QStringLiteral("Impossibile salvare le modifiche."));
        // The stored record is gone: what the user wrote stays, as a new
        // invoice that the next save appends.
        lblPosizione->setText(QString());
        return;
    }
    if (!archivio.scrivi(k, valoriModulo())) {
        fallita(archivio);
        return;
    }
    platform::messageBox(
        this, platform::Icon::Information, platform::Buttons::Ok, QStringLiteral("Salvataggio terminato"),
        QStringLiteral("Le modifiche apportate alla fattura n. %1 sono state inserite in archivio.").arg(data));
    archivio.chiudi();
}

bool frmFattura::separaCodaIncompleta(ArchivioAnnuale &archivio)
{
    const QString titolo = QStringLiteral("Archivio incompleto");
    const platform::Answer a = platform::messageBox(
        this, platform::Icon::Exclamation, platform::Buttons::YesNo, titolo,
        QStringLiteral("L'archivio dell'anno selezionato termina con una fattura incompleta (%1 byte), "
                       "lasciata da un salvataggio interrotto. Le %2 fatture complete sono intatte.\n\n"
                       "Si desidera conservare la parte incompleta in un file a parte, toglierla "
                       "dall'archivio e salvare la fattura?")
            .arg(archivio.codaIncompleta())
            .arg(archivio.conteggio()));
    if (a != platform::Answer::Yes)
        return false;
    const QString copia = archivio.separaCoda();
    if (copia.isEmpty()) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Messaggio di errore"),
                             QStringLiteral("Non è stato possibile togliere la parte incompleta "
                                            "dall'archivio: la fattura non è stata salvata.\n\n"
                                            "Verificare che il disco non sia pieno e che la cartella "
                                            "del programma sia accessibile in scrittura."));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- browsing

void frmFattura::cmdPrimo_Click() { mostraRecord(Target::First); }
void frmFattura::cmdIndietro_Click() { mostraRecord(Target::Previous); }
void frmFattura::cmdAvanti_Click() { mostraRecord(Target::Next); }
void frmFattura::cmdUltimo_Click() { mostraRecord(Target::Last); }

void frmFattura::mostraRecord(Target t)
{
    const QString path = lblFile->text().trimmed();
    const double v = platform::leadingValue(lblPosizione->text());
    double target = 0;
    if (t == Target::Previous)
        target = v - 1;
    else if (t == Target::Next)
        target = v + 1;
    const bool overflow = target > double(std::numeric_limits<qint32>::max()) ||
                          target < double(std::numeric_limits<qint32>::min());

    showLinePage(1);

    auto fallback = [this](ArchivioAnnuale *a) {
        lblPosizione->setText(QString());
        if (a)
            a->chiudi();
        cmdNuovo_Click();
    };
    if (overflow || path.isEmpty()) {
        fallback(nullptr);
        return;
    }
    ArchivioAnnuale archivio(path);
    if (!archivio.apriLettura()) {
        fallback(&archivio);
        return;
    }
    // Only whole records are read: a partial tail of a damaged file is left alone.
    const qint64 n = archivio.conteggio();
    qint64 r = 1;
    switch (t) {
    case Target::First: r = 1; break;
    case Target::Last: r = n; break;
    case Target::Previous:
    case Target::Next:
        r = qint64(target);
        if (r < 1)
            r = 1;
        if (r > n)
            r = n;
        break;
    }
    ValoriFattura values;
    if (n == 0 || !archivio.leggi(r, &values)) {
        fallback(&archivio);
        return;
    }
    caricaValori(values);
    lblPosizione->setText(platform::numberWithSign(r));
    archivio.chiudi();
}

// ---------------------------------------------------------------- new invoice

void frmFattura::cmdNuovo_Click() { nuovaFattura(false); }
void frmFattura::cmdCancella_Click() { nuovaFattura(true); }

void frmFattura::nuovaFattura(bool tutto)
{
    lblPosizione->setText(QString());
    const QString empty;
    if (tutto) {
        for (QLineEdit *e : {txtNomeDitta, txtViaDitta, txtCapDitta, txtCittaDitta})
            impostaTesto(e, empty);
        txtProvDitta->setEditText(empty);
        for (QLineEdit *e : {txtTelDitta, txtFaxDitta, txtIvaDitta})
            impostaTesto(e, empty);
        txtImpresaDitta->setEditText(empty);
    }
    for (QLineEdit *e : {txtCognomeCliente, txtNomeCliente, txtDittaCliente, txtViaCliente,
                         txtCivicoCliente, txtCapCliente, txtCittaCliente})
        impostaTesto(e, empty);
    txtProvCliente->setEditText(empty);
    impostaTesto(txtIvaCliente, empty);
    impostaTesto(txtCodiceCliente, empty);
    impostaTesto(txtNumFatt, empty);
    const QDate today = QDate::currentDate();
    txtGiorno->setEditText(today.toString(QStringLiteral("dd")));
    txtMese->setEditText(today.toString(QStringLiteral("MM")));
    txtAnno->setText(today.toString(QStringLiteral("yyyy")));
    impostaTesto(txtRife, empty);
    impostaTesto(txtNote, empty);
    txtPaga->setEditText(empty);
    impostaTesto(txtBanca, empty);
    for (QLineEdit **col : {txtQuanto, txtArt, txtDesc, txtUnit, txtSconto, txtTot})
        for (int i = 1; i <= kLines; ++i)
            impostaTesto(col[i], empty);
    for (int i = 1; i <= kLines; ++i)
        txtIva[i]->setEditText(QString());
    if (tutto)
        txtPercRA->setEditText(QString());
    for (QLabel *l : {lblTot02, lblTot04, lblTot10, lblTot20, lblTotImponibile, lblTotIva,
                      lblTotEsente, lblTotFattura, lblTotEsenteB, lblTot02B, lblTot04B, lblTot10B,
                      lblTot20B, lblTotRA, lblTotPagato})
        l->clear();
    showLinePage(1);
    (tutto ? static_cast<QWidget *>(txtNomeDitta) : txtCognomeCliente)->setFocus();
    txtNumFatt->setText(numeroAutomatico());
}

QString frmFattura::numeroAutomatico()
{
    qint64 n = 0;
    {
        ArchivioAnnuale archivio(lblFile->text().trimmed());
        // The whole records that browsing shows: a partial tail takes no number.
        if (archivio.apriLettura())
            n = archivio.conteggio();
        archivio.chiudi();
    }
    const QString key = platform::readProfileString(
        platform::settingsPath(), QStringLiteral("Numerazione Automatica"),
        QStringLiteral("Numero Prima Fattura Differita"));
    const double s = platform::leadingValue(key);
    if (s > 0)
        return platform::formatNumber(double(n) + s);
    if (s == 0)
        return platform::formatNumber(double(n + 1));
    return QString();
}
