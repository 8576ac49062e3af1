#include "platform/core/Numbers.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// The value of a number text with a point as decimal separator, whatever the
// process locale: strtod and printf follow LC_NUMERIC, which the application
// takes from the user's desktop (an Italian one would read "12.5" as 12).
// A value out of range gives infinity, as strtod does.
double decimalValue(const std::string &num)
{
    const char *first = num.data();
    const char *last = first + num.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero: the decimal exponent of
        // the first significant digit tells which.
        long magnitude = 0;
        bool seen = false, point = false;
        const char *p = first;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                point = true;
            } else if (!seen && *p == '0') {
                if (point)
                    --magnitude;
            } else if (!seen) {
                seen = true;
                if (point)
                    --magnitude;
            } else if (!point) {
                ++magnitude;
            }
        }
        if (p != last)
            magnitude += std::strtol(p + 1, nullptr, 10);
        v = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

} // namespace

double leadingValue(QStringView text)
{
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    double v = decimalValue(num);
    if (!std::isfinite(v))
        return 0.0;
    return v;
}

namespace {

// The strict Italian amount reader on any run of characters (QChar or Latin-1
// bytes): the one rule behind both parseAmount overloads.
// The powers of ten a double holds exactly.
constexpr double kPotenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

template <typename Ch, typename Code, typename Space>
bool readAmount(const Ch *first, const Ch *last, Code code, Space isSpace, double *value)
{
    auto space = [&](const Ch *p) { return isSpace(*p); };
    while (first != last && space(first))
        ++first;
    while (first != last && space(last - 1))
        --last;
    if (first == last)
        return false;
    const Ch *const start = first;
    bool negative = false;
    if (code(*first) == '-' || code(*first) == '+')
        negative = code(*first++) == '-';
    // One pass checks the text and gathers its digits as a whole number and
    // the count of decimals. With at most 15 digits both the number and the
    // power of ten are exact doubles, and their quotient is the correctly
    // rounded value of the text, the same double the general reader below
    // gives; longer texts take that reader.
    quint64 mantissa = 0;
    int cifre = 0, virgola = -1;
    for (const Ch *p = first; p != last; ++p) {
        const auto c = code(*p);
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + quint64(c - '0');
            ++cifre;
        } else if (c == ',' && virgola < 0) {
            virgola = cifre;
        } else {
            return false;
        }
    }
    if (cifre == 0)
        return false;
    if (cifre <= 15) {
        const double v = double(mantissa) / kPotenze[virgola < 0 ? 0 : cifre - virgola];
        *value = negative ? -v : v;
        return true;
    }
    std::string num;
    num.reserve(size_t(last - start));
    first = start;
    if (code(*first) == '-' || code(*first) == '+')
        num.push_back(char(code(*first++)));
    bool comma = false;
    for (; first != last; ++first) {
        const auto c = code(*first);
        if (c >= '0' && c <= '9') {
            num.push_back(char(c));
        } else if (c == ',' && !comma) {
            num.push_back('.');
            comma = true;
        } else {
            return false;
        }
    }
    double v = decimalValue(num);
    if (!std::isfinite(v))
        return false;
    *value = v;
    return true;
}

} // namespace

bool parseAmount(const QString &text, double *value)
{
    return readAmount(text.constData(), text.constData() + text.size(),
                      [](QChar c) { return c.unicode(); }, [](QChar c) { return c.isSpace(); },
                      value);
}

bool parseAmount(QLatin1StringView text, double *value)
{
    return readAmount(text.data(), text.data() + text.size(),
                      [](char c) { return static_cast<unsigned char>(c); },
                      // The blanks QChar::isSpace knows in a single-byte text
                      // (0xA0 is the no-break space in Windows-1252 too).
                      [](char c) {
                          const auto u = static_cast<unsigned char>(c);
                          return u == ' ' || (u >= '\t' && u <= '\r') || u == 0xA0;
                      },
                      value);
}

namespace {

constexpr quint64 kOnes = 0x0101010101010101ULL;
constexpr quint64 kHighs = 0x8080808080808080ULL;
constexpr quint64 kBlanks = kOnes * ' ';

// The high bit of every byte of x that is zero, and no other bit.
constexpr quint64 zeroBytes(quint64 x)
{
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The low n bytes of a word, n from 0 to 7.
constexpr quint64 lowBytes(int n) { return (quint64(1) << (8 * n)) - 1; }

// True when bytes [from, n) of p are blanks; from at least 8, n at least 8.
bool blanksFrom(const char *p, qsizetype from, qsizetype n)
{
    for (qsizetype i = from; i < n; i += 8)
        if (qFromLittleEndian<quint64>(p + std::min(i, n - 8)) != kBlanks)
            return false;
    return true;
}

} // namespace

AmountField parseAmountField(QByteArrayView field, double *value)
{
    const char *p = field.data();
    const qsizetype n = field.size();
    // Most fields hold a short amount (up to seven bytes: sign, digits and a
    // comma) from their first byte, or nothing: read eight bytes at once and
    // gather the digits as a whole number in a few word operations. The
    // number and the count of decimals are the ones the reader above
    // gathers, so the value is the same double. Anything else takes the
    // reader itself.
    if (n >= 8) {
        quint64 w = qFromLittleEndian<quint64>(p);
        const quint64 blanks = zeroBytes(w ^ kBlanks);
        int len = blanks ? std::countr_zero(blanks) / 8 : 8;
        // Blanks from the text's end to the word's end, and after it.
        if (len < 8 && (blanks >> (8 * len)) == (kHighs >> (8 * len)) && blanksFrom(p, 8, n)) {
            if (len == 0)
                return AmountField::Blank;
            w &= lowBytes(len);
            const char first = char(w & 0xFF);
            const bool negative = first == '-';
            if (negative || first == '+') {
                w >>= 8;
                --len;
            }
            const quint64 commas = zeroBytes(w ^ (kOnes * ',')) & lowBytes(len);
            int digits = len, decimals = 0;
            const bool oneComma = (commas & (commas - 1)) == 0; // none, or one
            if (commas != 0 && oneComma) {
                const int at = std::countr_zero(commas) / 8;
                w = (w & lowBytes(at)) | ((w >> 8) & ~lowBytes(at));
                --digits;
                decimals = digits - at;
            }
            if (digits > 0 && oneComma) {
                // The digits at the top of the word, zeros before them.
                w = (w << (8 * (8 - digits))) | ((kOnes * '0') & lowBytes(8 - digits));
                constexpr quint64 kNibbles = 0xF0F0F0F0F0F0F0F0ULL;
                if ((w & kNibbles) == kOnes * '0' && ((w + kOnes * 6) & kNibbles) == kOnes * '0') {
                    w -= kOnes * '0';
                    w = w * 10 + (w >> 8); // pairs of digits in the even bytes
                    constexpr quint64 kPairs = 0x000000FF000000FFULL;
                    const quint64 mantissa = (((w & kPairs) * (100 + (quint64(1000000) << 32))) +
                                              (((w >> 16) & kPairs) * (1 + (quint64(10000) << 32)))) >>
                                             32;
                    const double v = double(mantissa) / kPotenze[decimals];
                    *value = negative ? -v : v;
                    return AmountField::Read;
                }
            }
        }
    }
    qsizetype from = 0, to = n;
    while (to > from && p[to - 1] == ' ')
        --to;
    while (from < to && p[from] == ' ')
        ++from;
    if (from == to)
        return AmountField::Blank;
    return parseAmount(QLatin1StringView(p + from, to - from), value) ? AmountField::Read : AmountField::Invalid;
}

QString formatNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    // 15 significant digits, then laid out without exponent.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, written.ptr);
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa;
    for (size_t k = 0; k < e; ++k)
        if (s[k] != '.')
            mantissa.push_back(s[k]);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string intPart, fracPart;
    int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(-pointAt, '0') + mantissa;
    } else if (pointAt >= static_cast<int>(mantissa.size())) {
        intPart = mantissa + std::string(pointAt - mantissa.size(), '0');
    } else {
        intPart = mantissa.substr(0, pointAt);
        fracPart = mantissa.substr(pointAt);
    }
    while (!fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty())
        out += "," + fracPart;
    if (out == "-0")
        out = "0";
    return QString::fromLatin1(out.c_str());
}

QString numberWithSign(long long value)
{
    if (value < 0)
        return QString::number(value);
    return QLatin1Char(' ') + QString::number(value);
}

} // namespace platform
