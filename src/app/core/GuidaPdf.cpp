/*
 * Decides whether the guide's PDF is whole by checking its structure, without rendering it.
 * guidaIntegra reads the file and pdfIntero works backwards from the end marker to the
 * cross-reference table, then checks that the table's entries in use point at their objects. A cut
 * or shifted file fails one of these steps.
 */
#include "app/core/GuidaPdf.h"
#include "platform/core/LongestFiles.h"
#include "storage/ReadWhole.h"

namespace app {

namespace {

bool spazio(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }
bool cifra(char c) { return c >= '0' && c <= '9'; }

// Reads a whole number at `at`, after any blanks; -1 when there is none.
qint64 numero(QByteArrayView b, qsizetype &at)
{
    while (at < b.size() && spazio(b[at]))
        ++at;
    if (at >= b.size() || !cifra(b[at]))
        return -1;
    qint64 n = 0;
    // The bound stops the reading long before qint64 could overflow; a ten-digit offset still
    // fits.
    while (at < b.size() && cifra(b[at]) && n < (qint64(1) << 40))
        n = n * 10 + (b[at++] - '0');
    return n;
}

// True when an object header "<number> <generation> obj" starts at offset.
bool oggettoA(QByteArrayView b, qint64 offset, qint64 oggetto)
{
    qsizetype at = qsizetype(offset);
    // A blank at the offset is refused because numero would skip it and accept an entry that
    // points slightly too early.
    if (offset <= 0 || offset >= b.size() || spazio(b[at]))
        return false;
    // The two calls run left to right and share at: object number first, then generation.
    if (numero(b, at) != oggetto || numero(b, at) < 0)
        return false;
    while (at < b.size() && spazio(b[at]))
        ++at;
    return b.sliced(at).startsWith("obj");
}

} // namespace

bool pdfIntero(QByteArrayView b)
{
    if (!b.startsWith("%PDF-"))
        return false;
    qsizetype fine = b.size();
    while (fine > 0 && spazio(b[fine - 1]))
        --fine;
    const QByteArrayView corpo = b.first(fine);
    if (!corpo.endsWith("%%EOF"))
        return false;
    // The last occurrence counts, since a PDF saved with updates appended holds several.
    const qsizetype sx = corpo.lastIndexOf(QByteArrayView("startxref"));
    if (sx < 0)
        return false;
    qsizetype at = sx + 9;
    const qint64 tabella = numero(corpo, at);
    if (tabella <= 0 || tabella >= sx)
        return false;
    at = qsizetype(tabella);
    // Only a plain table is accepted; a cross-reference stream begins with an object header and is
    // refused.
    if (!corpo.sliced(at).startsWith("xref"))
        return false;
    at += 4;
    // Subsections "<first> <count>", each entry "oooooooooo ggggg n" or "... f"
    // in 20 bytes, until the trailer.
    for (;;) {
        while (at < sx && spazio(corpo[at]))
            ++at;
        if (corpo.sliced(at).startsWith("trailer"))
            return true;
        const qint64 primo = numero(corpo, at);
        const qint64 quanti = numero(corpo, at);
        if (primo < 0 || quanti < 0)
            return false;
        while (at < sx && (corpo[at] == ' ' || corpo[at] == '\r' || corpo[at] == '\n'))
            ++at;
        // Refuses a count that the remaining bytes cannot hold before looping over it; the + 1
        // allows for a last entry cut short by the division, which is tested again below.
        if (quanti > (sx - at) / 20 + 1)
            return false;
        for (qint64 i = 0; i < quanti; ++i, at += 20) {
            if (at + 18 > sx)
                return false;
            qsizetype p = at;
            const qint64 offset = numero(corpo, p);
            // The offset must end exactly ten bytes on, which shows that the entries are still
            // aligned.
            if (offset < 0 || p != at + 10)
                return false;
            // Ten digits, a blank, five digits and a blank put the type at byte 17.
            const char tipo = corpo[at + 17];
            // In a subsection starting at 5, the third entry must point at object 7, somewhere
            // before the table. Free entries are not followed.
            if (tipo == 'n' && !oggettoA(corpo.first(qsizetype(tabella)), offset, primo + i))
                return false;
            if (tipo != 'n' && tipo != 'f')
                return false;
        }
    }
}

bool guidaIntegra(const QString &path)
{
    QByteArray guida;
    return storage::readWhole(path, platform::longest::kGuide, &guida) && pdfIntero(guida);
}

} // namespace app
