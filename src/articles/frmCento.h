#pragma once
// The full-screen photo: the article photo alone, unscaled, centred on a
// black screen, while 81 white dots drift from left to right behind it, one
// step each time the screen shows a new picture. A click anywhere closes it.
#include "platform/Dialog.h"

#include <QImage>
#include <array>

class QLabel;
class QTimer;

namespace articles {

class frmCento : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kUltimo = 80; // dots 0 to 80

    frmCento(const QImage &immagine, const QString &titolo, QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr;
    QTimer *Timer1 = nullptr;

    // Dot i: its speed in pixels a tick, its position and where it was last drawn.
    std::array<int, kUltimo + 1> velocita{}, x{}, precedente{};
    int passoRighe = 1;
    // What is drawn on the window's surface (the dots).
    const QImage &superficie() const { return m_superficie; }

    // One tick: every dot erased where it was and drawn where it is, then moved.
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void fermaONascondi(bool visibile);
    QImage m_superficie;
    bool m_inPausa = false; // stopped because the window cannot be seen
};

// The distance between the rows of two dots for an inner height in pixels.
int passoRigheCento(int altezza);
// The time between two ticks for a screen's refresh rate (pictures a second):
// one tick a picture, 60 a second when the screen does not say.
int intervalloCento(double frequenzaSchermo);

} // namespace articles
