// The main menu's warehouse button opens the article card window.
#include "articles/frmMag.h"
#include "shared/AreeMenu.h"

namespace {
const shared::RegistraArea magazzino(shared::Area::Magazzino, [] { return articles::apriDaMenu(); });
} // namespace
