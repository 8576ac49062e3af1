// An invoice calculated with "Calcola" and saved: the record holds exactly
// the texts the editor shows.
#include "invoices/EditorFixture.h"
#include "invoices/core/RecordFattura.h"

#include <QFile>
#include <QPushButton>

namespace {

using namespace invoices;

class CalcolaSalva : public EditorTest {};

TEST_F(CalcolaSalva, SavedRecordHoldsTheCalculatedTexts)
{
    w->txtNumFatt->setText(QStringLiteral("7"));
    w->txtGiorno->setEditText(QStringLiteral("05"));
    w->txtMese->setEditText(QStringLiteral("03"));
    w->txtAnno->setText(QStringLiteral("2014"));
    w->txtCognomeCliente->setText(QStringLiteral("Rossi"));
    w->txtNomeDitta->setText(QStringLiteral("Studio Bianchi"));
    struct L { int i; const char *quanto, *unit, *sconto, *iva; };
    // Each row covers one case: an empty quantity (3), a discount (2), the exempt rate 0 (5), no
    // rate at all (6), and a rate with no amount (12), which must add nothing. Line totals are
    // 200, 45, 30,25, 30, 15 and 5,125.
    const L righe[] = {{1, "2", "100", "", "22"}, {2, "1", "50", "10", "10"}, {3, "", "30,25", "", "4"},
                       {4, "3", "10", "", "2"},   {5, "1", "15", "", "0"},    {6, "1", "5,125", "", ""},
                       {12, "", "", "", "22"}};
    for (const L &l : righe) {
        w->txtQuanto[l.i]->setText(QString::fromUtf8(l.quanto));
        w->txtUnit[l.i]->setText(QString::fromUtf8(l.unit));
        w->txtSconto[l.i]->setText(QString::fromUtf8(l.sconto));
        w->txtIva[l.i]->setEditText(QString::fromUtf8(l.iva));
        w->txtDesc[l.i]->setText(QStringLiteral("Voce %1").arg(l.i));
    }
    w->txtPercRA->setEditText(QStringLiteral("20"));

    QTest::mouseClick(w->cmdCalcola, Qt::LeftButton);
    ASSERT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    EXPECT_EQ(w->txtTot[6]->text(), QStringLiteral("5,125"));
    EXPECT_EQ(w->lblTotFattura->text(), QStringLiteral("375,69"));

    // The answer has to be queued before the click, because the save puts up its message while the
    // click is still being handled.
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(w, "cmdSalva"));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Salvataggio terminato"));

    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The archive held nothing before, so the whole file is the one record just appended.
    ASSERT_EQ(bytes.size(), kRecordFatturaLength);
    const ValoriFattura v = leggiRecord(bytes);
    // Field numbers start at 1 and the values at index 0. Trimming keeps blanks around a stored
    // text out of the comparison.
    auto campoDi = [&](int n) { return v.at(n - 1).trimmed(); };

    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(campoDi(campo::riga(campo::Quantita, i)), w->txtQuanto[i]->text());
        EXPECT_EQ(campoDi(campo::riga(campo::ImportoRiga, i)), w->txtTot[i]->text());
        EXPECT_EQ(campoDi(campo::riga(campo::AliquotaIva, i)), w->txtIva[i]->currentText());
    }
    // The quantity left empty was taken as 1. The loop above found the record equal to the box, so
    // the box shows 1 too.
    EXPECT_EQ(campoDi(campo::riga(campo::Quantita, 3)), QStringLiteral("1"));
    // Mind the label names: for the rates the B label holds the taxable amount and the plain one
    // the tax, while for the exempt pair it is the other way round. The 22 fields belong to the
    // labels named 20.
    const std::pair<int, QLabel *> totali[] = {
        {campo::Iva02, w->lblTot02},          {campo::Iva04, w->lblTot04},
        {campo::Iva10, w->lblTot10},          {campo::Iva22, w->lblTot20},
        {campo::Imponibile02, w->lblTot02B},  {campo::Imponibile04, w->lblTot04B},
        {campo::Imponibile10, w->lblTot10B},  {campo::Imponibile22, w->lblTot20B},
        {campo::IvaEsente, w->lblTotEsenteB}, {campo::TotaleNetto, w->lblTotImponibile},
        {campo::TotaleIva, w->lblTotIva},     {campo::ImponibileEsente, w->lblTotEsente},
        {campo::TotaleFattura, w->lblTotFattura}, {campo::ImportoRitenuta, w->lblTotRA},
        {campo::TotalePagato, w->lblTotPagato},
    };
    for (const auto &[n, l] : totali) {
        // Two empty texts would also be equal, so the label must first be seen to hold something.
        EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
        EXPECT_EQ(campoDi(n), l->text()) << l->objectName().toStdString();
    }
    EXPECT_EQ(campoDi(campo::PercentualeRitenuta), QStringLiteral("20"));
    // The lines add up to 325,375, shown as 325,38. The tax is 44 + 4,50 + 1,21 + 0,60 = 50,31,
    // which makes the invoice 375,69; 20% withheld is 65,08, and 375,69 - 65,08 leaves 310,61.
    EXPECT_EQ(campoDi(campo::TotaleNetto), QStringLiteral("325,38"));
    EXPECT_EQ(campoDi(campo::ImportoRitenuta), QStringLiteral("65,08"));
    EXPECT_EQ(campoDi(campo::TotalePagato), QStringLiteral("310,61"));
}

} // namespace
