#pragma once
// The desktop's installed applications, found as its menus find them: through
// their desktop entries (".desktop" files) in the "applications" folder of
// the user's data folder ($XDG_DATA_HOME, by default ~/.local/share) and of
// each of the system's data folders ($XDG_DATA_DIRS, by default
// /usr/local/share:/usr/share), earlier folders first. An entry shadows the
// entries of the same name in later folders, so a user's copy with
// "Hidden=true" removes an application. Entries that are hidden, not shown in
// menus, not of type Application, or whose program is not installed do not
// count.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct DesktopCommand {
    QString program; // as the entry names it: a path, or a name looked up in PATH
    QStringList arguments;
};

// The first installed application whose entry lists `category` among its
// Categories ("Calculator"); entries of one folder in the order of their names.
std::optional<DesktopCommand> findApplication(const QString &category);

// The desktop's calculator: the first installed application of the
// "Calculator" category; when there is none, the first whose name, generic
// name, keywords or comment (plain or in Italian) say it is a calculator
// (xcalc's "scientific calculator"), or, for one listed under "Utility", that
// it calculates (galculator's "simple and scientific calculations"), as small
// calculators that do not list themselves as one do. Only an entry filed
// under no other kind than the utilities, science, mathematics or education
// counts by its words: a spreadsheet ("LibreOffice Calc", Gnumeric, whose
// entries speak of calculations) never does, nor another kind's
// "calculator" (GtkHash's "Checksum Calculator").
std::optional<DesktopCommand> findCalculator();

// The command line of an entry's Exec value, as the desktop runs it with no
// file: words split at blanks outside double quotes, the quoting and its
// backslashes undone, the file and URL field codes (%f %F %u %U, and the
// deprecated ones) dropped, %% a percent sign. Empty when the value is not a
// valid command line (an unclosed quote).
QStringList execCommand(const QString &exec);

} // namespace platform
