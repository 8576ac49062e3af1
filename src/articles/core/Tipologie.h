#pragma once
// The article types of the inventory and price-list menus: every distinct
// non-blank "Tipologia" of the article file, in the program's one sort order.
#include <QString>
#include <QStringList>

namespace articles {

// The types of the article file at `percorso`: each card's type without the
// blanks at its ends, blank ones left out; two types are one when their whole
// texts are equal regardless of letter case, and the spelling of the first
// card (in file order) that carries it is the one listed. Sorted with the
// search lists' Italian collation. A missing file is created empty; only whole
// cards are read; a file that cannot be read gives the types found before the
// failure, and `letto` (when given) false.
QStringList caricaTipologie(const QString &percorso, bool *letto = nullptr);
// The same for "Magazzino.edb" in the program folder.
QStringList caricaTipologie(bool *letto = nullptr);

} // namespace articles
