/*
 * Searches files of fixed-length records and prepares the rows found for display. scandisci reads
 * the file in blocks and passes each record, with its number, to a visitor, which can read fields
 * as text through VistaRecord. Typed text has to pass through chiaveDiRicerca before
 * chiaveCorrisponde, which uppercases only the field's side. The remaining functions build
 * captions and sort or look up the rows.
 */
#include "shared/Ricerca.h"

#include "platform/Ansi.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace shared {

// Fields count from 1, so n = 0 would index outside the list. A record too short to hold the whole
// field gives an empty string.
QString VistaRecord::campo(int n) const
{
    const storage::FieldDef &f = m_fields[size_t(n - 1)];
    if (f.offset + f.width > m_record.size())
        return QString();
    return storage::decodeField(m_record.sliced(f.offset, f.width));
}

EsitoScansione scandisci(const QString &path, int recordLength,
                         const std::function<bool(QByteArrayView, qint64)> &visita)
{
    if (QFileInfo(path).isDir())
        return EsitoScansione::Errore;
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        // Opening the file as the card window does creates it empty.
        if (!file.open(QIODevice::ReadWrite))
            return EsitoScansione::Errore;
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return EsitoScansione::Errore;
    // Integer division leaves out a partial record at the end: 1050 bytes with records of 200 give
    // 5. A file just created gives 0, and the scan ends as Fatto with no visits.
    const qint64 count = file.size() / recordLength;
    // About 1 MiB of whole records per read; the minimum of 1 keeps the loop advancing when a
    // single record is larger than that.
    const qint64 perBlock = qMax<qint64>(1, (1 << 20) / recordLength);
    QByteArray block;
    qint64 n = 0;
    while (n < count) {
        const qint64 take = qMin(perBlock, count - n);
        block.resize(take * recordLength);
        qint64 got = 0;
        while (got < block.size()) {
            const qint64 r = file.read(block.data() + got, block.size() - got);
            if (r <= 0)
                return EsitoScansione::Errore;
            got += r;
        }
        for (qint64 i = 0; i < take; ++i) {
            ++n;
            // The view points into block, which the next read overwrites, so a visitor must copy
            // what it keeps. Returning false stops early and still counts as Fatto.
            if (!visita(QByteArrayView(block.constData() + i * recordLength, recordLength), n))
                return EsitoScansione::Fatto;
        }
    }
    return EsitoScansione::Fatto;
}

QString chiaveDiRicerca(const QString &testoCasella)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toUpper(testoCasella.trimmed());
}

bool chiaveCorrisponde(QByteArrayView campo, const QString &chiaveMaiuscola)
{
    const qsizetype len = chiaveMaiuscola.size();
    if (len > campo.size())
        return false; // a key longer than the field never matches
    const QString parte = platform::fromAnsi(campo.first(len)).trimmed();
    // Trimming shortens a field that ends early: key "ROSSI" against "ROS  " leaves 3 characters,
    // not 5. An empty key matches every field.
    if (parte.size() != len)
        return false;
    return QLocale(QLocale::Italian, QLocale::Italy).toUpper(parte) == chiaveMaiuscola;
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
    // Sorting indexes leaves keys and rows aligned, and stability keeps rows that compare equal in
    // their incoming order.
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
    // Every string starts with the empty one, so without this check an empty search would select
    // the first row.
    if (inizio.isEmpty())
        return -1;
    for (int i = 0; i < righe.size(); ++i)
        if (righe.at(i).startsWith(inizio, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace shared
