// The watch over the links handed to the desktop in the test program.
//
// QDesktopServices::openUrl gives a link to the URL handler registered for
// its scheme, else to the platform plugin, which starts the desktop's opener
// (xdg-open, which the watch over program starts refuses) or, offscreen,
// opens nothing and tells only its log. URL handlers go by scheme, so no set
// of them sees every link. The test program defines
// QDesktopServices::openUrl itself instead: the dynamic linker binds every
// caller to the executable's definition, the program's own files and Qt's
// libraries alike (a label that opens its links itself), as it does for the
// exec family (support/ProgramStarts.cpp). A link the platform layer opens on
// its real path (platform::startingProgram) goes on to Qt's own function; any
// other link fails the running test, named, and opens nothing.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using OpenUrl = bool (*)(const QUrl &);

// Qt's own QDesktopServices::openUrl.
OpenUrl qtsOpenUrl()
{
    static const auto own = reinterpret_cast<OpenUrl>(::dlsym(RTLD_NEXT, "_ZN16QDesktopServices7openUrlERK4QUrl"));
    return own;
}

} // namespace

bool QDesktopServices::openUrl(const QUrl &url)
{
    if (platform::startingProgram()) {
        const OpenUrl own = qtsOpenUrl();
        EXPECT_NE(own, nullptr) << "Qt's QDesktopServices::openUrl not found";
        return own && own(url);
    }
    ADD_FAILURE() << "link opened with QDesktopServices::openUrl, past platform::openUrl: "
                  << url.toString().toStdString();
    return false;
}
