#include "support/TestEnv.h"
#include "app/Pictures.h"
#include "platform/Desktop.h"
#include "platform/core/Locale.h"
#include "platform/core/Memory.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {
// Delivers every event through testenv::Delivery, which tells the windows the
// test shows from those the code under test opens.
class TestApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        return testenv::Delivery::deliver([&] { return QApplication::notify(receiver, event); });
    }
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps Qt quiet about XDG_RUNTIME_DIR.
    // Made only when none is given: a copy of this program that a test
    // starts and kills leaves nothing in the temporary folder of its own.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        QFile::setPermissions(runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    // No session bus is started for the tests: without an address, D-Bus's
    // library starts dbus-launch by itself as soon as Qt asks for the bus
    // (under a real display), and the watch over program starts refuses it.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // A configuration folder of the run's own: what Qt writes for itself (a
    // chooser of Qt's run past the program, as the hooks' own tests do,
    // keeps its recent folders there) never reaches the user's, nor the
    // folder another test process is watching at that moment.
    std::optional<QTemporaryDir> configuration;
    if (!qEnvironmentVariableIsSet("BOLMERIS_CONFIGURAZIONE_DATA")) {
        configuration.emplace();
        qputenv("XDG_CONFIG_HOME", configuration->path().toLocal8Bit());
        // The test programs this one starts keep it.
        qputenv("BOLMERIS_CONFIGURAZIONE_DATA", "1");
    }
    platform::keepListMemory();
    platform::readItalianSystemLocale();
    TestApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::prepareDesktop(app::programIcon());
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installFailingHooks();
    return RUN_ALL_TESTS();
}
