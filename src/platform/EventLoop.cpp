/*
 * Runs the main loop, and a blocking job on a helper thread while a nested loop here keeps tick()
 * and repaints going.
 */
#include "platform/EventLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace platform {

int runProgram() { return QApplication::exec(); }

void waitForWork(const std::function<void()> &work, int intervalMs, const std::function<void()> &tick)
{
    QEventLoop attesa;
    QTimer contatore;
    contatore.setInterval(intervalMs);
    QObject::connect(&contatore, &QTimer::timeout, &attesa, [&] { tick(); });
    std::thread lavoro([&] {
        work();
        // Queued, so a quit posted before exec() starts waits for the loop instead of being lost.
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    contatore.start();
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
    lavoro.join();
    contatore.stop();
}

} // namespace platform
