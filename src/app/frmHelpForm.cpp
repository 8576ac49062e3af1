#include "app/frmHelpForm.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmHelpForm::frmHelpForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelpForm"));
    setWindowTitle(QStringLiteral(" Guida in linea"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    lblTitolo = new QLabel(QStringLiteral(" Argomento"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    txtTesto = new QPlainTextEdit(this);
    txtTesto->setObjectName(QStringLiteral("txtTesto"));
    txtTesto->setReadOnly(true);
    txtTesto->setPlainText(QStringLiteral("Guida in linea\r\n"));
}

QString frmHelpForm::joinParagraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void frmHelpForm::showTopic(QWidget *parent, const QString &title, const QStringList &paragraphs)
{
    frmHelpForm f(parent);
    f.lblTitolo->setText(title);
    f.txtTesto->setPlainText(joinParagraphs(paragraphs));
    platform::execModal(&f);
}

void frmHelpForm::cmdChiudi_Click() { close(); }
void frmHelpForm::cmdStampa_Click() {}
void frmHelpForm::openManual() {}
