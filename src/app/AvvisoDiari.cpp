#include "app/AvvisoDiari.h"

#include "app/core/Avvio.h"
#include "platform/Dialogs.h"
#include "storage/Journal.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace app {

void avvisaDiariNonApplicati()
{
    storage::setUnappliedJournalHandler([](const storage::UnappliedJournal &u) {
        // Found by whichever open met it first, maybe a worker's scan: the
        // box comes from the event loop.
        const QString testo = testoDiarioNonApplicato(u);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [testo] {
                platform::messageBox(platform::Icon::Exclamation, platform::Buttons::Ok,
                                     QStringLiteral("File non ripristinato"), testo);
            },
            Qt::QueuedConnection);
    });
}

} // namespace app
