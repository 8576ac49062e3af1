#pragma once
// What the shell offers every area, without showing its windows: the help
// window, the main menu, the three check dialogs, the e-mail composer, and the
// main menu's area buttons. Areas include this header and no other header of app/; app/
// implements it.
//
//     app::mostraGuida(this, titolo, paragrafi);
//     app::controllaPartitaIva(this, txtIvaCliente->text());
//
//     // src/customers/MenuClienti.cpp: the main menu's customers button
//     namespace {
//     const app::RegistraArea clienti(app::Area::Clienti, [] { return apriSchedario(); });
//     }
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace app {

// Shows a topic in the shared help window, modally (paragraphs joined by an
// empty line).
void mostraGuida(QWidget *parent, const QString &titolo, const QStringList &paragrafi);

// Shows the main menu (a new one) and returns it.
QWidget *mostraMenuPrincipale();

// The check dialogs, modal, their box filled with `testo`.
void controllaCodiceFiscale(QWidget *parent, const QString &testo);
void controllaPartitaIva(QWidget *parent, const QString &testo);
void controllaCartaDiCredito(QWidget *parent, const QString &testo);

// The e-mail composer, modal, its recipient box filled with `indirizzo`.
void scriviEmail(QWidget *parent, const QString &indirizzo);

// The main menu's four area buttons.
enum class Area { Fatture, Clienti, Magazzino, Riepiloghi };
// Opens the area's first window, modeless, and returns it; nullptr when it
// could not open, in which case the menu stays open.
using ApriArea = std::function<QWidget *()>;
// Registers the opening of an area, replacing an earlier one; an empty
// function takes it away.
void registraArea(Area area, ApriArea apri);
// The registered opening (an empty function when none), e.g. to put it back.
ApriArea aperturaDi(Area area);
// Opens an area; nullptr while none is registered.
QWidget *apriArea(Area area);

// Registers an area when the program starts (a static object of the area's file).
struct RegistraArea {
    RegistraArea(Area area, ApriArea apri);
};

} // namespace app
