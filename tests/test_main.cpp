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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps Qt quiet about XDG_RUNTIME_DIR.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    platform::keepListMemory();
    platform::readItalianSystemLocale();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::prepareDesktop(app::programIcon());
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installFailingHooks();
    return RUN_ALL_TESTS();
}
