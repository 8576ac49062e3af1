#include "articles/frmCento.h"

#include "platform/Forms.h"
#include "platform/core/Random.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPainter>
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

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    platform::setBackground(Picture1, Qt::black);
    Picture1->setPixmap(QPixmap::fromImage(immagine));
    Picture1->resize(immagine.size());
    Picture1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmCento::Timer1_Timer);
    Form_Load();
}

void frmCento::Form_Load()
{
    Timer1->setInterval(1);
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
    for (int i = 0; i <= kUltimo; ++i) {
        const int y = passoRighe * i;
        if (m_superficie.rect().contains(precedente[i], y))
            m_superficie.setPixel(precedente[i], y, qRgb(0, 0, 0));
        if (m_superficie.rect().contains(x[i], y))
            m_superficie.setPixel(x[i], y, qRgb(255, 255, 255));
        precedente[i] = x[i];
        x[i] += velocita[i];
        if (x[i] > width())
            x[i] = 0;
    }
    update();
}

void frmCento::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_superficie.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, m_superficie);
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
