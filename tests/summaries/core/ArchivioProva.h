#pragma once
// A small year archive for the summaries' tests: invoices in several months
// and quarters, every rate, exempt lines, a blank withholding (typed over
// after the last calculation), a credit note and a month code outside 01-12.
#include "invoices/core/RecordFattura.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

namespace prova {

struct Fattura {
    const char *mese;
    const char *imp22, *iva22, *imp10, *iva10, *imp04, *iva04, *imp02, *iva02, *esente, *ra, *pagato;
};

inline QByteArray record(const Fattura &f)
{
    using namespace invoices::campo;
    invoices::ValoriFattura v = invoices::valoriVuoti();
    v[CognomeCliente - 1] = QStringLiteral("Rossi");
    v[Mese - 1] = QString::fromLatin1(f.mese);
    const std::pair<int, const char *> campi[] = {
        {Imponibile22, f.imp22}, {Iva22, f.iva22},       {Imponibile10, f.imp10},
        {Iva10, f.iva10},        {Imponibile04, f.imp04}, {Iva04, f.iva04},
        {Imponibile02, f.imp02}, {Iva02, f.iva02},       {ImponibileEsente, f.esente},
        {ImportoRitenuta, f.ra}, {TotalePagato, f.pagato}};
    for (const auto &[campo, testo] : campi)
        v[campo - 1] = QString::fromLatin1(testo);
    return invoices::componiRecord(v);
}

//                 mese  imp22      iva22     imp10     iva10    imp04    iva04   imp02     iva02   esente   ra       pagato
inline const std::vector<Fattura> kAnno = {
    {"01", "100,00",  "22,00",  "",       "0,00",  "",      "0,00", "",       "0,00", "0,00",  "20,00", "102,00"},
    {"03", "50,50",   "11,11",  "200,00", "20,00", "",      "0,00", "",       "0,00", "12,34", "12,50", "281,45"},
    {"04", "1000,00", "220,00", "",       "0,00",  "10,00", "0,40", "",       "0,00", "0,00",  "",      ""},
    {"05", "",        "0,00",   "",       "0,00",  "",      "0,00", "300,00", "6,00", "7,25",  "0,00",  "313,25"},
    {"08", "",        "0,00",   "-40,00", "-4,00", "",      "0,00", "",       "0,00", "0,00",  "0,00",  "-44,00"},
    {"12", "",        "0,00",   "",       "0,00",  "25,00", "1,00", "",       "0,00", "0,00",  "5,00",  "21,00"},
    {"13", "999,00",  "219,78", "",       "0,00",  "",      "0,00", "",       "0,00", "0,00",  "0,00",  "1218,78"},
};

inline bool scrivi(const QString &path, const std::vector<Fattura> &fatture, const QByteArray &coda = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const Fattura &x : fatture)
        f.write(record(x));
    f.write(coda);
    return true;
}

// A test with the year archive "2024.iva" in its program folder.
class ArchivioTest : public testenv::AppTest {
protected:
    QString archivio;
    void SetUp() override
    {
        archivio = folder.file(QStringLiteral("2024.iva"));
        ASSERT_TRUE(scrivi(archivio, kAnno));
    }
};

} // namespace prova
