#pragma once
// The slide show: the photo of every article card, one card a tick in the
// order of the article file, full screen on the chosen background; after the
// last card it asks whether to end or to start again. Before the show starts
// the settings link opens the slide-show settings.
#include "platform/Dialog.h"

#include <QImage>

class QLabel;
class QTimer;

namespace articles {

class frmSlide : public platform::Dialog {
    Q_OBJECT
public:
    explicit frmSlide(QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr, *lblImposta = nullptr, *imgArrow = nullptr,
           *lblPosizione = nullptr;
    QWidget *picImposta = nullptr;
    QTimer *Timer1 = nullptr;

    QColor sfondo() const;
    // The picture on screen.
    QImage immagine() const { return m_immagine; }
    // Takes the settings window's values at once.
    void applicaImpostazioni(int intervalloMs, const QColor &sfondo);

public slots:
    void Timer1_Timer();
    void Picture1_Click();
    void apriImpostazioni();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    void Form_Load();
    void MostraFotoSuccessiva();
    void mostra(const QImage &immagine);
    void centra();
    void sottolinea(bool si);
    // Makes card p the one shown (0: none yet), shown in the hidden lblPosizione.
    void mostraPosizione(qint64 p);

    QImage m_immagine;
    qint64 m_posizione = 0; // the card whose photo is shown, 0 before the first
    bool m_domanda = false; // a question or message of the show is open
};

} // namespace articles
