// The main menu's summaries button opens the summaries menu.
#include "shared/AreeMenu.h"
#include "summaries/frmManagerFatt.h"

namespace {
const shared::RegistraArea riepiloghi(shared::Area::Riepiloghi,
                                   [] { return static_cast<QWidget *>(summaries::mostraMenuRiepiloghi()); });
} // namespace
