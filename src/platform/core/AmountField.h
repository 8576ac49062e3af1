#pragma once
// A record's amount field read where it lies, inline in the loops that sum
// thousands of them: the common short amount in a few word operations, any
// other text through the amount reader of Numbers.h.
#include "platform/core/Numbers.h"

#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>
#include <bit>

namespace platform {

// An amount field as a record stores it: the text from the first byte,
// blanks after it. Blank when the field holds blanks only (or nothing);
// otherwise what parseAmount gives for the field without the blanks at its
// ends: Read with *value set, or Invalid with *value left alone.
enum class AmountField { Blank, Read, Invalid };
inline AmountField parseAmountField(QByteArrayView field, double *value);

namespace detail {

// The powers of ten a double holds exactly.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr quint64 kOnes = 0x0101010101010101ULL;
inline constexpr quint64 kHighs = 0x8080808080808080ULL;
inline constexpr quint64 kBlanks = kOnes * ' ';
inline constexpr quint64 kZeros = kOnes * '0';

// The high bit of every byte of x that is zero, and no other bit.
constexpr quint64 zeroBytes(quint64 x)
{
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The low n bytes of a word, n from 0 to 7.
constexpr quint64 lowBytes(int n) { return (quint64(1) << (8 * n)) - 1; }

// True when bytes [from, n) of p are blanks; from and n at least 8.
inline bool blanksFrom(const char *p, qsizetype from, qsizetype n)
{
    for (qsizetype i = from; i < n; i += 8)
        if (qFromLittleEndian<quint64>(p + std::min(i, n - 8)) != kBlanks)
            return false;
    return true;
}

// The field without the blanks at its ends, through parseAmount.
AmountField parseAmountFieldText(QByteArrayView field, double *value);

} // namespace detail

inline AmountField parseAmountField(QByteArrayView field, double *value)
{
    using namespace detail;
    const char *p = field.data();
    const qsizetype n = field.size();
    // Most fields hold a short amount (up to seven bytes: sign, digits and a
    // comma) from their first byte, or nothing: read eight bytes at once and
    // gather the digits as a whole number in a few word operations. The
    // number and the count of decimals are the ones parseAmount gathers, so
    // the value is the same double. Anything else takes parseAmount itself.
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
            const bool oneComma = (commas & (commas - 1)) == 0; // none, or one
            int digits = len, decimals = 0;
            if (commas != 0 && oneComma) {
                const int at = std::countr_zero(commas) / 8;
                w = (w & lowBytes(at)) | ((w >> 8) & ~lowBytes(at));
                --digits;
                decimals = digits - at;
            }
            if (digits > 0 && oneComma) {
                // The digits at the top of the word, zeros before them.
                w = (w << (8 * (8 - digits))) | (kZeros & lowBytes(8 - digits));
                constexpr quint64 kNibbles = 0xF0F0F0F0F0F0F0F0ULL;
                if ((w & kNibbles) == kZeros && ((w + kOnes * 6) & kNibbles) == kZeros) {
                    w -= kZeros;
                    w = w * 10 + (w >> 8); // pairs of digits in the even bytes
                    constexpr quint64 kPairs = 0x000000FF000000FFULL;
                    const quint64 mantissa = (((w & kPairs) * (100 + (quint64(1000000) << 32))) +
                                              (((w >> 16) & kPairs) * (1 + (quint64(10000) << 32)))) >>
                                             32;
                    const double v = double(mantissa) / kPowersOfTen[decimals];
                    *value = negative ? -v : v;
                    return AmountField::Read;
                }
            }
        }
    }
    return parseAmountFieldText(field, value);
}

} // namespace platform
