#include "shared/core/ScritturaRiga.h"

#include <algorithm>
#include <cstring>

namespace shared {

namespace {

constexpr char kTagNumero[] = "  (Rec. "; // then the figures and ")"
constexpr qsizetype kLungoTag = sizeof kTagNumero - 1;

// The count of figures of x.
int cifreDi(quint64 x)
{
    int cifre = 1;
    for (; x >= 100; x /= 100)
        cifre += 2;
    return cifre + (x >= 10);
}

// The figures of x, `cifre` of them (cifreDi), written from p on, two at a
// time from the last.
void scriviCifre(char *p, quint64 x, int cifre)
{
    static constexpr char kCoppie[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                      "8081828384858687888990919293949596979899";
    p += cifre;
    while (x >= 100) {
        p -= 2;
        std::memcpy(p, kCoppie + 2 * (x % 100), 2);
        x /= 100;
    }
    if (x >= 10)
        std::memcpy(p - 2, kCoppie + 2 * x, 2);
    else
        p[-1] = char('0' + x);
}

} // namespace

void ScritturaRiga::numero(qint64 n)
{
    // Written where the line goes: a copy from a buffer just written would
    // wait for the processor to pass the bytes from its stores to its loads.
    const quint64 x = quint64(std::max<qint64>(n, 0));
    const int cifre = cifreDi(x);
    const qsizetype lungo = kLungoTag + cifre + 1;
    if (lungo > m_fine - m_at)
        cresci(lungo);
    std::memcpy(m_at, kTagNumero, kLungoTag);
    scriviCifre(m_at + kLungoTag, x, cifre);
    m_at[kLungoTag + cifre] = ')';
    m_at += lungo;
}

void ScritturaRiga::cifre(qint64 n)
{
    const quint64 x = quint64(std::max<qint64>(n, 0));
    const int quante = cifreDi(x);
    if (quante > m_fine - m_at)
        cresci(quante);
    scriviCifre(m_at, x, quante);
    m_at += quante;
}

void ScritturaRiga::prendiSpazio(qsizetype almeno)
{
    QByteArray::DataPointer &d = m_riga.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= almeno) {
        // Twice the room, as the buffer's own growth would make it.
        m_riga.reserve(std::max(2 * m_riga.capacity(), m_riga.size() + almeno + 64));
        if (d.freeSpaceAtEnd() <= almeno) {
            // Room kept before the bytes does not count: a new buffer.
            QByteArray nuovo;
            nuovo.reserve(m_riga.size() + almeno + 64);
            nuovo.append(m_riga);
            m_riga.swap(nuovo);
        }
    }
    m_at = d.data() + d.size;
    m_fine = m_at + d.freeSpaceAtEnd() - 1;
}

void ScritturaRiga::cresci(qsizetype almeno)
{
    chiudi();
    prendiSpazio(almeno);
}

void ScritturaRiga::chiudi()
{
    QByteArray::DataPointer &d = m_riga.data_ptr();
    d.size = m_at - d.data();
    *m_at = '\0';
}

} // namespace shared
