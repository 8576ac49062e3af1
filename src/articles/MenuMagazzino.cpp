// The main menu's warehouse button opens the article card window.
#include "app/Servizi.h"
#include "articles/frmMag.h"

namespace {
const app::RegistraArea magazzino(app::Area::Magazzino, [] { return articles::apriDaMenu(); });
} // namespace
