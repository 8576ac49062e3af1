#pragma once
// EAN-13 bar codes: the check digit, the 95 modules of a code and where they
// and the digits under them lie on a label measured in millimetres.
#include <QList>
#include <QRectF>
#include <QString>

namespace articles {

// The check digit of the first 12 characters of a text: three times the
// characters at the even positions (2, 4, ... 12) plus those at the odd ones;
// a position beyond the end of the text or holding anything but a digit
// counts 0. The digit is 10 minus the sum modulo 10, 0 when that gives 10.
int cifraDiControllo(const QString &testo);

enum class EsitoEan13 {
    Valido,   // 13 characters, the first 12 digits, the last the right check digit
    Corto,    // fewer than 13 characters
    NonCifre, // a character among the first 12 is not a digit
    Errato,   // the last character is not the check digit
};
EsitoEan13 verificaEan13(const QString &testo);

// The 95 modules of a valid 13-digit code, '1' for a dark module and '0' for a
// light one: start guard, digits 2 to 7 in number set A or B as the first
// digit's parity pattern says, centre guard, digits 8 to 13 in set C, end
// guard. Empty when the code is not valid.
QString moduliEan13(const QString &codice);

// The parity pattern of a first digit, six letters of A and B.
QString paritaEan13(int primaCifra);

// Sizes of a label, in millimetres, for a label width W (20 to 80) and a bar
// height setting H (10 to 50).
struct MisureEtichetta {
    double larghezza = 0;   // W
    double altezza = 0;     // H
    double larghezzaTotale() const { return larghezza + 4.62; }
    double altezzaTotale() const { return altezza + 8 + 0.33 + 2.75 + 0.33; }
    double x0() const { return (larghezzaTotale() - larghezza) / 2; }
    double y0() const { return 2.31; }
    double altezzaBarra() const { return altezza - 0.33; }
    // The module width, held in single precision.
    float modulo() const { return float(larghezza / 95); }
    // The size of the digits in points.
    double puntiCifre() const { return double(modulo()) * 8 / 0.33; }
    // The top of the digits.
    double cimaCifre() const { return y0() + altezzaBarra() + 1.65; }
    // The left edge of the digits, for a text T millimetres wide.
    double sinistraCifre(double larghezzaTesto) const;
};

// The extension below the bars of guard module i (1 to 95): 1.65 mm for the
// modules 1 to 4, 46 to 50 and 93 to 95, else 0.
double estensioneModulo(int i);

// Module i (1 to 95) of the label: where it is painted, in millimetres.
QRectF rettangoloModulo(const MisureEtichetta &misure, int i);

// The label picture that the export to the word processor saves in the
// program folder while it writes its document, and removes after it; the
// start-up clean-up removes one that a killed export left.
inline constexpr const char *kNomeImmagineEtichetta = "Barcode.bmp";

} // namespace articles
