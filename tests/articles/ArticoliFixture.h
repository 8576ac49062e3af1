#pragma once
// A program folder with helpers to write article cards.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QMap>

namespace articoli_test {

using articles::ValoriArticolo;

// A card from field number -> text pairs.
inline ValoriArticolo scheda(const QMap<int, QString> &campi)
{
    ValoriArticolo v = articles::kLayoutArticolo.blankValues();
    for (auto it = campi.begin(); it != campi.end(); ++it)
        v[it.key() - 1] = it.value();
    return v;
}

inline void aggiungi(const ValoriArticolo &v)
{
    const qint64 n = articles::contaSchede() + 1;
    ASSERT_EQ(articles::scriviScheda(n, v), articles::Esito::Fatto);
}

// The longest real words each box of an article card takes: a description in
// capitals as many shops write them, a supplier with its address and
// numbers, a type, bar codes; card `n`'s code, supplier and price carry `n`.
inline ValoriArticolo articoloReale(int n)
{
    ValoriArticolo v = articles::kLayoutArticolo.blankValues();
    const QString num = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    auto metti = [&](int campo, const QString &testo) {
        v[campo - 1] = testo.left(articles::kLayoutArticolo.field(campo).width);
    };
    namespace c = articles::campo;
    metti(c::CodiceArticolo, QStringLiteral("ART-2024-") + num + QStringLiteral("-BX"));
    metti(c::CodiceBarre, QStringLiteral("8001234567890 / 8001234567906 / 8001234567913 / 8001"));
    metti(c::Tipologia, QStringLiteral("Materiale elettrico per impianti civili e industriali"));
    metti(c::Descrizione, QStringLiteral("TUBO IN ACCIAIO INOX AISI 316L DIAMETRO 42 MM SPESSORE 2 MM PER IMPIANTI "
                                         "ALIMENTARI"));
    metti(c::Fornitore, QStringLiteral("Forniture N") + num +
                            QStringLiteral(" Ferramenta e Forniture Industriali Bianchi & Figli S.n.c. di Bianchi "
                                           "Giuseppe e Mario, via dell'Industria 45, zona artigianale, 25010 San Zeno "
                                           "Naviglio (BS), tel. 030 1234567, P.IVA 01234567890"));
    metti(c::Prezzo, QStringLiteral("1%1,50").arg(num));
    metti(c::Giacenza, QStringLiteral("1234567,50"));
    metti(c::Sconto, QStringLiteral("12,50"));
    return v;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace articoli_test
