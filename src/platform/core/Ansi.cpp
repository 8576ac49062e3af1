#include "platform/core/Ansi.h"

#include <array>

namespace platform {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; every other byte is the character of
// the same code. The five bytes the code page leaves undefined map to the
// control character of the same code, as Windows does.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Tables {
    std::array<char16_t, 256> decode{};
    // Unicode code unit (BMP) to byte; -1 where the code page has no byte.
    std::array<short, 0x10000> encode{};
    Tables()
    {
        encode.fill(-1);
        for (int b = 0; b < 256; ++b) {
            decode[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
            encode[decode[b]] = short(b);
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

qsizetype toAnsi(QStringView text, char *out, qsizetype max)
{
    const Tables &t = tables();
    qsizetype n = 0;
    // One byte per character: an unmappable one, a pair of surrogates (a
    // character outside the BMP) included, becomes one "?" and shifts nothing.
    for (qsizetype i = 0; i < text.size() && n < max; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out[n++] = '?';
            ++i;
            continue;
        }
        const short b = t.encode[c.unicode()];
        out[n++] = b < 0 ? '?' : char(b);
    }
    return n;
}

QByteArray toAnsi(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(toAnsi(text, out.data(), out.size()));
    return out;
}

void fromAnsi(QByteArrayView bytes, char16_t *out)
{
    char16_t *__restrict d = out;
    const unsigned char *__restrict b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    // Every byte but 0x80 to 0x9F is the character of the same code: widen
    // them all in one loop the compiler vectorises, then put right the few
    // bytes of that range.
    unsigned high = 0;
    for (qsizetype i = 0; i < n; ++i) {
        d[i] = b[i];
        high |= unsigned((b[i] & 0xE0) == 0x80);
    }
    if (high)
        for (qsizetype i = 0; i < n; ++i)
            if ((b[i] & 0xE0) == 0x80)
                d[i] = kHigh[b[i] - 0x80];
}

void fromAnsi(QByteArrayView bytes, QString &out)
{
    // Reuses the string's own buffer when nothing else shares it and it is
    // large enough; otherwise takes a new one of the exact size.
    if (out.isDetached() && out.capacity() >= bytes.size())
        out.resize(bytes.size());
    else
        out = QString(bytes.size(), Qt::Uninitialized);
    fromAnsi(bytes, reinterpret_cast<char16_t *>(out.data()));
}

QString fromAnsi(QByteArrayView bytes)
{
    QString s;
    if (!bytes.isEmpty())
        fromAnsi(bytes, s);
    return s;
}

int ansiCode(QChar c)
{
    const short b = tables().encode[c.unicode()];
    return b < 0 ? '?' : b;
}

QChar ansiChar(int code) { return QChar(tables().decode[code & 0xFF]); }

qsizetype firstUnmappable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() >= 0x80 && tables().encode[text.at(i).unicode()] < 0)
            return i;
    return -1;
}

} // namespace platform
