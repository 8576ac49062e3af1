// What fills the invoice editor's boxes from a card or the settings (the
// article and customer imports, the seller's defaults) leaves in each box
// what its record field keeps: the box, the printout and the saved record
// agree, at the longest value each card and the settings hold.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmImpArt.h"
#include "customers/core/ArchivioClienti.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/core/SettingsKeys.h"
#include "printing/Modulo.h"
#include "printing/StampaFattura.h"
#include "printing/frmPrnFattura01.h"
#include "shared/FinestraRicerca.h"
#include "support/Clic.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fc = invoices::campo;

// `inizio` repeated up to `n` characters, so a cut shows where it fell.
QString lungo(const char *inizio, int n)
{
    QString t;
    while (t.size() < n)
        t += QString::fromUtf8(inizio);
    return t.left(n);
}

// The longest value of every field a fill reads, as the cards and the
// settings hold them.
const QString kDescrizione = lungo("Vite autofilettante testa svasata inox ", 80);
const QString kCodice = lungo("VTX-", 16);
const QString kCognome = lungo("Dell'Acqua ", 30), kNome = lungo("Maria Giovanna ", 30);
const QString kAzienda = lungo("Costruzioni Meccaniche ", 50);
const QString kIndirizzo = lungo("Via dei Mille ", 50), kCivico = lungo("12/B ", 12);
const QString kCitta = lungo("San Giovanni in Persiceto ", 50);
const QString kPagamento = lungo("Bonifico a 30 giorni ", 60), kBanca = lungo("Banca Popolare ", 200);
const QString kDitta = lungo("Studio Tecnico Associato ", 70);

class Riempimenti : public testenv::AppTest {
protected:
    void SetUp() override
    {
        articles::ValoriArticolo a = articles::kLayoutArticolo.blankValues();
        a[articles::campo::CodiceArticolo - 1] = kCodice;
        a[articles::campo::Descrizione - 1] = kDescrizione;
        a[articles::campo::Imponibile - 1] = QStringLiteral("12,3456");
        a[articles::campo::Sconto - 1] = QStringLiteral("10");
        a[articles::campo::AliquotaIva - 1] = QStringLiteral("22");
        a[articles::campo::Giacenza - 1] = QStringLiteral("10");
        ASSERT_EQ(articles::scriviScheda(1, a), articles::Esito::Fatto);

        namespace cc = customers::campo;
        customers::ValoriCliente c = customers::kLayoutCliente.blankValues();
        const std::pair<int, QString> campi[] = {
            {cc::Cognome, kCognome},       {cc::Nome, kNome},
            {cc::Azienda, kAzienda},       {cc::Indirizzo, kIndirizzo},
            {cc::Civico, kCivico},         {cc::Citta, kCitta},
            {cc::Provincia, "BO"},         {cc::Cap, "40017"},
            {cc::PartitaIva, "01234567890"}, {cc::CodiceFiscale, "DLLMGV80A41A944X"},
            {cc::ModalitaPagamento, kPagamento}, {cc::Banca, kBanca}};
        for (const auto &[f, t] : campi)
            c[f - 1] = t;
        ASSERT_EQ(customers::scriviScheda(1, c), customers::Esito::Fatto);

        ASSERT_TRUE(platform::writeSettings({{platform::settings::kDenominazione, kDitta}}));
    }
};

// A modal window the test was handed, on screen and active for the keys.
void attiva(QWidget *d)
{
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
}

TEST_F(Riempimenti, ImportedCardsAreShownPrintedAndSavedAlike)
{
    const QString archive = folder.file(QStringLiteral("2014.iva"));
    frmFattura w;
    w.apriArchivio(archive);
    attiva(&w);

    // The article onto line 3: found by its code, chosen, imported.
    hooks.expectModal(QStringLiteral("frmImpArt"), [](QDialog *d) {
        auto *imp = static_cast<articles::frmImpArt *>(d);
        attiva(imp);
        QTest::mouseClick(imp->txtDecurta, Qt::LeftButton);
        QTest::keyClicks(imp->txtDecurta, QStringLiteral("2"));
        QTest::mouseClick(imp->caselle[0], Qt::LeftButton);
        QTest::keyClicks(imp->caselle[0], QStringLiteral("vtx"));
        QTest::keyClick(imp->caselle[0], Qt::Key_Return);
        EXPECT_EQ(imp->righe().size(), 1);
        QTest::mouseClick(imp->lstTrovati->viewport(), Qt::LeftButton, {},
                          imp->lstTrovati->visualRect(imp->lstTrovati->model()->index(0, 0)).center());
        QTest::mouseClick(imp->cmdImporta, Qt::LeftButton);
        return imp->result();
    });
    EXPECT_TRUE(testenv::clicca(w.cmdImp[3]));
    // The customer: found by surname, double clicked.
    hooks.expectModal(QStringLiteral("frmImpClienti02"), [](QDialog *d) {
        auto *r = static_cast<shared::FinestraRicerca *>(d);
        attiva(r);
        QTest::mouseClick(r->caselle[1], Qt::LeftButton);
        QTest::keyClicks(r->caselle[1], QStringLiteral("dell"));
        QTest::keyClick(r->caselle[1], Qt::Key_Return);
        EXPECT_EQ(r->righe().size(), 1);
        EXPECT_TRUE(testenv::doppioClicca(r->lstTrovati, r->lstTrovati->model()->index(0, 0)));
        return r->result();
    });
    EXPECT_TRUE(testenv::clicca(w.cmdImportaCliente));
    ASSERT_EQ(hooks.modalsPending(), 0u);
    ASSERT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();

    // Each box shows the beginning of its card's value that its field keeps
    // (the blanks at the ends aside, as the records store none).
    const std::pair<QWidget *, QString> attesi[] = {
        {w.txtDesc[3], kDescrizione.left(40)}, {w.txtArt[3], kCodice},
        {w.txtCognomeCliente, kCognome},       {w.txtNomeCliente, kNome},
        {w.txtDittaCliente, kAzienda},         {w.txtViaCliente, kIndirizzo},
        {w.txtCivicoCliente, kCivico.left(10)}, {w.txtCittaCliente, kCitta.left(40)},
        {w.txtPaga, kPagamento},               {w.txtBanca, kBanca.left(80)},
        {w.txtNomeDitta, kDitta.left(50)}};
    for (const auto &[box, testo] : attesi)
        EXPECT_EQ(platform::controlText(box).trimmed(), testo.trimmed()) << box->objectName().toStdString();

    // Numbered, dated, calculated and saved.
    w.txtNumFatt->setText(QStringLiteral("1"));
    w.txtGiorno->setEditText(QStringLiteral("05"));
    w.txtMese->setEditText(QStringLiteral("03"));
    w.txtAnno->setText(QStringLiteral("2014"));
    QTest::mouseClick(w.cmdCalcola, Qt::LeftButton);
    ASSERT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w.cmdSalva));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));

    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const invoices::ValoriFattura v = invoices::leggiRecord(f.readAll());
    const auto campo = [&](int n) { return v.at(n - 1).trimmed(); };
    // The screen and the archive: every field as its box shows it.
    for (int n = 1; n <= invoices::kRecordFatturaFields; ++n) {
        if (const QWidget *box = w.casellaDelCampo(n)) {
            EXPECT_EQ(platform::controlText(box).trimmed(), campo(n)) << box->objectName().toStdString();
        }
    }

    // The paper and the archive.
    printing::Modulo m = printing::frmPrnFattura01();
    printing::compilaFattura(m, w);
    const auto stampato = [&](const char *nome, int indice = -1) {
        const printing::Controllo *c = m.controllo(QString::fromLatin1(nome), indice);
        return c ? c->testo : QStringLiteral("(manca)");
    };
    const QString sp = QStringLiteral(" ");
    EXPECT_EQ(stampato("txtDesc", 3), campo(fc::riga(fc::Descrizione, 3)));
    EXPECT_EQ(stampato("txtArt", 3), campo(fc::riga(fc::CodiceArticolo, 3)));
    EXPECT_EQ(stampato("txtNomeCliente"),
              printing::destinatario(campo(fc::AziendaCliente), campo(fc::CognomeCliente),
                                     campo(fc::NomeCliente)));
    EXPECT_EQ(stampato("txtViaCliente"), campo(fc::IndirizzoCliente) + sp + campo(fc::CivicoCliente));
    EXPECT_EQ(stampato("txtCittaCliente"),
              campo(fc::CapCliente) + sp + campo(fc::CittaCliente) + sp + campo(fc::ProvinciaCliente));
    EXPECT_EQ(stampato("txtPaga"), campo(fc::ModalitaPagamento));
    EXPECT_EQ(stampato("txtBanca"), campo(fc::Banca));
    EXPECT_EQ(stampato("txtNomeDitta"), campo(fc::NomeDitta));
}

} // namespace
