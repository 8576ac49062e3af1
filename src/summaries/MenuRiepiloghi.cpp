// The main menu's summaries button opens the summaries menu.
#include "app/Servizi.h"
#include "summaries/frmManagerFatt.h"

namespace {
const app::RegistraArea riepiloghi(app::Area::Riepiloghi,
                                   [] { return static_cast<QWidget *>(summaries::mostraMenuRiepiloghi()); });
} // namespace
