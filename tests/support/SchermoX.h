#pragma once
// An X display of the test's own (Xvfb, 1024x768, 24 bits), for what needs a
// real display even where the windows are offscreen: Qt's GTK3 platform theme
// ends the process when GTK finds no display. The server picks a free display
// number itself and tells it (-displayfd), so tests running at once never
// take the same one. Gone with the object.
#include "support/AvviiDelTest.h"
#include "support/LimiteBlocco.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace testenv {

class SchermoX {
public:
    SchermoX()
    {
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        avvia(m_server, QStringLiteral("Xvfb"),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
               QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // The number arrives on a line of its own once the server listens.
        const QDeadlineTimer limite(kLimiteBlocco);
        QByteArray letto;
        while (!letto.contains('\n') && !limite.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(1000);
            letto += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int numero = letto.trimmed().toInt(&ok);
        if (ok)
            m_display = QStringLiteral(":%1").arg(numero);
    }
    ~SchermoX()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(kLimiteBlocco))
            m_server.kill();
        m_server.waitForFinished();
    }
    SchermoX(const SchermoX &) = delete;
    SchermoX &operator=(const SchermoX &) = delete;

    // ":N", or empty when the server did not start (what it said is in errori()).
    QString display() const { return m_display; }
    QString errori() { return QString::fromLocal8Bit(m_server.readAllStandardError()); }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace testenv
