#pragma once
// What the three check dialogs (VAT number, credit card, fiscal code) share:
// one big number box, a check button enabled while the box holds something, a
// logo that also runs the check, a copy icon, a clear icon, help and close.
#include "platform/Dialog.h"

#include <QString>
#include <QStringList>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform { enum class Icon; }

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
};

class DialogoControllo : public platform::Dialog {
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
    void imgCopia_Click();
    void imgNuovo_Click();
    void imgLogo_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

protected:
    // Runs after every change of the box's text (also a caller's preset).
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
    // The common layout; the window size and every place in twips.
    void disponi(double larghezza, double altezza, double istrLeft, double istrTop,
                 const double container[4], const double logo[4], const double nuovo[4],
                 const double copia[4], const double cornice[4], const double box[4],
                 const double pulsante[4], double guidaLeft, double chiudiLeft,
                 double pulsantiTop);

    bool eventFilter(QObject *watched, QEvent *event) override;

    TestiControllo m_testi;

private:
    // The box lost the focus with the window (a message box, another
    // program): its coming back is not the box taking the focus.
    bool m_uscitaConFinestra = false;
};
