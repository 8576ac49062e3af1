#pragma once
// The summaries menu: opens the monthly, VAT-quarter, annual and per-customer
// summaries, shows the area's help, and goes back to the main menu. It has no
// close box; each choice replaces it by the chosen window.
#include <QWidget>

class QLabel;
class QPushButton;

namespace summaries {

class frmManagerFatt : public QWidget {
    Q_OBJECT
public:
    explicit frmManagerFatt(QWidget *parent = nullptr);

    QLabel *imgCompleto0 = nullptr; // imgCompleto(0)
    QLabel *imgCompleto1 = nullptr; // imgCompleto(1)
    QLabel *lblIstruzioni = nullptr;
    QWidget *picContainer = nullptr;
    QPushButton *cmdMese = nullptr;
    QPushButton *cmdTrimestre = nullptr;
    QPushButton *cmdSlide = nullptr; // the annual summary
    QPushButton *cmdCliente = nullptr;
    QPushButton *cmdGuida = nullptr;
    QPushButton *cmdChiudi = nullptr;

    // Each returns the window shown (nullptr when none was).
    QWidget *cmdMese_Click();
    QWidget *cmdTrimestre_Click();
    QWidget *cmdSlide_Click();
    QWidget *cmdCliente_Click();
    void cmdChiudi_Click();
    void cmdGuida_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Shows `w` (when there is one) and closes the menu.
    QWidget *passaA(QWidget *w);
    bool m_chiusura = false;
};

// Builds a new summaries menu and shows it centred, modeless.
frmManagerFatt *mostraMenuRiepiloghi();

} // namespace summaries
