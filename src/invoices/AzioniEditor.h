#pragma once
// The invoice editor's buttons that open other areas' windows. The editor
// declares them here; the area that owns each window implements and registers
// its action from its own files, so a new area never edits the editor:
//
//     // src/printing/AzioniStampa.cpp
//     namespace {
//     const invoices::RegistraAzione stampa(invoices::Azione::Stampa,
//                                           [](frmFattura &editor, int) { ... });
//     }
//
// A button whose action nobody registered does nothing.
#include <functional>

class frmFattura;

namespace invoices {

enum class Azione {
    ImportaCliente,  // cmdImportaCliente: customers/
    SalvaCliente,    // cmdSalvaCliente: customers/
    Stampa,          // cmdStampa: printing/
    Trova,           // cmdTrova: queries/
    Esporta,         // cmdExcel: queries/
    Elimina,         // cmdElimina: tools/
    Backup,          // cmdEuro: tools/
    Logo,            // cmdLogo: tools/
    ImportaArticolo, // cmdImp01 .. cmdImp20, with the line: articles/
};

// The action of a button, given the editor and, for ImportaArticolo, the line
// (1..20; 0 for the other buttons).
using GestoreAzione = std::function<void(frmFattura &editor, int riga)>;

// Registers the action of a button, replacing an earlier one; an empty
// function takes it away.
void registraAzione(Azione azione, GestoreAzione gestore);
// The registered action (an empty function when none), e.g. to put it back.
GestoreAzione gestoreDi(Azione azione);
// Runs the registered action; false, doing nothing, when there is none.
bool eseguiAzione(Azione azione, frmFattura &editor, int riga = 0);

// Registers an action when the program starts (a static object of the area's file).
struct RegistraAzione {
    RegistraAzione(Azione azione, GestoreAzione gestore);
};

} // namespace invoices
