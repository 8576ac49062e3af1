#pragma once
// The photo window " Foto articolo ": ties a picture file to the card shown in
// the article card window, shows it, prints it, shows it full screen and
// starts the slide show of every card's photo. The card keeps only the path;
// the window hands it back when it closes.
#include "platform/FixedDialog.h"

#include <QImage>
#include <QSizeF>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform { class PictureButton; class PrintJob; enum class PictureRead; }

namespace articles {

class frmFotoArticolo : public platform::FixedDialog {
    Q_OBJECT
public:
    // codice: the card's article code; destinazione: the card's hidden photo
    // label, which receives the path when the window closes.
    frmFotoArticolo(const QString &codice, QLabel *destinazione, QWidget *parent = nullptr);

    QWidget *picContainer = nullptr, *picControlli = nullptr, *picChiudi = nullptr;
    QLabel *cmdFoto = nullptr, *lblPath = nullptr;
    QLineEdit *txtCarica = nullptr;
    QPushButton *cmdCarica = nullptr, *cmdSlideShow = nullptr, *cmdChiudi = nullptr,
                *cmdFullScreen = nullptr;
    platform::PictureButton *cmdGuida = nullptr, *cmdStampa = nullptr;

    // Loads the picture file into the photo area; false (the area unchanged)
    // when it cannot be read, and `*esito` says why, `*intera` the picture's
    // size where its file tells it.
    bool MostraFoto(const QString &percorso, platform::PictureRead *esito = nullptr, QSize *intera = nullptr);
    // The picture the photo area shows: the whole picture, or the middle of
    // one too large to hold whole (platform::loadPicture).
    QImage immagine() const { return m_immagine; }

public slots:
    void cmdCarica_Click();
    void cmdStampa_Click();
    void cmdFullScreen_Click();
    void cmdSlideShow_Click();
    void cmdChiudi_Click();
    void cmdGuida_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    void mostra(const QImage &immagine);
    void Form_Unload();

    QLabel *m_destinazione = nullptr;
    QImage m_immagine;
    // When m_immagine is the middle of a larger picture: its file and size.
    QString m_fileIntero;
    QSize m_intera;
    bool m_scaricata = false;
};

// The photo window's help topic, shared with the slide-show settings.
QString titoloGuidaFoto();
QStringList paragrafiGuidaFoto();

// The photo printout: the title in Arial 14 centred on the third line, the
// picture at its own size centred, 1 cm below the title. Ends the document;
// false when the printer failed (the job is then aborted). When `immagine` is
// the middle of a larger picture (`intera` pixels, in `fileIntero`), the part
// of that picture that falls on the sheet is read from its file.
bool stampaFoto(platform::PrintJob &job, const QString &titolo, const QImage &immagine,
                const QString &fileIntero = QString(), QSize intera = QSize());

// The picture's own size in twips: from its resolution, 96 dpi when it has
// none; with `pixel`, of a picture of that many pixels at its resolution.
QSizeF misuraInTwips(const QImage &immagine);
QSizeF misuraInTwips(const QImage &immagine, QSize pixel);

// The card window's photo button.
void mostraFotoArticolo(QWidget *parent, const QString &codice, QLabel *lblFileFoto);

} // namespace articles
