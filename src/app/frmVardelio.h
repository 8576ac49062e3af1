#pragma once
// The main menu: the hub from which the four areas open.
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
namespace platform {
class PictureButton;
class LinkLabel;
}

class frmVardelio : public QWidget {
    Q_OBJECT
public:
    explicit frmVardelio(QWidget *parent = nullptr);

    static QString makerEmail();
    static QString makerWeb();
    static QString helpTitle();
    static QStringList helpParagraphs();

    QWidget *picContainer = nullptr;
    QWidget *picPulsanti = nullptr;
    QWidget *picControlli = nullptr;
    QWidget *picScroll = nullptr;
    QLabel *picFlash = nullptr;
    QPushButton *cmdClienti = nullptr;
    QPushButton *cmdMagazzino = nullptr;
    QPushButton *cmdFatture = nullptr;
    QPushButton *cmdRiepiloghi = nullptr;
    platform::PictureButton *imgEmail = nullptr;
    platform::LinkLabel *lblEmail = nullptr;
    platform::LinkLabel *lblWeb = nullptr;
    platform::PictureButton *imgWeb = nullptr;
    platform::PictureButton *imgGuida = nullptr;
    platform::PictureButton *imgReg = nullptr;
    platform::PictureButton *picRights = nullptr;
    platform::PictureButton *imgEsci = nullptr;
    QTimer *Timer1 = nullptr;

    // Puts the banner's left edge at `twips`.
    void setBannerLeft(double twips);

public slots:
    void Timer1_Timer();
    void cmdClienti_Click();
    void cmdFatture_Click();
    void cmdMagazzino_Click();
    void cmdRiepiloghi_Click();
    void imgGuida_MouseUp();
    void imgReg_MouseUp();
    void picRights_MouseUp();
    void imgEsci_MouseUp();
    void lblEmail_MouseUp();
    void lblWeb_MouseUp();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void closeMenu();
    // A link's hand-over failed: tells which kind of program the desktop lacks
    // ("per la gestione della posta elettronica").
    void nessunProgramma(const QString &titolo, const QString &perCosa);
    QPixmap m_tile;
    double m_flashLeft = 10260;
};

// Shows a new main menu, modeless (every area calls this when it closes).
frmVardelio *showMainMenu();
