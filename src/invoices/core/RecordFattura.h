#pragma once
// FROZEN: users' year archives ("2026.iva", ...) were written with this layout and are read
// byte for byte through it. No field moves, widens, changes meaning or is
// added; tests/storage/test_layouts_frozen.cpp holds it against a stored record.
//
// One stored invoice: 185 fixed-width text fields, 3708 bytes, Windows-1252,
// trimmed, left-aligned, padded with blanks. The field table below is the one
// description of the layout; the save, the browsing and every other reader of
// a year archive use it.
#include "storage/Fields.h"
#include "storage/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <array>

namespace invoices {

inline constexpr int kRecordFatturaLength = 3708;
inline constexpr int kRecordFatturaFields = 185;

// Field numbers (1-based, as the layout counts them).
namespace campo {
inline constexpr int NomeDitta = 1, IndirizzoDitta = 2, CapDitta = 3, CittaDitta = 4,
                     ProvinciaDitta = 5, TelefonoDitta = 6, CodiceFiscaleDitta = 7,
                     PartitaIvaDitta = 8, EtichettaIvaDitta = 9, ImpresaDitta = 10,
                     CognomeCliente = 11, NomeCliente = 12, AziendaCliente = 13,
                     IndirizzoCliente = 14, CivicoCliente = 15, CapCliente = 16,
                     CittaCliente = 17, ProvinciaCliente = 18, PartitaIvaCliente = 19,
                     EtichettaIvaCliente = 20, CodiceFiscaleCliente = 21, NumeroFattura = 22,
                     Giorno = 23, Mese = 24, Anno = 25, Riferimenti = 26, NoteFattura = 27,
                     ModalitaPagamento = 28, Banca = 29;
// First field of each line column; line i (1..20) is first + i - 1.
inline constexpr int Quantita = 30, CodiceArticolo = 50, Descrizione = 70, PrezzoUnitario = 90,
                     Sconto = 110, ImportoRiga = 130, AliquotaIva = 150;
inline constexpr int Iva02 = 170, Iva04 = 171, Iva10 = 172, Iva22 = 173, Imponibile02 = 174,
                     Imponibile04 = 175, Imponibile10 = 176, Imponibile22 = 177, IvaEsente = 178,
                     TotaleNetto = 179, TotaleIva = 180, ImponibileEsente = 181,
                     TotaleFattura = 182, PercentualeRitenuta = 183, ImportoRitenuta = 184,
                     TotalePagato = 185;
constexpr int riga(int first, int line) { return first + line - 1; }
} // namespace campo

namespace detail {
inline constexpr storage::FieldSpec kRuns[] = {
    {"NomeDitta", 50, 1},        {"IndirizzoDitta", 50, 1},      {"CapDitta", 8, 1},
    {"CittaDitta", 40, 1},       {"ProvinciaDitta", 2, 1},       {"TelefonoDitta", 80, 1},
    {"CodiceFiscaleDitta", 80, 1}, {"PartitaIvaDitta", 40, 1},   {"EtichettaIvaDitta", 14, 1},
    {"ImpresaDitta", 80, 1},     {"CognomeCliente", 30, 1},      {"NomeCliente", 30, 1},
    {"AziendaCliente", 50, 1},   {"IndirizzoCliente", 50, 1},    {"CivicoCliente", 10, 1},
    {"CapCliente", 8, 1},        {"CittaCliente", 40, 1},        {"ProvinciaCliente", 2, 1},
    {"PartitaIvaCliente", 40, 1}, {"EtichettaIvaCliente", 14, 1}, {"CodiceFiscaleCliente", 50, 1},
    {"NumeroFattura", 12, 1},    {"Giorno", 2, 1},               {"Mese", 2, 1},
    {"Anno", 4, 1},              {"Riferimenti", 50, 1},         {"NoteFattura", 120, 1},
    {"ModalitaPagamento", 80, 1}, {"Banca", 80, 1},
    {"Quantita", 14, 20},        {"CodiceArticolo", 16, 20},     {"Descrizione", 40, 20},
    {"PrezzoUnitario", 14, 20},  {"Sconto", 14, 20},             {"ImportoRiga", 14, 20},
    {"AliquotaIva", 2, 20},
    {"Iva02", 20, 1},            {"Iva04", 20, 1},               {"Iva10", 20, 1},
    {"Iva22", 20, 1},            {"Imponibile02", 20, 1},        {"Imponibile04", 20, 1},
    {"Imponibile10", 20, 1},     {"Imponibile22", 20, 1},        {"IvaEsente", 20, 1},
    {"TotaleNetto", 20, 1},      {"TotaleIva", 20, 1},           {"ImponibileEsente", 20, 1},
    {"TotaleFattura", 20, 1},    {"PercentualeRitenuta", 10, 1}, {"ImportoRitenuta", 20, 1},
    {"TotalePagato", 20, 1},
};

} // namespace detail

// The 185 fields in file order (index 0 is field 1).
inline constexpr std::array<storage::FieldDef, kRecordFatturaFields> kCampiFattura =
    storage::fieldTable<kRecordFatturaFields>(detail::kRuns);

static_assert(kCampiFattura[campo::ImpresaDitta - 1].offset == 364);
static_assert(kCampiFattura[campo::CognomeCliente - 1].offset == 444);
static_assert(kCampiFattura[campo::NumeroFattura - 1].offset == 768);
static_assert(kCampiFattura[campo::Quantita - 1].offset == 1118);
static_assert(kCampiFattura[campo::AliquotaIva - 1].offset == 3358);
static_assert(kCampiFattura[campo::Iva02 - 1].offset == 3398);
static_assert(kCampiFattura[campo::TotalePagato - 1].offset == 3688);
static_assert(kCampiFattura[kRecordFatturaFields - 1].offset +
                  kCampiFattura[kRecordFatturaFields - 1].width ==
              kRecordFatturaLength);

// The year archive's layout; its deletion compacts through "Fattura.tmp".
inline constexpr storage::RecordLayout kLayoutFattura{kRecordFatturaLength, kCampiFattura, "Fattura.tmp"};
static_assert(storage::isSound(kLayoutFattura));

// The texts of the 185 fields, index 0 = field 1.
using ValoriFattura = QStringList;

// A blank record's values (185 empty texts).
ValoriFattura valoriVuoti();
// Composes the 3708 bytes; fields 9 and 20 are always written as blanks.
QByteArray componiRecord(const ValoriFattura &values);
// Decodes a record (a short buffer reads its missing bytes as blanks).
ValoriFattura leggiRecord(QByteArrayView record);

} // namespace invoices
