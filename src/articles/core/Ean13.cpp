/*
 * Computes EAN-13 labels as text and measures, painting nothing. cifraDiControllo serves
 * verificaEan13, which moduliEan13 calls before it indexes the digit tables; character i - 1 of
 * its result is the module that rettangoloModulo places for i.
 */
#include "articles/core/Ean13.h"

#include <cmath>

namespace articles {

namespace {

// Number sets A, B and C of the standard, digit by digit, 7 modules each.
const char *const kInsiemeA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const kInsiemeB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                   "0111001", "0000101", "0010001", "0001001", "0010111"};
const char *const kInsiemeC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                   "1001110", "1010000", "1000100", "1001000", "1110100"};
const char *const kParita[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

int cifra(const QString &testo, int posizione)
{
    // Positions count from 1; this test keeps at() inside a short text.
    if (posizione > testo.size())
        return 0;
    const QChar c = testo.at(posizione - 1);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

} // namespace

int cifraDiControllo(const QString &testo)
{
    int somma = 0;
    for (int p = 1; p <= 12; ++p)
        somma += (p % 2 == 0 ? 3 : 1) * cifra(testo, p);
    // For 123456789012 the sum is 26 + 3 * 22 = 92, so the digit is 8; a sum ending in 0 gives 10,
    // turned into 0.
    const int c = 10 - somma % 10;
    return c == 10 ? 0 : c;
}

EsitoEan13 verificaEan13(const QString &testo)
{
    if (testo.size() < 13)
        return EsitoEan13::Corto;
    for (int p = 0; p < 12; ++p)
        if (testo.at(p) < u'0' || testo.at(p) > u'9')
            return EsitoEan13::NonCifre;
    if (testo.at(12) != QChar(u'0' + cifraDiControllo(testo)))
        return EsitoEan13::Errato;
    return EsitoEan13::Valido;
}

QString paritaEan13(int primaCifra)
{
    return (primaCifra >= 0 && primaCifra <= 9) ? QString::fromLatin1(kParita[primaCifra])
                                                : QString();
}

QString moduliEan13(const QString &codice)
{
    // verificaEan13 looks at the first 13 characters only, so the exact length is tested here.
    // Past this point each character is a digit and a valid table index.
    if (codice.size() != 13 || verificaEan13(codice) != EsitoEan13::Valido)
        return {};
    // The first digit has no modules of its own: it shows only in the choice of sets. A leading 1
    // gives AABABB, so digits 2, 3 and 5 use set A and 4, 6 and 7 set B.
    const QString parita = paritaEan13(codice.at(0).unicode() - u'0');
    QString m = QStringLiteral("101");
    for (int p = 2; p <= 7; ++p) {
        const int d = codice.at(p - 1).unicode() - u'0';
        m += QLatin1String(parita.at(p - 2) == u'A' ? kInsiemeA[d] : kInsiemeB[d]);
    }
    m += QStringLiteral("01010");
    for (int p = 8; p <= 13; ++p)
        m += QLatin1String(kInsiemeC[codice.at(p - 1).unicode() - u'0']);
    m += QStringLiteral("101");
    return m;
}

double MisureEtichetta::sinistraCifre(double larghezzaTesto) const
{
    const double m = double(modulo());
    // The right edge of the bars. With W = 38 the module is about 0.4 and x0 2.31, so a text 30
    // wide starts near (40.31 - 4.8 - 30) / 2 + 2 + 1.2 = 5.96.
    const double destra = x0() + 95 * m;
    // std::nearbyint rounds a half to the even whole number.
    return (destra - 12 * m - larghezzaTesto) / 2 + std::nearbyint(x0()) + 3 * m;
}

double estensioneModulo(int i)
{
    // Module 4 opens digit 2, and every pattern of sets A and B begins with a light module, so its
    // extension falls on a light one.
    return (i <= 4 || (i >= 46 && i <= 50) || i >= 93) ? 1.65 : 0.0;
}

QRectF rettangoloModulo(const MisureEtichetta &misure, int i)
{
    const double m = double(misure.modulo());
    return QRectF(misure.x0() + (i - 1) * m, misure.y0(), m,
                  misure.altezzaBarra() + estensioneModulo(i));
}

} // namespace articles
