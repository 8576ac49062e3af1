#include "app/AvvisoDiari.h"

#include "app/core/Avvio.h"
#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Profile.h"
#include "storage/Journal.h"
#include "storage/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QSet>

#include <memory>
#include <mutex>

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

void avvisaFileNonUtilizzabili()
{
    // The names told whose box has not been closed yet: the opens of one
    // action (a scan's runs, a save and its reads) bring one box.
    struct Attesa {
        std::mutex lock;
        QSet<QString> nomi;
    };
    auto attesa = std::make_shared<Attesa>();
    storage::setNotAFileHandler([attesa](const QString &path, storage::NotAFile why) {
        const QString nome = QDir::toNativeSeparators(path);
        {
            const std::lock_guard<std::mutex> guard(attesa->lock);
            if (attesa->nomi.contains(nome))
                return;
            attesa->nomi.insert(nome);
        }
        const QString testo = platform::failures::refusedFile(nome, why);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [attesa, nome, testo] {
                platform::messageBox(platform::Icon::Exclamation, platform::Buttons::Ok,
                                     platform::failures::notAFileTitle(), testo);
                const std::lock_guard<std::mutex> guard(attesa->lock);
                attesa->nomi.remove(nome);
            },
            Qt::QueuedConnection);
    });
    // A settings file whose text the program cannot read: told once while it
    // stays so (platform::setUnreadableHandler() counts), from the event loop.
    platform::setUnreadableHandler([](const platform::MessageRecord &m) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [m] { platform::messageBox(m.icon, m.buttons, m.title, m.text); }, Qt::QueuedConnection);
    });
}

} // namespace app
