#include "articles/frmCento.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/core/Random.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace articles {

int passoRigheCento(int altezza) { return altezza / 80 + 1; }

frmCento::frmCento(const QImage &immagine, const QString &titolo, QWidget *parent)
    : platform::Dialog(parent)
{
    setObjectName(QStringLiteral("frmCento"));
    setWindowTitle(titolo);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The whole screen even where no window manager maximises it.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);

    Picture1 = platform::makeLabel(this, QStringLiteral("Picture1"), QString(), {});
    platform::setBackground(Picture1, Qt::black);
    Picture1->setPixmap(QPixmap::fromImage(immagine));
    Picture1->resize(immagine.size());
    Picture1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmCento::Timer1_Timer);
    Form_Load();
}

// One tick for each picture the screen shows: a dot moved more often than the
// screen is redrawn is work no one sees, and a core kept busy.
int intervalloCento(double frequenzaSchermo)
{
    if (!(frequenzaSchermo >= 1))
        frequenzaSchermo = 60;
    return std::max(1, int(std::lround(1000.0 / frequenzaSchermo)));
}

void frmCento::Form_Load()
{
    Timer1->setInterval(intervalloCento(screen()->refreshRate()));
    // One seed from the clock, then one value for each speed and position.
    platform::Random::reseed(std::int32_t(QDateTime::currentMSecsSinceEpoch() & 0x7FFFFFFF));
    const int larghezza = std::max(1, width());
    for (int i = 0; i <= kUltimo; ++i) {
        velocita[i] = int(std::floor(platform::Random::next() * 12)) + 1;
        x[i] = int(std::floor(platform::Random::next() * larghezza));
        precedente[i] = 0;
    }
    Timer1->start();
}

void frmCento::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    passoRighe = passoRigheCento(height());
    m_superficie = QImage(size(), QImage::Format_RGB32);
    m_superficie.fill(Qt::black);
    Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
    update();
}

void frmCento::Timer1_Timer()
{
    if (m_superficie.isNull())
        return;
    // Only the points that change are repainted.
    QRegion cambiati;
    for (int i = 0; i <= kUltimo; ++i) {
        const int y = passoRighe * i;
        if (m_superficie.rect().contains(precedente[i], y)) {
            m_superficie.setPixel(precedente[i], y, qRgb(0, 0, 0));
            cambiati += QRect(precedente[i], y, 1, 1);
        }
        if (m_superficie.rect().contains(x[i], y)) {
            m_superficie.setPixel(x[i], y, qRgb(255, 255, 255));
            cambiati += QRect(x[i], y, 1, 1);
        }
        precedente[i] = x[i];
        x[i] += velocita[i];
        if (x[i] > width())
            x[i] = 0;
    }
    update(cambiati);
}

void frmCento::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (m_superficie.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    for (const QRect &r : e->region())
        p.drawImage(r.topLeft(), m_superficie, r);
}

// The dots move only while the window can be seen: hidden or minimised, it
// takes no ticks, and it goes on from where it was when it shows again.
void frmCento::fermaONascondi(bool visibile)
{
    if (!Timer1) // still being built
        return;
    if (!visibile && Timer1->isActive()) {
        Timer1->stop();
        m_inPausa = true;
    } else if (visibile && m_inPausa) {
        m_inPausa = false;
        Timer1->start();
    }
}

void frmCento::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    fermaONascondi(!isMinimized());
}

void frmCento::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    fermaONascondi(false);
}

void frmCento::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        fermaONascondi(isVisible() && !isMinimized());
}

void frmCento::mouseReleaseEvent(QMouseEvent *) { close(); }

bool frmCento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace articles
