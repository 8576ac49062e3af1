#pragma once
// The plain arithmetic of the article card: reading the boxes' number texts,
// the VAT split of a price, the stock value, the stock steps, the rounding
// and padding applied when an amount box is left, and the checks that a
// number fits its record field. Texts in, texts out; no widgets here.
#include <QString>
#include <optional>

namespace articles {

// The box holds nothing but a comma (blanks around it ignored).
bool virgolaSola(const QString &testo);
// The key rule of a box for a decimal number: the message that refuses
// character c (8 Backspace) typed into a box holding `testo`, `punto` for a
// dot; empty when the key is taken (a digit, Backspace, a first comma).
QString rifiutoTastoDecimale(int c, const QString &testo, const QString &punto);
// The value of a box: its trimmed text with a decimal comma ("12,5", "5,",
// ",5"). False (and 0) for a text that is not such a number.
bool valoreDi(const QString &testo, double *valore);
double valoreDi(const QString &testo);
// The integer part that the change limits test: the digits before the first
// comma ("100,9" gives 100; no digits give 0).
double parteIntera(const QString &testo);
// The VAT rate as the save reads it: the leading digits of the trimmed text,
// stopping at the first other character ("10,5" gives 10, "04" gives 4).
qint64 valoreAliquota(const QString &testo);
// True for the rates the law allows: 0, 2, 4, 10, 22.
bool aliquotaAmmessa(qint64 aliquota);

// The number text of the card: 15 significant digits, decimal comma, no
// exponent, no trailing zeros.
QString testoNumero(double valore);
// Rounded to 4 decimals, halves up.
double arrotonda4(double valore);

// A numeric box left by the user: its value rounded to 4 decimals as text; a
// text that is not a number counts as 0. Empty and lone-comma texts are the
// caller's to handle.
QString testoUscita(const QString &testo);
// At least two decimals: ",00" after a whole number, "0" after a single
// decimal; an empty text and every other text stay as they are.
QString completaDecimali(const QString &testo);

// The VAT split of price P at rate A (values as read): the price and rate as
// rewritten, VAT = P x A / (A rounded + 100), taxable amount = P - VAT, every
// figure rounded to 4 decimals (not yet padded).
struct Scorporo {
    QString prezzo, aliquota, imponibile, imposta;
};
Scorporo scorpora(double prezzo, double aliquota);

// The stock value: cost and stock as rewritten, value = stock x cost (as
// read), each rounded to 4 decimals (not yet padded).
struct ValoreGiacenza {
    QString costo, giacenza, valore;
};
ValoreGiacenza valorizza(double costo, double giacenza);

// One stock step (+1 or -1) on the stock text: an empty or unreadable stock
// counts as 0; nothing when the result would not fit the stock field.
std::optional<QString> passoGiacenza(const QString &giacenza, int passo);

// True when the integer part of a number text (sign included) fits a field of
// `larghezza` characters; the decimals beyond the field are cut when stored.
bool parteInteraEntra(const QString &testo, int larghezza);

} // namespace articles
