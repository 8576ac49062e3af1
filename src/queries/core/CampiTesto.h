#pragma once
// Reading the fields of a stored invoice straight into the text being built:
// no text per field, and the whole text made in one allocation of its size.
#include "invoices/core/RecordFattura.h"
#include "platform/core/Ansi.h"
#include "storage/RecordLayout.h"
#include "storage/Fields.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <array>

namespace queries {

// True when field f holds more than blanks.
inline bool campoPresente(QByteArrayView record, int f)
{
    return !storage::trimBlanks(invoices::kLayoutFattura.fieldBytes(record, f)).isEmpty();
}

// A text made of a record's fields and fixed pieces in one allocation of its
// exact size: `componi(pezzi)` is called twice, first to measure, then to
// write, with pezzi offering
//   campo(f)   record field f (1-based), trimmed of blanks, decoded
//   testo(s)   a fixed piece
//   numero(n)  a whole number not below 0, in figures
//   fatti()    the characters written so far
template <typename Componi>
QString testoEsatto(QByteArrayView record, Componi &&componi)
{
    // The fields' trimmed bytes, found while measuring, are written from
    // where they were found.
    constexpr int kCampi = 48;
    std::array<QByteArrayView, kCampi> trovati;
    const auto bytes = [record](int f) {
        return storage::trimBlanks(invoices::kLayoutFattura.fieldBytes(record, f));
    };
    const auto cifre = [](qint64 n, char *buf) {
        int len = 0;
        do {
            buf[len++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        return len;
    };
    struct Misura {
        decltype(bytes) &b;
        decltype(cifre) &c;
        std::array<QByteArrayView, kCampi> &t;
        qsizetype n = 0;
        int k = 0;
        void campo(int f)
        {
            const QByteArrayView v = b(f);
            if (k < kCampi)
                t[size_t(k)] = v;
            ++k;
            n += v.size();
        }
        void testo(QLatin1StringView s) { n += s.size(); }
        void numero(qint64 v)
        {
            char buf[24];
            n += c(v, buf);
        }
        qsizetype fatti() const { return n; }
    } misura{bytes, cifre, trovati};
    componi(misura);
    QString out(misura.n, Qt::Uninitialized);
    struct Scrittura {
        decltype(bytes) &b;
        decltype(cifre) &c;
        const std::array<QByteArrayView, kCampi> &t;
        char16_t *inizio;
        char16_t *p;
        int k = 0;
        void campo(int f)
        {
            const QByteArrayView v = k < kCampi ? t[size_t(k)] : b(f);
            ++k;
            platform::fromAnsi(v, p);
            p += v.size();
        }
        void testo(QLatin1StringView s)
        {
            for (char ch : s)
                *p++ = char16_t(uchar(ch));
        }
        void numero(qint64 v)
        {
            char buf[24];
            for (int len = c(v, buf); len > 0;)
                *p++ = char16_t(buf[--len]);
        }
        qsizetype fatti() const { return p - inizio; }
    };
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    Scrittura scrittura{bytes, cifre, trovati, d, d};
    componi(scrittura);
    return out;
}

} // namespace queries
