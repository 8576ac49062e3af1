#pragma once
// FROZEN: users' customer cards ("Clienti.edb") were written with this layout and are read
// byte for byte through it. No field moves, widens, changes meaning or is
// added; tests/storage/test_layouts_frozen.cpp holds it against a stored record.
//
// One customer card: 22 fixed-width text fields, 1915 bytes, Windows-1252,
// trimmed, left-aligned, padded with blanks. The field table below is the one
// description of the layout; the card window, the search, the import and the
// card print all go through it.
#include "storage/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <array>

namespace customers {

inline constexpr int kRecordClienteLength = 1915;
inline constexpr int kRecordClienteFields = 22;

// Field numbers (1-based, as the layout counts them).
namespace campo {
inline constexpr int CodiceCliente = 1, Cognome = 2, Nome = 3, ModalitaPagamento = 4, Banca = 5,
                     Azienda = 6, Indirizzo = 7, Civico = 8, Citta = 9, Provincia = 10, Cap = 11,
                     TelCasa = 12, TelUfficio = 13, Fax = 14, Cellulare = 15, Email = 16,
                     SitoWeb = 17, PartitaIva = 18, CodiceFiscale = 19, CartaCredito = 20,
                     Annotazioni = 21, DocumentoIdentita = 22;
} // namespace campo

namespace detail {
inline constexpr storage::FieldSpec kCampi[] = {
    {"CodiceCliente", 50}, {"Cognome", 30},       {"Nome", 30},          {"ModalitaPagamento", 60},
    {"Banca", 200},        {"Azienda", 50},       {"Indirizzo", 50},     {"Civico", 12},
    {"Citta", 50},         {"Provincia", 2},      {"Cap", 8},            {"TelCasa", 20},
    {"TelUfficio", 20},    {"Fax", 20},           {"Cellulare", 20},     {"Email", 50},
    {"SitoWeb", 100},      {"PartitaIva", 11},    {"CodiceFiscale", 16}, {"CartaCredito", 16},
    {"Annotazioni", 600},  {"DocumentoIdentita", 500},
};
} // namespace detail

// The 22 fields in file order (index 0 is field 1).
inline constexpr std::array<storage::FieldDef, kRecordClienteFields> kCampiCliente =
    storage::fieldTable<kRecordClienteFields>(detail::kCampi);

// The customer file "Clienti.edb"; a delete compacts it through "Clienti.tmp".
inline constexpr storage::RecordLayout kLayoutCliente{kRecordClienteLength, kCampiCliente,
                                                      "Clienti.tmp", "Clienti.edb"};
static_assert(storage::isSound(kLayoutCliente));

static_assert(kCampiCliente[campo::Banca - 1].offset == 170);
static_assert(kCampiCliente[campo::Azienda - 1].offset == 370);
static_assert(kCampiCliente[campo::Provincia - 1].offset == 532);
static_assert(kCampiCliente[campo::Email - 1].offset == 622);
static_assert(kCampiCliente[campo::PartitaIva - 1].offset == 772);
static_assert(kCampiCliente[campo::CartaCredito - 1].offset == 799);
static_assert(kCampiCliente[campo::Annotazioni - 1].offset == 815);
static_assert(kCampiCliente[campo::DocumentoIdentita - 1].offset == 1415);
static_assert(kCampiCliente[kRecordClienteFields - 1].offset +
                  kCampiCliente[kRecordClienteFields - 1].width ==
              kRecordClienteLength);

// The texts of the 22 fields, index 0 = field 1.
using ValoriCliente = QStringList;

ValoriCliente valoriVuoti();
// The 1915 bytes of a card.
QByteArray componiRecord(const ValoriCliente &values);
// Every field of a card (a short buffer reads its missing bytes as blanks).
ValoriCliente leggiRecord(QByteArrayView record);

} // namespace customers
