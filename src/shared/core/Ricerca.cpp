#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"
#include "storage/Fields.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace shared {

void aggiungiCampo(QString &riga, const storage::RecordView &record, int n)
{
    const QByteArrayView b = storage::trimBlanks(record.fieldBytes(n));
    const qsizetype at = riga.size();
    riga.resize(at + b.size());
    platform::fromAnsi(b, reinterpret_cast<char16_t *>(riga.data() + at));
}

void aggiungiNumero(QString &riga, qint64 n)
{
    riga += QLatin1String("  (Rec. ");
    char digits[24];
    int len = 0;
    do {
        digits[len++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (len > 0)
        riga += QLatin1Char(digits[--len]);
    riga += u')';
}

QString didascaliaCriterio(const QString &parola, const QString &testoCasella)
{
    const QString k = testoCasella.trimmed();
    if (k.size() <= 18)
        return parola + k;
    // The first 18 characters as typed, then trimmed.
    return parola + testoCasella.left(18).trimmed() + QStringLiteral("...");
}

QString testoConteggio(qsizetype n) { return QString::number(n) + QStringLiteral("  RECORD TROVATI"); }

void ordinaRighe(QStringList &righe)
{
    QCollator coll{QLocale(QLocale::Italian, QLocale::Italy)};
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    coll.setNumericMode(false);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(righe.size()));
    for (const QString &r : righe)
        keys.push_back(coll.sortKey(r));
    std::vector<int> order(size_t(righe.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QStringList sorted;
    sorted.reserve(righe.size());
    for (int i : order)
        sorted.append(righe.at(i));
    righe = std::move(sorted);
}

int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio)
{
    if (inizio.isEmpty())
        return -1;
    for (int i = 0; i < righe.size(); ++i)
        if (righe.at(i).startsWith(inizio, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace shared
