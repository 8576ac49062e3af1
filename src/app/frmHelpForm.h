#pragma once
// The shared help window: every window's help button puts a topic title and
// text into it and shows it modally.
#include "platform/FixedDialog.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
namespace platform {
class PrintJob;
class PictureButton;
class LinkLabel;
}

class frmHelpForm : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmHelpForm(QWidget *parent = nullptr);

    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtTesto = nullptr;
    QLabel *imgPDF = nullptr;
    platform::LinkLabel *lblPDF = nullptr;
    platform::PictureButton *cmdStampa = nullptr;
    platform::PictureButton *cmdChiudi = nullptr;

    // Shows a topic: paragraphs joined by an empty line, modally.
    static void showTopic(QWidget *parent, const QString &title, const QStringList &paragraphs);
    // Paragraphs joined by an empty line (CR LF CR LF).
    static QString joinParagraphs(const QStringList &paragraphs);

public slots:
    void cmdChiudi_Click();
    void cmdStampa_Click();
    void lblPDF_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
