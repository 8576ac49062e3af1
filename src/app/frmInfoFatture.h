#pragma once
// The about box with the author's contacts: a web link and an e-mail link that
// light up red while the pointer is over them.
#include "platform/FixedDialog.h"

#include <QColor>

class QLabel;
class QGroupBox;
class QPushButton;
class QFrame;

class frmInfoFatture : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmInfoFatture(QWidget *parent = nullptr);

    // The author's addresses shown by the two links.
    static QString indirizzoEmail();
    static QString indirizzoWeb();

    QFrame *imgStemma = nullptr;
    QLabel *cmdLogo = nullptr;
    QLabel *cmdFoto = nullptr;
    QGroupBox *fraConnect = nullptr;
    QLabel *imgWeb = nullptr;
    QLabel *lblSitoWeb = nullptr;
    QLabel *imgEmail = nullptr;
    QLabel *lblEmail = nullptr;
    QPushButton *cmdChiudi = nullptr;

public slots:
    void cmdChiudi_Click();
    void Form_MouseMove();
    void imgStemma_MouseMove();
    void fraConnect_MouseMove();
    void cmdChiudi_MouseMove();
    void imgEmail_MouseMove();
    void lblEmail_MouseMove();
    void imgWeb_MouseMove();
    void lblSitoWeb_MouseMove();
    void imgEmail_MouseUp();
    void lblEmail_MouseUp();
    void imgWeb_MouseUp();
    void lblSitoWeb_MouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RipristinaColoriLink();
    void coloraLink(QLabel *label, QColor *corrente, const QColor &colore);
    void apriEmail();
    void apriSitoWeb();

    QColor m_coloreEmail = Qt::black;
    QColor m_coloreWeb = Qt::black;
};
