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

QString g_desktopDates;   // the locale name the desktop gives dates, once read
QString g_desktopNumbers; // and numbers

// The locale name the desktop gives a category, as Qt reads it.
QString desktopLocaleName(const char *category)
{
    for (const char *name : {"LC_ALL", category, "LANG"}) {
        const QString value = QString::fromLocal8Bit(qgetenv(name));
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

} // namespace

QLocale desktopDates()
{
    return g_desktopDates.isEmpty() ? QLocale::system() : QLocale(g_desktopDates);
}

QLocale desktopNumbers()
{
    return g_desktopNumbers.isEmpty() ? QLocale::system() : QLocale(g_desktopNumbers);
}

void readItalianSystemLocale()
{
    // LC_ALL overrides every category: while Qt reads, its value goes to each
    // category but those made Italian.
    static const char *const categories[] = {"LC_MONETARY", "LC_MEASUREMENT", "LC_COLLATE"};
    struct SavedVariable {
        const char *name;
        bool set;
        QByteArray value;
    };
    QList<SavedVariable> saved;
    for (const char *name : categories)
        saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    for (const char *name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
        saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    const QByteArray all = qgetenv("LC_ALL");
    // The desktop's own dates and numbers, as Qt would have read them.
    g_desktopDates = desktopLocaleName("LC_TIME");
    g_desktopNumbers = desktopLocaleName("LC_NUMERIC");
    if (!all.isEmpty()) {
        for (const char *name : categories)
            qputenv(name, all);
        qunsetenv("LC_ALL");
    }
    // Dates and the chooser's sizes ("43,45 KiB", "byte") in Italian.
    qputenv("LC_TIME", "it_IT.UTF-8");
    qputenv("LC_NUMERIC", "it_IT.UTF-8");
    qputenv("LC_MESSAGES", "it_IT.UTF-8");
    (void)QLocale::system(); // Qt's one reading of the environment
    for (const SavedVariable &v : saved) {
        if (v.set)
            qputenv(v.name, v.value);
        else
            qunsetenv(v.name);
    }
}

QString systemDecimalSeparator() { return desktopNumbers().decimalPoint(); }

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
