#pragma once
// The checks behind the three check dialogs, as plain functions on texts:
// Italian VAT number (partita IVA), credit-card number, Italian fiscal code.
#include <QString>

// --- Partita IVA ---------------------------------------------------------

enum class EsitoPartitaIva {
    Vuota,             // nothing but blanks
    NonUndiciCifre,    // not 11 characters, or not all digits
    CifraErrata,       // the check digit does not match
    UfficioSconosciuto,// right check digit, office code not in the table
    Esatta             // right check digit, known office
};

// The check digit computed from the first ten characters (a non-digit counts 0).
int cifraControlloPartitaIva(const QString &numero);

// The issuing office of a three-digit code ("015" -> "Milano 1"); empty when
// the code is not in the table.
QString ufficioPartitaIva(const QString &codice);

// Checks the text of the number box. On Esatta, *ufficio receives the office.
EsitoPartitaIva esitoPartitaIva(const QString &testo, QString *ufficio = nullptr);

// --- Carta di credito ----------------------------------------------------

bool Pari(long long n);

// Luhn (modulus 10) test: every character takes part in its place, a
// non-digit counting 0; the empty text passes.
bool ControlloLuhn(const QString &testo);

// The card type named by the leading digits, or "sconosciuto".
QString TipoCarta(const QString &testo);

// --- Codice fiscale ------------------------------------------------------

// Replaces every character of the forbidden set by "*".
QString FiltraCaratteri(const QString &testo);
bool carattereVietatoCF(QChar c);

// The check character for the first 15 characters of a code (ASCII letters
// upper-cased first). Characters other than A-Z and 0-9 add nothing, as the box allows.
QChar carattereControlloCF(const QString &codice);

// True when the code (16 characters, ASCII letters upper-cased first) has letters or digits
// in its first 15 places, a letter in the 16th, and that letter is the check
// character of the first 15.
bool codiceFiscaleCorretto(const QString &codice);
