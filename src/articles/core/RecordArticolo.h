#pragma once
// FROZEN: users' article cards ("Magazzino.edb") were written with this layout and are read
// byte for byte through it. No field moves, widens, changes meaning or is
// added; tests/storage/test_layouts_frozen.cpp holds it against a stored record.
//
// One article card: 17 fixed-width text fields, 1488 bytes, Windows-1252,
// trimmed, left-aligned, padded with blanks; numbers as the card shows them
// (decimal comma). The cards live in "Magazzino.edb" in the program folder;
// the deletion compacts the file through "Articoli.tmp". The field order is
// the file's, not the order of the card's boxes.
#include "storage/RecordLayout.h"

#include <QStringList>
#include <array>

namespace articles {

inline constexpr int kRecordArticoloLength = 1488;
inline constexpr int kRecordArticoloFields = 17;

// Field numbers (1-based, as the layout counts them).
namespace campo {
inline constexpr int CodiceArticolo = 1, CodiceBarre = 2, Tipologia = 3, Descrizione = 4,
                     UnitaMisura = 5, CostoUnitario = 6, Giacenza = 7, Valore = 8, Fornitore = 9,
                     DocumentoAcquisto = 10, Sconto = 11, Prezzo = 12, AliquotaIva = 13,
                     Imponibile = 14, Imposta = 15, Note = 16, FileFoto = 17;
} // namespace campo

namespace detail {
inline constexpr storage::FieldSpec kCampi[] = {
    {"CodiceArticolo", 16}, {"CodiceBarre", 50},        {"Tipologia", 50},  {"Descrizione", 80},
    {"UnitaMisura", 12},    {"CostoUnitario", 10},      {"Giacenza", 10},   {"Valore", 12},
    {"Fornitore", 200},     {"DocumentoAcquisto", 200}, {"Sconto", 7},      {"Prezzo", 10},
    {"AliquotaIva", 7},     {"Imponibile", 12},         {"Imposta", 12},    {"Note", 500},
    {"FileFoto", 300},
};
} // namespace detail

// The 17 fields in file order (index 0 is field 1).
inline constexpr std::array<storage::FieldDef, kRecordArticoloFields> kCampiArticolo =
    storage::fieldTable<kRecordArticoloFields>(detail::kCampi);

static_assert(kCampiArticolo[campo::Tipologia - 1].offset == 66);
static_assert(kCampiArticolo[campo::CostoUnitario - 1].offset == 208);
static_assert(kCampiArticolo[campo::Fornitore - 1].offset == 240);
static_assert(kCampiArticolo[campo::Sconto - 1].offset == 640);
static_assert(kCampiArticolo[campo::AliquotaIva - 1].offset == 657);
static_assert(kCampiArticolo[campo::Note - 1].offset == 688);
static_assert(kCampiArticolo[campo::FileFoto - 1].offset == 1188);
static_assert(kCampiArticolo[campo::FileFoto - 1].width == 300);

// The article file's layout: "Magazzino.edb", compacted through "Articoli.tmp".
inline constexpr storage::RecordLayout kLayoutArticolo{kRecordArticoloLength, kCampiArticolo,
                                                       "Articoli.tmp", "Magazzino.edb"};
static_assert(storage::isSound(kLayoutArticolo));

// The texts of the 17 fields, index 0 = field 1.
using ValoriArticolo = QStringList;

} // namespace articles
