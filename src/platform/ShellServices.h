#pragma once
// What the program's shell offers every window, without showing its windows:
// the help window, the main menu, the three check dialogs and the e-mail
// composer. Declared here, below every window that asks for them; app/
// implements them (src/app/Servizi.cpp), so no file below app/ includes app/.
//
//     platform::showHelp(this, titolo, paragrafi);
//     platform::checkVatNumber(this, txtIvaCliente->text());
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Shows a topic in the shared help window, modally (paragraphs joined by an
// empty line).
void showHelp(QWidget *parent, const QString &title, const QStringList &paragraphs);

// Shows the main menu (a new one) and returns it.
QWidget *openMainMenu();

// The check dialogs, modal, their box filled with `text`.
void checkTaxCode(QWidget *parent, const QString &text);
void checkVatNumber(QWidget *parent, const QString &text);
void checkCreditCard(QWidget *parent, const QString &text);

// The e-mail composer, modal, its recipient box filled with `address`.
void composeEmail(QWidget *parent, const QString &address);

} // namespace platform
