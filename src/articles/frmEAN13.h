#pragma once
// The bar-code window " Crea codice a barre EAN13": completes or verifies an
// article's 13-digit number, draws its EAN-13 label to scale in millimetres at
// a chosen width and height, and hands the label, as many times as asked, to
// the word processor.
#include "articles/core/Ean13.h"

#include "platform/FixedDialog.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
namespace platform { class PictureButton; }

namespace articles {

// The preview box: the label drawn at the screen's resolution, smoothed. Its
// size follows the label's millimetres; hidden means nothing is drawn.
class Lavagna : public QWidget {
    Q_OBJECT
public:
    explicit Lavagna(QWidget *parent);
    double pixelPerMm() const;
    void impostaMisure(const MisureEtichetta &misure);
    void cancella();
    void disegna(const QString &codice, bool conCifre);
    bool disegnata() const { return !m_codice.isEmpty(); }
    QString codice() const { return m_codice; }
    bool conCifre() const { return m_conCifre; }
    const MisureEtichetta &misure() const { return m_misure; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    MisureEtichetta m_misure;
    QString m_codice;
    bool m_conCifre = true;
};

class frmEAN13 : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmEAN13(QWidget *parent = nullptr);

    QWidget *picContainer = nullptr, *picCoordinate = nullptr, *picControlli = nullptr,
            *shpSfondo = nullptr;
    QLineEdit *numeroCodice = nullptr, *txtCopie = nullptr;
    QPushButton *creaCodice = nullptr, *cmdGuida = nullptr, *cmdChiudi = nullptr;
    QCheckBox *aggiungiNumero = nullptr;
    QScrollBar *barraLarghezzaCodice = nullptr, *barraAltezzaCodice = nullptr;
    QLabel *lblLarghezzaCodice = nullptr, *lblAltezzaCodice = nullptr;
    Lavagna *lavagna = nullptr;
    platform::PictureButton *cmdStampa = nullptr;

    // The label's sizes as the two size bars set them (and the two labels
    // show them).
    MisureEtichetta misure() const;

public slots:
    void creaCodice_Click();
    void cmdStampa_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void barraLarghezzaCodice_Change();
    void barraAltezzaCodice_Change();
    // Shows the bars' sizes in the two labels and gives them to the preview.
    void mostraMisure();
    void cancellaAnteprima();
    void DisegnaEAN13(const QString &codice);
    bool numeroCodice_KeyPress(int c);
    bool txtCopie_KeyPress(int c);
    void txtCopie_LostFocus();
    // The keys of a size bar; true when taken.
    bool barra_KeyDown(QScrollBar *barra, const QKeyEvent *k);
};

// The card window's bar-code button: the code box receives the text as it is
// (cut to 13 characters) and the window is shown modally.
void mostraCodiceABarre(QWidget *parent, const QString &codice);

} // namespace articles
