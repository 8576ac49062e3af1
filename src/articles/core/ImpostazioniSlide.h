#pragma once
// The slide show's settings: the interval between two photos and the
// background colour, in the section "Impostazioni Slide-Show" of the settings
// file. The colour is kept as the number &H00BBGGRR (blue in the high byte).
#include "storage/IoResult.h"

#include <QString>
#include <QtGlobal>

namespace articles {

inline constexpr int kIntervalloPredefinitoMs = 5000;

// What the show takes from the two stored texts. A blank interval gives 5
// seconds, a blank colour black. An interval that is not a number (read with
// the decimal comma), is 0, negative or above 999 seconds, or a colour that is
// not a number or no colour, gives 5 seconds and black together.
struct ImpostazioniSlide {
    int intervalloMs = kIntervalloPredefinitoMs;
    quint32 sfondo = 0; // &H00BBGGRR, black
};
ImpostazioniSlide interpretaImpostazioni(const QString &intervallo, const QString &colore);

// A stored colour number: true and the colour &H00BBGGRR when it is a whole
// number of 0 to 16777215 after rounding.
bool coloreDaNumero(const QString &testo, quint32 *colore);

// The interval box's preview: "5 secondi" when its value is 0 or it is blank,
// else its leading value and " secondi" ("007" gives "7 secondi").
QString anteprimaIntervallo(const QString &testo);
// The interval as the settings window stores it: the leading value of the text
// without leading zeros, "5" for 0 or blank ("2,5" gives "2").
QString intervalloDaSalvare(const QString &testo);

// Reading and writing the section of the program's settings file.
QString leggiIntervallo();
QString leggiColore();
ImpostazioniSlide leggiImpostazioni();
// Both keys, in one replacement of the file: done, or the system's error of
// the step that failed (see platform::writeSettings()).
storage::IoResult salvaImpostazioni(const QString &intervallo, quint32 sfondo);

} // namespace articles
