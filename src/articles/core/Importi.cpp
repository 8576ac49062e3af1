/*
 * Converts between the number texts of the article card and doubles, and does the card's
 * arithmetic on them. Texts are read by valoreDi(), computed on as doubles, rounded by
 * arrotonda4() and written back by testoNumero(); completaDecimali() is a separate last step for
 * amounts that must show two decimals. The field widths come from the record layout, so the limits
 * follow the file.
 */
#include "articles/core/Importi.h"

#include "articles/core/RecordArticolo.h"
#include "invoices/core/AliquoteIva.h"
#include "invoices/core/Calcolo.h"
#include "platform/core/Numbers.h"

namespace articles {

bool virgolaSola(const QString &testo) { return testo.trimmed() == QLatin1String(","); }

QString rifiutoTastoDecimale(int c, const QString &testo, const QString &punto)
{
    if (c == '.')
        return punto;
    if (c == ',' && testo.contains(QLatin1Char(',')))
        return QStringLiteral("La virgola è già stata utilizzata.");
    // A minus sign is not among the accepted keys, so a negative number cannot be typed.
    if (c == 8 || c == ',' || (c >= '0' && c <= '9'))
        return QString();
    return QStringLiteral("Digitare solo caratteri numerici.");
}

bool valoreDi(const QString &testo, double *valore)
{
    double v = 0;
    if (!platform::parseAmount(testo, &v)) {
        *valore = 0;
        return false;
    }
    *valore = v;
    return true;
}

// An unreadable text and a real zero both give 0; callers that must tell them apart need the other
// overload.
double valoreDi(const QString &testo)
{
    double v = 0;
    valoreDi(testo, &v);
    return v;
}

double parteIntera(const QString &testo)
{
    const QString t = testo.trimmed();
    const qsizetype virgola = t.indexOf(QLatin1Char(','));
    return platform::leadingValue(virgola < 0 ? t : t.left(virgola));
}

qint64 valoreAliquota(const QString &testo)
{
    const QString t = testo.trimmed();
    qint64 v = 0;
    for (QChar c : t) {
        // The limit is tested before the multiplication, which keeps v far below overflow:
        // "12345678901" stops after ten digits with 1234567890.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || v > 1'000'000'000)
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

bool aliquotaAmmessa(qint64 a) { return invoices::aliquotaPrevista(double(a)); }

QString testoNumero(double valore) { return platform::formatNumber(valore); }

double arrotonda4(double valore) { return invoices::arrotonda(valore, 4); }

QString testoUscita(const QString &testo) { return testoNumero(arrotonda4(valoreDi(testo))); }

QString completaDecimali(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return testo;
    const qsizetype p = testo.indexOf(QLatin1Char(','));
    if (p < 0)
        return testo + QStringLiteral(",00");
    // True for exactly one character after the comma: "3,5" becomes "3,50", while "5," stays as it
    // is.
    if (testo.size() == p + 2)
        return testo + QLatin1Char('0');
    return testo;
}

Scorporo scorpora(double prezzo, double aliquota)
{
    const double iva = arrotonda4(prezzo * aliquota / (arrotonda4(aliquota) + 100));
    // Taken by subtraction so that the two parts add up to the price: 100 at 22 gives VAT 18,0328
    // and taxable amount 81,9672.
    const double imponibile = arrotonda4(prezzo - iva);
    return {testoNumero(arrotonda4(prezzo)), testoNumero(arrotonda4(aliquota)),
            testoNumero(imponibile), testoNumero(iva)};
}

ValoreGiacenza valorizza(double costo, double giacenza)
{
    return {testoNumero(arrotonda4(costo)), testoNumero(arrotonda4(giacenza)),
            testoNumero(arrotonda4(giacenza * costo))};
}

std::optional<QString> passoGiacenza(const QString &giacenza, int passo)
{
    const double g = giacenza.trimmed().isEmpty() ? 0.0 : valoreDi(giacenza);
    const QString t = testoNumero(g + passo);
    // The whole text must fit, decimals included, unlike in parteInteraEntra(): 9999999999 plus 1
    // has 11 characters for a field of 10 and gives nothing.
    if (t.size() > kLayoutArticolo.field(campo::Giacenza).width)
        return std::nullopt;
    return t;
}

bool parteInteraEntra(const QString &testo, int larghezza)
{
    const QString t = testo.trimmed();
    const qsizetype virgola = t.indexOf(QLatin1Char(','));
    return (virgola < 0 ? t.size() : virgola) <= larghezza;
}

} // namespace articles
