#pragma once
// Every section and key of the program's settings files, in one table, with a
// reader and a writer that take an entry of it. Nothing else in the program
// writes a section or key name: a new setting gets its entry here.
#include "storage/IoResult.h"

#include <QList>
#include <QString>

namespace platform {

struct SettingsKey {
    const char *section; // as written in the file
    const char *key;
};

namespace settings {

// "Soluzione.ini": the seller's defaults of the invoice editor.
inline constexpr const char *kDitta = "Dati Ditta Emittente";
inline constexpr SettingsKey kDenominazione{kDitta, "Denominazione"};
inline constexpr SettingsKey kIndirizzo{kDitta, "Indirizzo"};
inline constexpr SettingsKey kCap{kDitta, "CAP"};
inline constexpr SettingsKey kComune{kDitta, "Comune"};
inline constexpr SettingsKey kProvincia{kDitta, "Provincia"};
inline constexpr SettingsKey kTelefono{kDitta, "Telefono"};
inline constexpr SettingsKey kCampoLibero1{kDitta, "Campo Libero 1"};
inline constexpr SettingsKey kPartitaIva{kDitta, "Partita IVA"};
inline constexpr SettingsKey kCampoLibero2{kDitta, "Campo Libero 2"};

// The default withholding percentage.
inline constexpr SettingsKey kPercentualeRitenuta{"Ritenuta di Acconto", "Percentuale"};

// The first invoice number of the year.
inline constexpr SettingsKey kNumeroPrimaFattura{"Numerazione Automatica",
                                                 "Numero Prima Fattura Differita"};

// The three stored notes (kNote[0] is "Note 1").
inline constexpr const char *kAnnotazioni = "Annotazioni in fattura";
inline constexpr SettingsKey kNote[3] = {
    {kAnnotazioni, "Note 1"}, {kAnnotazioni, "Note 2"}, {kAnnotazioni, "Note 3"}};

// The article slide show: seconds between two photos, background colour as
// the number &H00BBGGRR.
inline constexpr const char *kSlideShow = "Impostazioni Slide-Show";
inline constexpr SettingsKey kSlideIntervallo{kSlideShow, "Intervallo in secondi"};
inline constexpr SettingsKey kSlideColore{kSlideShow, "Colore sfondo"};

// The password store "unins000.dll": one section, one key.
inline constexpr SettingsKey kPasswordStore{"Uninstall", "Settings"};

} // namespace settings

// The value of an entry in the settings file "Soluzione.ini" (or in `path`),
// trimmed; empty when missing, or when the file is longer than any settings
// file (see readProfileString()).
QString readSetting(const SettingsKey &entry);
QString readSetting(const QString &path, const SettingsKey &entry, int bufferSize = 256);
// Writes an entry: done, or the system's error of the step that failed
// (see writeProfileString()).
storage::IoResult writeSetting(const SettingsKey &entry, const QString &value);
storage::IoResult writeSetting(const QString &path, const SettingsKey &entry, const QString &value);

// Several entries written in one replacement of the settings file: it holds
// either all of them or none (see writeProfileStrings). Failed, with the
// system's error of the step that failed, when the file could not be
// written, and then nothing of them was.
struct SettingValue {
    SettingsKey entry;
    QString value;
};
storage::IoResult writeSettings(const QList<SettingValue> &values);

} // namespace platform
