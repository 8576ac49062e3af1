/*
 * Works out a stock decrease on texts and stores it in one card of the article file. giacenzaDi()
 * takes the three stock texts from a card's bytes, decurta() computes the new ones, and
 * scriviGiacenza() needs those same bytes again, to compare them with the card on disk before it
 * replaces the fields through conGiacenza(). A result is worth saving only when its outcome is
 * Fatto, since every refusal carries empty texts.
 */
#include "articles/core/Giacenza.h"

#include "articles/core/Importi.h"
#include "articles/core/RecordArticolo.h"
#include "storage/Fields.h"
#include "storage/RecordArchive.h"

namespace articles {

namespace {
int larghezza(int campo) { return kLayoutArticolo.field(campo).width; }
} // namespace

// The first check that fails decides the outcome. Stock "10", quantity "2,5" and cost "3,2" leave
// 7.5 in stock and give "7,5", "3,20" and "24,00".
Decurtazione decurta(const Giacenza &attuale, const QString &quantita)
{
    using E = EsitoDecurtazione;
    double q = 0, g = 0, c = 0;
    if (!valoreDi(quantita, &q))
        return {E::QuantitaNonValida, {}};
    if (!valoreDi(attuale.giacenza, &g))
        return {E::GiacenzaNonValida, {}};
    if (q > g)
        return {E::Superiore, {}};
    // Rounded before the multiplication, so that the value is computed from the same stock that is
    // stored.
    const double s = arrotonda4(g - q);
    Giacenza nuova = attuale;
    if (attuale.costo.trimmed().isEmpty()) {
        nuova.giacenza = testoNumero(s);
    } else {
        if (!valoreDi(attuale.costo, &c))
            return {E::CostoNonValido, {}};
        // The cost goes in unrounded: at 1,23456 with 1000 left, the card gets cost "1,2346" but
        // value "1234,56", not 1234,60.
        const ValoreGiacenza v = valorizza(c, s);
        nuova = {v.giacenza, completaDecimali(v.costo), completaDecimali(v.valore)};
    }
    // Only integer parts are tested, because a cut decimal loses precision while a cut integer
    // digit would store another number. With a blank cost this also tests the value text carried
    // over from the card.
    if (!parteInteraEntra(nuova.giacenza, larghezza(campo::Giacenza)) ||
        !parteInteraEntra(nuova.costo, larghezza(campo::CostoUnitario)) ||
        !parteInteraEntra(nuova.valore, larghezza(campo::Valore)))
        return {E::NonEntra, {}};
    return {E::Fatto, nuova};
}

QString messaggioDecurtazione(EsitoDecurtazione esito)
{
    const QString correggi =
        QStringLiteral("\r\n\r\nCorreggere la scheda dell'articolo in magazzino e riprovare.");
    switch (esito) {
    case EsitoDecurtazione::Fatto: break;
    case EsitoDecurtazione::QuantitaNonValida:
        return QStringLiteral("Attenzione: la quantità da decurtare non è un numero valido.");
    case EsitoDecurtazione::GiacenzaNonValida:
        return QStringLiteral("Attenzione: la giacenza dell'articolo non è un numero valido.") +
               correggi;
    case EsitoDecurtazione::CostoNonValido:
        return QStringLiteral("Attenzione: il costo unitario dell'articolo non è un numero "
                              "valido.") +
               correggi;
    case EsitoDecurtazione::Superiore:
        return QStringLiteral("Attenzione: la quantità da decurtare non può essere superiore al "
                              "valore della giacenza.");
    case EsitoDecurtazione::NonEntra:
        return QStringLiteral("Attenzione: la nuova giacenza, il costo unitario o il valore "
                              "dell'articolo sono troppo grandi per essere registrati nella "
                              "scheda.");
    }
    return QString();
}

Giacenza giacenzaDi(QByteArrayView scheda)
{
    const storage::RecordLayout &l = kLayoutArticolo;
    return {l.decodeField(scheda, campo::Giacenza), l.decodeField(scheda, campo::CostoUnitario),
            l.decodeField(scheda, campo::Valore)};
}

QByteArray conGiacenza(QByteArrayView scheda, const Giacenza &g)
{
    QByteArray out = scheda.toByteArray();
    // The offsets below hold only for a card of full length.
    if (out.size() != kRecordArticoloLength)
        return out;
    for (const auto &[n, testo] : {std::pair{campo::CostoUnitario, &g.costo},
                                   std::pair{campo::Giacenza, &g.giacenza},
                                   std::pair{campo::Valore, &g.valore}}) {
        const storage::FieldDef &f = kLayoutArticolo.field(n);
        storage::encodeField(*testo, out.data() + f.offset, f.width);
    }
    return out;
}

EsitoScrittura scriviGiacenza(qint64 n, const QByteArray &letta, const Giacenza &g, int *errore)
{
    storage::RecordArchive a(kLayoutArticolo);
    // Reads the archive's error when called, so it must run straight after the step that failed.
    auto errata = [&] {
        if (errore)
            *errore = a.error();
        return EsitoScrittura::Errore;
    };
    if (!a.open() || !a.isWhole())
        return errata();
    // A card number outside the file counts as a changed card, not as an error: deletions compact
    // the file, so cards can move or go.
    if (n < 1 || n > a.count())
        return EsitoScrittura::Cambiata;
    const QByteArray ora = a.readBytes(n);
    if (ora.isEmpty())
        return errata();
    // The whole card is compared, so a change to any field, even the notes, refuses the write.
    if (ora != letta)
        return EsitoScrittura::Cambiata;
    return a.writeBytes(n, conGiacenza(ora, g)) == storage::Outcome::Done ? EsitoScrittura::Fatto : errata();
}

} // namespace articles
