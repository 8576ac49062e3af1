#pragma once
// What the three check dialogs (VAT number, credit card, fiscal code) share:
// one big number box, a check button enabled while the box holds something, a
// logo that also runs the check, a copy icon, a clear icon, help and close.
#include "platform/Controls.h"
#include "platform/FixedDialog.h"

#include <QString>
#include <QStringList>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform { enum class Icon; }

// Where the design puts the window's controls, in twips.
struct DisposizioneControllo {
    double larghezza = 0, altezza = 0; // the window
    platform::Twips istruzioni;        // left and top; the caption's own size
    platform::Twips contenitore, logo, nuovo, copia;
    platform::Twips cornice;           // used when the window has a frame
    platform::Twips casella;           // inside the frame, or the container
    platform::Twips pulsante;
    double guidaLeft = 0, chiudiLeft = 0, pulsantiTop = 0; // the 375-twip icons
};

struct TestiControllo {
    QString nomeFinestra;       // object name of the window
    QString titolo;             // window caption
    QString nomeIstruzioni;     // lblInstruct / lblInfo
    QString istruzioni;
    QString nomeCasella;        // txtIva / txtCarta
    int lunghezza = 16;
    bool grassetto = false;
    QString nomeCornice;        // frame around the box, empty for none
    QString nomePulsante;       // cmdCalcolaIva / cmdCheckCard
    QString tooltipPulsante;
    bool iconeSuRilascio = false; // copy and clear icons act on any button's release
    QString copiaVuota;         // copy with an empty box
    QString copiaFatta;         // copy done
    QString titoloGuida;
    DisposizioneControllo posto;
};

class DialogoControllo : public platform::FixedDialog {
    Q_OBJECT
public:
    DialogoControllo(const TestiControllo &testi, QWidget *parent);

    QLabel *lblIstruzioni = nullptr;
    QFrame *picContainer = nullptr;
    QFrame *cornice = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *imgNuovo = nullptr;
    QLabel *imgCopia = nullptr;
    QLineEdit *casella = nullptr;
    QPushButton *pulsanteControllo = nullptr;
    QPushButton *cmdGuida = nullptr;
    QPushButton *cmdChiudi = nullptr;

public slots:
    // The check button's handler.
    virtual void eseguiControllo() = 0;
    // The copy and clear icons' handlers, also the design's imgCopia_MouseUp
    // and imgNuovo_MouseUp of frmCarta and frmCF (`iconeSuRilascio`).
    void imgCopia_Click();
    void imgNuovo_Click();
    void imgLogo_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

protected:
    // The box's handlers, which the design names txtIva_Change and
    // txtIva_GotFocus (frmCalcIva), txtCarta_Change and txtCarta_GotFocus
    // (frmCarta, frmCF); each window's key rule is its own txtIVA_KeyPress
    // or txtCarta_KeyPress. casella_Change runs after every change of the box's text (also a caller's preset).
    virtual void casella_Change();
    // A character typed into the box (Enter excluded), as its code: returns
    // the character to type, 0 to drop it.
    virtual int casella_KeyPress(int keyAscii) = 0;
    // The whole text selected when the box takes the focus.
    void casella_GotFocus();
    virtual QStringList paragrafiGuida() const = 0;

    void messaggio(platform::Icon icon, const QString &titolo, const QString &testo);
    // The box back in focus, so that another number can be checked at once.
    void tornaAllaCasella();
    bool eventFilter(QObject *watched, QEvent *event) override;

    TestiControllo m_testi;

private:
    // The box lost the focus with the window (a message box, another
    // program): its coming back is not the box taking the focus.
    bool m_uscitaConFinestra = false;
};
