// The shell's services to the windows below it, and the main menu's invoices
// button: the year choice, then the editor.
#include "shared/AreeMenu.h"

#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCarta.h"
#include "app/frmEmail.h"
#include "app/frmHelpForm.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "platform/Dialogs.h"
#include "shared/AreeMenu.h"

#include <QLineEdit>

namespace platform {

void showHelp(QWidget *parent, const QString &title, const QStringList &paragraphs)
{
    frmHelpForm::showTopic(parent, title, paragraphs);
}

QWidget *openMainMenu() { return showMainMenu(); }

// The dialog is a local object that lasts only until the function returns, so it is shown with
// execModal and not left open. The text goes into the box first, so that the dialog opens already
// filled. The box is called txtCarta here as well as in the card dialog.
void checkTaxCode(QWidget *parent, const QString &text)
{
    frmCF f(parent);
    f.txtCarta->setText(text);
    execModal(&f);
}

void checkVatNumber(QWidget *parent, const QString &text)
{
    frmCalcIva f(parent);
    f.txtIva->setText(text);
    execModal(&f);
}

void checkCreditCard(QWidget *parent, const QString &text)
{
    frmCarta f(parent);
    f.txtCarta->setText(text);
    execModal(&f);
}

void composeEmail(QWidget *parent, const QString &address)
{
    frmEmail f(parent);
    f.txtIndirizzo->setText(address);
    execModal(&f);
}

} // namespace platform

namespace {
// Building this static object does the registering; showYearChoice runs only when the stored
// function is called, not at start-up.
const shared::RegistraArea fatture(shared::Area::Fatture,
                                   [] { return static_cast<QWidget *>(showYearChoice()); });
} // namespace
