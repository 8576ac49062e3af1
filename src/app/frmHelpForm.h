#pragma once
// The shared help window: every window's help button puts a topic title and
// text into it and shows it modally.
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

class frmHelpForm : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpForm(QWidget *parent = nullptr);

    QLabel *lblTitolo = nullptr;
    QPlainTextEdit *txtTesto = nullptr;

    // Shows a topic: paragraphs joined by an empty line, modally.
    static void showTopic(QWidget *parent, const QString &title, const QStringList &paragraphs);
    // Paragraphs joined by an empty line (CR LF CR LF).
    static QString joinParagraphs(const QStringList &paragraphs);

public slots:
    void cmdChiudi_Click();
    void cmdStampa_Click();

private:
    void openManual();
};
