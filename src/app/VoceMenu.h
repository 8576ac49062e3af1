#pragma once
// The program's launcher in the desktop's applications menu: a freedesktop
// desktop entry ("bolmeris.desktop") in the user's applications folder and the
// program's emblem as the "bolmeris" icon of the hicolor theme, in every size
// the program draws. The set-up step writes them; writing them again replaces
// them.
#include <QString>

namespace app {

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
QString cartellaDatiUtente();

// The desktop entry that starts `programma` (an absolute path).
QByteArray voceMenu(const QString &programma);

// Where the launcher and its icons go under `datiUtente`.
QString percorsoVoceMenu(const QString &datiUtente);
QString percorsoIcona(const QString &datiUtente, int lato);

// Writes the icons, then the desktop entry, under `datiUtente`. False when
// any of them could not be written.
bool installaVoceMenu(const QString &programma, const QString &datiUtente);

} // namespace app
