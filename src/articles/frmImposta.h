#pragma once
// The slide-show settings " Impostazioni Slide Show": the interval between two
// photos and the background colour. "Applica e chiudi" stores both and applies
// them to the open show; "Annulla" and the close box discard them. When the
// settings file cannot be written the user is told, and the show keeps what
// the file holds.
#include "platform/FixedDialog.h"

#include <QColor>
#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace articles {

// The 24 swatches in their rows, with the colour's &H00BBGGRR number.
struct Campione {
    const char *nome;
    unsigned int bgr;
};
extern const Campione kCampioni[24];

// The number &H00BBGGRR of a colour: red + 256 x green + 65536 x blue.
quint32 numeroColore(const QColor &colore);

class frmImposta : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmImposta(QWidget *parent = nullptr);

    QLineEdit *txtInterval = nullptr;
    QLabel *lblIntervallo = nullptr, *picSfondoCorrente = nullptr;
    QList<QLabel *> campioni; // in kCampioni's order
    QPushButton *cmdGuida = nullptr, *cmdPersonalColors = nullptr, *cmdPredefinite = nullptr,
                *cmdAnnulla = nullptr, *cmdOK = nullptr;

    // Called by "Applica e chiudi" with the interval in milliseconds and the colour.
    std::function<void(int, const QColor &)> applica;

    // Shows `colore` as the chosen background; "Applica e chiudi" applies it.
    void impostaColore(const QColor &colore);

public slots:
    void cmdPersonalColors_Click();
    void cmdPredefinite_Click();
    void cmdAnnulla_Click();
    void cmdOK_Click();
    void cmdGuida_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void txtInterval_Change();
    QColor m_colore = Qt::black;
};

} // namespace articles
