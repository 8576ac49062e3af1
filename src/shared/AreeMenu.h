#pragma once
// The main menu's four area buttons and what each opens. The menu (app/)
// presses them; each area registers its opening from its own files, with a
// static registrar that nothing else refers to:
//
//     // src/customers/RegistraClienti.cpp
//     namespace {
//     const shared::RegistraArea clienti(shared::Area::Clienti, [] { return apriSchedario(); });
//     }
#include <functional>

class QWidget;

namespace shared {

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

} // namespace shared
