#pragma once
// The line writer of the search lists: a line's pieces written as the code
// page's bytes straight into the room of the list's one buffer.
#include "storage/RecordScan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>

namespace shared {

namespace detail {

// Copies n bytes, sizeof(T) <= n <= 2 * sizeof(T), as two pieces of type T
// that overlap.
template <class T>
inline void copiaDuePezzi(char *a, const char *da, qsizetype n)
{
    T x, y;
    std::memcpy(&x, da, sizeof x);
    std::memcpy(&y, da + n - qsizetype(sizeof y), sizeof y);
    std::memcpy(a, &x, sizeof x);
    std::memcpy(a + n - qsizetype(sizeof y), &y, sizeof y);
}

// Copies n bytes in pieces of fixed size, the last piece overlapping the one
// before it: a line's fields are short, and a call to copy each costs more
// than the copy.
inline void copiaBreve(char *a, const char *da, qsizetype n)
{
    if (n >= 16) {
        for (; n > 16; a += 16, da += 16, n -= 16)
            std::memcpy(a, da, 16);
        std::memcpy(a + n - 16, da + n - 16, 16);
    } else if (n >= 8) {
        copiaDuePezzi<quint64>(a, da, n);
    } else if (n >= 4) {
        copiaDuePezzi<quint32>(a, da, n);
    } else if (n > 0) {
        a[0] = da[0];
        a[n / 2] = da[n / 2];
        a[n - 1] = da[n - 1];
    }
}

} // namespace detail

// Writes a line in the code page's bytes at the end of `riga`, piece after
// piece, straight into the room the buffer has (a list's lines are built one
// after another in one buffer): the room is looked up once, each piece only
// checks that it fits, and the buffer's length is set when the writing ends.
// Nothing else may use `riga` while it is being written.
class ScritturaRiga {
public:
    explicit ScritturaRiga(QByteArray &riga) : m_riga(riga) { prendiSpazio(0); }
    ~ScritturaRiga() { chiudi(); }
    ScritturaRiga(const ScritturaRiga &) = delete;
    ScritturaRiga &operator=(const ScritturaRiga &) = delete;

    void testo(QByteArrayView t)
    {
        if (t.size() > m_fine - m_at)
            cresci(t.size());
        detail::copiaBreve(m_at, t.data(), t.size());
        m_at += t.size();
    }
    // Field n of the record, trimmed.
    void campo(const storage::RecordView &record, int n) { testo(storage::trimBlanks(record.fieldBytes(n))); }
    // "  (Rec. n)", the end of every result line.
    void numero(qint64 n);
    // The figures of n (0 for a number below 0).
    void cifre(qint64 n);
    // The buffer's length with what is written so far.
    qsizetype scritti() const { return m_at - m_riga.constData(); }

private:
    void prendiSpazio(qsizetype almeno);
    void cresci(qsizetype almeno);
    void chiudi();

    QByteArray &m_riga;
    char *m_at = nullptr;
    char *m_fine = nullptr; // the room ends here, one byte kept for the closing zero
};

} // namespace shared
