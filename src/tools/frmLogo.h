#pragma once
// The letterhead logo window: shows "Logo.bmp" in a box the size of the
// print's logo box and changes it by importing a picture, erasing it, putting
// back the euro logo, editing it in the desktop's picture program or drawing
// a text logo. Every change is written to "Logo.bmp" at once, and the window
// writes the box once more when it closes. A write that fails is told, and
// the box goes back to what "Logo.bmp" holds. The edit closes the window once
// the picture program has the file; when the desktop has no program for it,
// or the program cannot open it, the window says so and stays open.
#include "platform/FixedDialog.h"

#include <QFrame>
#include <QImage>

class QLabel;
class QToolButton;
namespace platform { class PictureButton; enum class PictureRead; }

namespace tools {

// The logo box: a thin sunken border around a 246 x 147 drawing area that
// keeps one image; the screen shows that image, and that image is what is
// written to Logo.bmp.
class CorniceLogo : public QFrame {
    Q_OBJECT
public:
    explicit CorniceLogo(QWidget *parent);
    // Starts the image afresh: white, then the picture at the top-left corner.
    void impostaFigura(const QImage &picture);
    // Replaces the whole image (a drawn logo).
    void impostaImmagine(const QImage &image);
    const QImage &immagine() const { return m_immagine; }

signals:
    void doppioClic();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QImage m_immagine;
};

class frmLogo : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmLogo(QWidget *parent);

    QWidget *picContainer = nullptr;
    QLabel *lblInfo = nullptr;
    QToolButton *cmdFileBmp = nullptr;
    QLabel *imgMano = nullptr;
    QFrame *picCont02 = nullptr;
    QLabel *picInfoCor = nullptr;
    CorniceLogo *picCorrente = nullptr;
    QWidget *picControlli = nullptr;
    platform::PictureButton *cmdEdita = nullptr, *cmdScritta = nullptr, *cmdEuro = nullptr,
                            *cmdCancella = nullptr, *cmdGuida = nullptr, *cmdChiudi = nullptr;

    static QStringList paragrafiGuida();

public slots:
    void cmdFileBmp_Click();
    void picCorrente_DblClick();
    void cmdCancella_Click();
    void cmdEuro_Click();
    void cmdEdita_Click();
    void cmdScritta_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

    void done(int r) override;

private:
    void Form_Load();
    // Loads a picture file into the box; false, the box unchanged, when it
    // cannot be read, and `*esito` says why, `*misura` the picture's size.
    bool CaricaLogo(const QString &path, platform::PictureRead *esito = nullptr, QSize *misura = nullptr);
    // Writes the box to Logo.bmp; when that fails, says so and shows again
    // what Logo.bmp holds.
    bool salvaBox();

    bool m_scritto = false; // Logo.bmp already written for this close
};

} // namespace tools
