#include "platform/core/Numbers.h"

#include "platform/core/AmountField.h"
#include "storage/Fields.h"

#include <algorithm>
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
        const double v = double(mantissa) / detail::kPowersOfTen[virgola < 0 ? 0 : cifre - virgola];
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

AmountField detail::parseAmountFieldText(QByteArrayView field, double *value)
{
    const QByteArrayView text = storage::trimBlanks(field);
    if (text.isEmpty())
        return AmountField::Blank;
    return parseAmount(QLatin1StringView(text.data(), text.size()), value) ? AmountField::Read
                                                                            : AmountField::Invalid;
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
