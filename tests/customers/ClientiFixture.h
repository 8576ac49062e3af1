#pragma once
// A program folder with a few customer cards, and helpers to write more.
#include "customers/core/ArchivioClienti.h"
#include "customers/core/RecordCliente.h"
#include "storage/RecordLayout.h"
#include "support/TestEnv.h"

#include <QMap>

namespace clienti_test {

using customers::ValoriCliente;

// A card from field number -> text pairs.
inline ValoriCliente scheda(const QMap<int, QString> &campi)
{
    ValoriCliente v = customers::valoriVuoti();
    for (auto it = campi.begin(); it != campi.end(); ++it)
        v[it.key() - 1] = it.value();
    return v;
}

inline void aggiungi(const ValoriCliente &v)
{
    const qint64 n = customers::contaSchede() + 1;
    ASSERT_EQ(customers::scriviScheda(n, v), customers::Esito::Fatto);
}

// The longest values a user really types in each box of the card, in words
// (a cooperative's full name, double names, a street with its corner, a bank
// with its branch, IBAN and BIC, a payment with its terms), codes and numbers
// at their real lengths; card `n`'s code carries `n`.
inline ValoriCliente clienteReale(int n = 1)
{
    ValoriCliente v = customers::valoriVuoti();
    auto metti = [&](int campo, const QString &testo) {
        v[campo - 1] = testo.left(customers::kLayoutCliente.field(campo).width);
    };
    namespace c = customers::campo;
    metti(c::CodiceCliente, QStringLiteral("Cliente abituale zona nord, consegne al magazzino C%1")
                                .arg(n, 4, 10, QLatin1Char('0')));
    metti(c::Cognome, QStringLiteral("Castiglioni Della Rocca Bianchi"));
    metti(c::Nome, QStringLiteral("Maria Antonietta Giuseppina Pia"));
    metti(c::ModalitaPagamento, QStringLiteral("Bonifico bancario a 30 giorni data fattura fine mese, spese a carico"));
    metti(c::Banca, QStringLiteral("Banca Popolare di Sondrio filiale di Milano Porta Romana, via Bernardino Corio 8, "
                                   "IBAN IT60X0542811101000000123456 BIC POSOIT22XXX, conto intestato a Cooperativa "
                                   "Sociale Il Sentiero Verde"));
    metti(c::Azienda, QStringLiteral("Cooperativa Sociale Il Sentiero Verde Onlus a r.l."));
    metti(c::Indirizzo, QStringLiteral("Via Giovanni Battista Pergolesi angolo Corso Venezia"));
    metti(c::Civico, QStringLiteral("123/B scala 4"));
    metti(c::Citta, QStringLiteral("Castelnuovo di Garfagnana Val di Serchio frazione Alta"));
    metti(c::Provincia, QStringLiteral("LU"));
    metti(c::Cap, QStringLiteral("55032"));
    metti(c::TelCasa, QStringLiteral("+39 0583 123456 int. 2"));
    metti(c::TelUfficio, QStringLiteral("+39 0583 654321 int. 5"));
    metti(c::Fax, QStringLiteral("+39 0583 987654 int. 9"));
    metti(c::Cellulare, QStringLiteral("+39 347 1234567 Maria"));
    metti(c::Email, QStringLiteral("amministrazione.contabilita@sentieroverdecoop.it"));
    metti(c::SitoWeb, QStringLiteral("https://www.cooperativasocialeilsentieroverde.it/servizi/assistenza-domiciliare/"
                                     "anziani-e-disabili"));
    metti(c::PartitaIva, QStringLiteral("01234567890"));
    metti(c::CodiceFiscale, QStringLiteral("CSTMNT80A41H501Z"));
    metti(c::CartaCredito, QStringLiteral("4532015112830366"));
    return v;
}

} // namespace clienti_test
