#include "shared/core/Ricerca.h"

#include "platform/core/Ansi.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <array>
#include <numeric>

namespace shared {

namespace {
inline bool spazio(char b) { return b == ' '; }

// The bytes of a field without the blanks at either end.
QByteArrayView senzaSpazi(QByteArrayView b)
{
    qsizetype a = 0, e = b.size();
    // Fields are padded with blanks: skip the padding eight bytes at a time.
    constexpr quint64 blanks = 0x2020202020202020ULL;
    while (e - a >= 8) {
        quint64 w;
        std::memcpy(&w, b.data() + e - 8, 8);
        if (w != blanks)
            break;
        e -= 8;
    }
    while (e > a && spazio(b[e - 1]))
        --e;
    while (a < e && spazio(b[a]))
        ++a;
    return b.sliced(a, e - a);
}

// Upper case of every byte's character, built once.
const std::array<char16_t, 256> &maiuscole()
{
    static const std::array<char16_t, 256> t = [] {
        std::array<char16_t, 256> u{};
        const char16_t *table = platform::ansiTable();
        for (int i = 0; i < 256; ++i)
            u[i] = QChar(table[i]).toUpper().unicode();
        return u;
    }();
    return t;
}
} // namespace

void VistaRecord::aggiungi(QString &riga, int n) const
{
    const storage::FieldDef &f = m_fields[size_t(n - 1)];
    if (f.offset + f.width > m_record.size())
        return;
    const QByteArrayView b = senzaSpazi(m_record.sliced(f.offset, f.width));
    static const char16_t *const table = platform::ansiTable();
    const qsizetype at = riga.size();
    riga.resize(at + b.size());
    QChar *out = riga.data() + at;
    for (qsizetype i = 0; i < b.size(); ++i)
        out[i] = QChar(table[static_cast<unsigned char>(b[i])]);
}

bool campoPieno(QByteArrayView campo) { return !senzaSpazi(campo).isEmpty(); }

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
    const qint64 count = file.size() / recordLength;
    if (count == 0)
        return EsitoScansione::Fatto;
    // Blocks small enough to be worked on while they are still in the cache.
    const qint64 perBlock = qMax<qint64>(1, (1 << 18) / recordLength);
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
            if (!visita(QByteArrayView(block.constData() + i * recordLength, recordLength), n))
                return EsitoScansione::Fatto;
        }
    }
    return EsitoScansione::Fatto;
}

QString chiaveDiRicerca(const QString &testoCasella)
{
    return testoCasella.trimmed().toUpper();
}

bool chiaveCorrisponde(QByteArrayView campo, const QString &chiaveMaiuscola)
{
    const qsizetype len = chiaveMaiuscola.size();
    if (len > campo.size())
        return false; // a key longer than the field never matches
    if (len == 0)
        return true;
    // The trimmed part can equal the trimmed key only if it has no blank at
    // either end.
    if (spazio(campo[0]) || spazio(campo[len - 1]))
        return false;
    const auto &up = maiuscole();
    const QChar *k = chiaveMaiuscola.constData();
    for (qsizetype i = 0; i < len; ++i)
        if (up[static_cast<unsigned char>(campo[i])] != k[i].unicode())
            return false;
    return true;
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
