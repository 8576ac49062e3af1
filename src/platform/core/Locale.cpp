#include "platform/core/Locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

// Italian for the texts of Qt's own dialogs that Qt's translation lacks.
class MissingItalian : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const struct {
            const char *context, *source, *italian;
        } table[] = {
            {"QAbstractFileIconProvider", "Folder", "Cartella"},
            {"QAbstractFileIconProvider", "Drive", "Unità"},
            {"QAbstractFileIconProvider", "File", "File"},
            {"QAbstractFileIconProvider", "Unknown", "Sconosciuto"},
            {"QFileSystemModel", "Date Modified", "Ultima modifica"},
        };
        for (const auto &t : table)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0)
                return QString::fromUtf8(t.italian);
        return QString();
    }
};

QString g_desktopDates; // the locale name the desktop gives dates, once read

} // namespace

QLocale desktopDates()
{
    return g_desktopDates.isEmpty() ? QLocale::system() : QLocale(g_desktopDates);
}

void readItalianSystemDates()
{
    // LC_ALL overrides every category: while Qt reads, its value goes to each
    // category but time, so only the dates change.
    static const char *const categories[] = {"LC_NUMERIC", "LC_MONETARY", "LC_MEASUREMENT",
                                             "LC_COLLATE"};
    struct SavedVariable {
        const char *name;
        bool set;
        QByteArray value;
    };
    QList<SavedVariable> saved;
    for (const char *name : categories)
        saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    saved.append({"LC_ALL", qEnvironmentVariableIsSet("LC_ALL"), qgetenv("LC_ALL")});
    saved.append({"LC_TIME", qEnvironmentVariableIsSet("LC_TIME"), qgetenv("LC_TIME")});
    saved.append({"LC_MESSAGES", qEnvironmentVariableIsSet("LC_MESSAGES"), qgetenv("LC_MESSAGES")});
    const QByteArray all = qgetenv("LC_ALL");
    // The desktop's own dates, as Qt would have read them.
    for (const char *name : {"LC_ALL", "LC_TIME", "LANG"})
        if (g_desktopDates.isEmpty())
            g_desktopDates = QString::fromLocal8Bit(qgetenv(name));
    if (g_desktopDates.isEmpty())
        g_desktopDates = QStringLiteral("C");
    if (!all.isEmpty()) {
        for (const char *name : categories)
            qputenv(name, all);
        qunsetenv("LC_ALL");
    }
    // Dates and the chooser's sizes ("byte") in Italian.
    qputenv("LC_TIME", "it_IT.UTF-8");
    qputenv("LC_MESSAGES", "it_IT.UTF-8");
    (void)QLocale::system(); // Qt's one reading of the environment
    for (const SavedVariable &v : saved) {
        if (v.set)
            qputenv(v.name, v.value);
        else
            qunsetenv(v.name);
    }
}

QString systemDecimalSeparator() { return QLocale::system().decimalPoint(); }
QString systemGroupSeparator() { return QLocale::system().groupSeparator(); }

bool installItalianTranslation()
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    installed = t;
    // Installed last, asked first; it answers only what Qt's translation lacks.
    QCoreApplication::installTranslator(new MissingItalian(QCoreApplication::instance()));
    return true;
}

} // namespace platform
