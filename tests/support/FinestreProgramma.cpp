/*
 * Keeps a catalogue of the program's windows, each entry a name and a function that builds a new
 * window when called. A window that works on another one, such as the invoice editor or the
 * customer form, gets it through a small helper that hands the new object to the vector the caller
 * passes in. The window itself comes back as a plain pointer. The caller therefore has to keep
 * that vector alive for as long as it uses the window.
 */
#include "support/FinestreProgramma.h"

#include "app/core/PasswordStore.h"
#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCambiaPW.h"
#include "app/frmCarta.h"
#include "app/frmChkDate.h"
#include "app/frmEmail.h"
#include "app/frmHelpForm.h"
#include "app/frmInfo.h"
#include "app/frmInfoFatture.h"
#include "app/frmPassword.h"
#include "app/frmSelezione.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "articles/FinestraElenco.h"
#include "articles/MenuElenchi.h"
#include "articles/RicercaArticoli.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "articles/frmSlide.h"
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "invoices/frmFattura.h"
#include "invoices/frmNote.h"
#include "printing/frmStampaFatt.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/FinestraRicerca.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"
#include "tools/frmEliminaFatt.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QLabel>
#include <QTimer>

namespace testenv {

// GoogleTest finds this by the namespace of its argument, so it has to stay in the namespace of
// Finestra; a test parameter then shows as the window's name and not as raw bytes.
void PrintTo(const Finestra &f, std::ostream *os) { *os << f.nome; }

// Makes a new editor at each call, so entries share none; an entry that needs the same editor
// twice has to keep the pointer.
frmFattura *editore(std::vector<std::unique_ptr<QWidget>> &o) { return tenuta(o, new frmFattura); }
// As for the editor: a new customer form each time, owned by the vector and not by the caller of
// this function.
customers::frmScheda *scheda(std::vector<std::unique_ptr<QWidget>> &o)
{
    return tenuta(o, new customers::frmScheda);
}
// The same for the article form, used where a search window needs one behind it.
articles::frmMag *magazzino(std::vector<std::unique_ptr<QWidget>> &o) { return tenuta(o, new articles::frmMag); }

// The list is built at the first call and lives until the program ends, so references to its
// entries stay valid. Building it opens no window: that happens only when an entry's function is
// called, and each call makes another window.
const std::vector<Finestra> &finestre()
{
    using O = std::vector<std::unique_ptr<QWidget>>;
    // Entries that leave the parameter unnamed need no other window. The return type is written
    // out so that every function has the same signature, whatever class it creates.
    static const std::vector<Finestra> all = {
        {"frmPassword",
         [](O &) -> QWidget * {
             // The help mark blinks for a second at opening: let it end.
             auto *login = new frmPassword;
             // Runs the timer's handler by hand until the timer stops, without waiting for real
             // time to pass. The loop ends only because the handler stops the timer in the end; a
             // handler that no longer did so would hang here.
             while (login->Timer1->isActive())
                 login->Timer1_Timer();
             return login;
         }},
        {"frmCambiaPW", [](O &) -> QWidget * { return new frmCambiaPW; }},
        {"frmVardelio", [](O &) -> QWidget * { return new frmVardelio; }},
        {"frmSelezione", [](O &) -> QWidget * { return new frmSelezione; }},
        {"frmChkDate", [](O &) -> QWidget * { return new frmChkDate; }},
        {"frmEmail", [](O &) -> QWidget * { return new frmEmail; }},
        {"frmInfo", [](O &) -> QWidget * { return new frmInfo; }},
        {"frmInfoFatture", [](O &) -> QWidget * { return new frmInfoFatture; }},
        {"frmHelpForm", [](O &) -> QWidget * { return new frmHelpForm; }},
        {"frmSetNumFatt", [](O &) -> QWidget * { return new frmSetNumFatt; }},
        {"frmCF", [](O &) -> QWidget * { return new frmCF; }},
        {"frmCalcIva", [](O &) -> QWidget * { return new frmCalcIva; }},
        {"frmCarta", [](O &) -> QWidget * { return new frmCarta; }},
        {"frmFattura", [](O &) -> QWidget * { return new frmFattura; }},
        {"frmNote", [](O &o) -> QWidget * { return new frmNote(editore(o)); }},
        {"frmStampaFatt", [](O &o) -> QWidget * { return new printing::frmStampaFatt(*editore(o)); }},
        {"frmEliminaFatt", [](O &o) -> QWidget * { return new tools::frmEliminaFatt(*editore(o)); }},
        {"frmFindFatt", [](O &o) -> QWidget * { return new queries::frmFindFatt(editore(o)); }},
        {"frmToExcel01", [](O &o) -> QWidget * { return new queries::frmToExcel01(editore(o)); }},
        {"frmLogo", [](O &) -> QWidget * { return new tools::frmLogo(nullptr); }},
        {"frmScritta",
         [](O &o) -> QWidget * {
             // The frame has no parent, so the vector is what owns it while the window uses it.
             return new tools::frmScritta(nullptr, tenuta(o, new tools::CorniceLogo(nullptr)));
         }},
        {"frmImpArt",
         [](O &o) -> QWidget * {
             // Kept in a variable because both arguments have to be the same editor; calling
             // editore twice would make two.
             frmFattura *f = editore(o);
             return new articles::frmImpArt(f, f);
         }},
        {"Importa cliente",
         [](O &o) -> QWidget * {
             // The search parameters are built on the same editor that is passed to the window.
             frmFattura *f = editore(o);
             return new shared::FinestraRicerca(customers::parametriImportaCliente(f), f);
         }},
        {"frmScheda", [](O &) -> QWidget * { return new customers::frmScheda; }},
        {"frmStampa", [](O &o) -> QWidget * { return new customers::frmStampa(scheda(o)); }},
        {"Trova cliente",
         [](O &o) -> QWidget * {
             // One customer form serves both the parameters and the window, as with the editor
             // above.
             customers::frmScheda *s = scheda(o);
             return new shared::FinestraRicerca(customers::parametriTrovaCliente(s), s);
         }},
        {"Backup clienti",
         [](O &o) -> QWidget * {
             // Static, so the parameters are still there after this function has returned the
             // page.
             static shared::ParametriBackup p;
             // Assigned apart from the declaration because a static's initializer runs only once:
             // a second call would otherwise keep parameters built on the customer form of the
             // first.
             p = customers::parametriBackupClienti(scheda(o));
             return new shared::PaginaInizialeBackup(p, nullptr);
         }},
        {"Copia backup clienti",
         [](O &o) -> QWidget * {
             // A variable of this entry alone: building this page does not replace the parameters
             // of the starting page above.
             static shared::ParametriBackup p;
             p = customers::parametriBackupClienti(scheda(o));
             // Copy and restore use the same page class; the flag tells them apart, false here and
             // true in the next entry.
             return new shared::PaginaCopiaBackup(p, false, nullptr);
         }},
        {"Ripristino backup clienti",
         [](O &o) -> QWidget * {
             static shared::ParametriBackup p;
             // Renewed at each call for the same reason, with a customer form from the vector of
             // this call.
             p = customers::parametriBackupClienti(scheda(o));
             return new shared::PaginaCopiaBackup(p, true, nullptr);
         }},
        {"frmMag", [](O &) -> QWidget * { return new articles::frmMag; }},
        {"Trova articolo",
         [](O &o) -> QWidget * {
             // The same article form goes to the parameters and to the window.
             articles::frmMag *m = magazzino(o);
             return new shared::FinestraRicerca(articles::parametriTrovaArticolo(m), m);
         }},
        {"frmInventari", [](O &) -> QWidget * { return new articles::frmInventari; }},
        {"frmListini", [](O &) -> QWidget * { return new articles::frmListini; }},
        {"FinestraElenco",
         [](O &) -> QWidget * { return new articles::FinestraElenco(articles::Elenco::Inventario, std::nullopt); }},
        {"Listino completo",
         [](O &) -> QWidget * { return new articles::FinestraElenco(articles::Elenco::Listino, std::nullopt); }},
        {"frmFotoArticolo",
         [](O &o) -> QWidget * {
             // The label is held in the vector because the photo window is given only a pointer to
             // it.
             auto *foto = tenuta(o, new QLabel);
             return new articles::frmFotoArticolo(QStringLiteral("A1"), foto);
         }},
        {"frmImposta", [](O &) -> QWidget * { return new articles::frmImposta; }},
        {"frmSlide", [](O &) -> QWidget * { return new articles::frmSlide; }},
        {"frmEAN13", [](O &) -> QWidget * { return new articles::frmEAN13; }},
        {"frmManagerFatt", [](O &) -> QWidget * { return new summaries::frmManagerFatt; }},
        {"frmRiepAnnFatt", [](O &) -> QWidget * { return new summaries::frmRiepAnnFatt; }},
        {"frmRiepTrimFatt", [](O &) -> QWidget * { return new summaries::frmRiepTrimFatt; }},
        {"frmRiepMensFatt", [](O &) -> QWidget * { return new summaries::frmRiepMensFatt; }},
        {"frmRiepClienteDif", [](O &) -> QWidget * { return new summaries::frmRiepClienteDif; }},
    };
    return all;
}


} // namespace testenv
