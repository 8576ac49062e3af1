#pragma once
// The counting sort of the search lists: lines ordered on sixteen of their
// ranks at a time. For the sort's files only.
#include "shared/core/PesiCollazione.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace shared::ordine {

// Sixteen of a line's ranks, big-endian in two words (0 past its end), so
// that comparing the words compares those ranks; and its line.
struct Prefisso {
    quint64 alto = 0, basso = 0;
    int riga = 0;
    quint32 lunghezza = 0; // the line's, in characters
    quint8 byte(int k) const { return quint8((k < 8 ? alto : basso) >> (56 - 8 * (k % 8))); }
    bool operator==(const Prefisso &o) const { return alto == o.alto && basso == o.basso; }
};

constexpr qsizetype kRanghiPrefisso = 16;

// The ranks of line i's characters from `da` on, 16 of them at most.
template <class Linee>
inline Prefisso prefisso(const Linee &righe, int i, qsizetype da, const Pesi &t)
{
    Prefisso p;
    p.riga = i;
    const auto l = righe.linea(i);
    p.lunghezza = quint32(l.size());
    const qsizetype quanti = std::clamp(qsizetype(l.size()) - da, qsizetype(0), kRanghiPrefisso);
    const auto *c = l.data() + da;
    const qsizetype primi = std::min<qsizetype>(quanti, 8);
    for (qsizetype k = 0; k < primi; ++k)
        p.alto |= quint64(rangoDi(c[k], t)) << (56 - 8 * k);
    for (qsizetype k = 8; k < quanti; ++k)
        p.basso |= quint64(rangoDi(c[k], t)) << (56 - 8 * (k - 8));
    return p;
}

// Sorts by the prefixes, keeping the order of equal ones: on the places in
// which the lines differ, made into one number a line (a counting sort
// when the numbers are many, a comparing one when they are few).
void ordinaPrefissi(std::vector<Prefisso> &v, std::vector<Prefisso> &altro);

} // namespace shared::ordine
