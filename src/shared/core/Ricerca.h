#pragma once
// The plain part of the search windows: the lines' fields, the criterion
// caption, the count text and the one sort order of every search list. The
// scan and the key match are storage's (storage/RecordScan.h). No widgets here.
#include "storage/RecordScan.h"

#include <QString>
#include <QStringList>
#include <cstring>
#include <functional>
#include <vector>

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

// What the whole of `totali` records will give, when the first `lette` gave
// `finora`: the same rate, and an eighth more for lines a little longer later
// on (`finora` for lette <= 0 or totali <= lette).
qint64 previsti(qint64 finora, qint64 lette, qint64 totali);

// The text of a line that `costruisci` builds in the code page's bytes.
QString testoRiga(const std::function<void(QByteArray &)> &costruisci);

// The criterion caption: the word and the key, the key's first 18 characters
// and "..." when it is longer.
QString didascaliaCriterio(const QString &parola, const QString &testoCasella);
// What a window says when a data file cannot be read: "Impossibile leggere il
// file di archivio." and what to check.
QString testoLetturaFallita();
// "n  RECORD TROVATI".
QString testoConteggio(qsizetype n);

// Sorts the lines of a list in the program's one order: Italian collation,
// without regard to case, numbers as text; keys computed once per line.
void ordinaRighe(QStringList &righe);
// The lines of a search list, kept as the code page's bytes in one block,
// and their list order: a line becomes text only when asked for, so a list
// of 50,000 lines holds no text for the lines never shown. A list can also
// hold texts (daTesti), for lines not built from a record.
class RigheRicerca {
public:
    static RigheRicerca daTesti(QStringList righe);
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // Line i in the list's order (the file's until ordina), as text.
    QString riga(qsizetype i) const;
    // Every line as text, in the list's order.
    QStringList testi() const;
    // Building: the bytes of a line are appended to testo(), then chiudiRiga().
    QByteArray &testo() { return m_byte; }
    void chiudiRiga();
    // The same, the line ending at `fine` in testo(): for the lines that a
    // ScritturaRiga writing on testo() has written so far (ScritturaRiga::scritti).
    void chiudiRiga(qsizetype fine) { m_fini.push_back(quint32(fine)); }
    // The lines of `altre` after these, in their order (both in file order).
    void accoda(const RigheRicerca &altre);
    // The lines of the first `lette` records of `totali` are in: makes room
    // for the rest at the same rate, so that a long list is not copied
    // again each time it doubles.
    void prevedi(qint64 lette, qint64 totali);
    // Puts the lines in the list's order (ordinaRighe's).
    void ordina();
    void svuota();
    // Line i in the order it was added, as bytes.
    QByteArrayView inFileOrder(qsizetype i) const;
    // Line i in the list's order, as bytes (a list of bytes only).
    QByteArrayView inListOrder(qsizetype i) const { return inFileOrder(m_ordine.empty() ? i : m_ordine[size_t(i)]); }
    // A new list order: its line k is line nuovo[k] of the present one (a
    // list of bytes only).
    void riordina(const std::vector<int> &nuovo);

private:
    QByteArray m_byte;
    std::vector<quint32> m_fini;  // where each line ends in m_byte
    std::vector<int> m_ordine;    // the list's order; empty for the file's
    QStringList m_testi;
    bool m_inTesti = false;
};

// Whether a line begins with `inizio` without regard to case.
bool iniziaCon(const QString &riga, const QString &inizio);
// The first line, from the top, that begins with `inizio` without regard to
// case; -1 for none or for an empty text.
int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio);
int primaRigaCheIniziaCon(const RigheRicerca &righe, const QString &inizio);

} // namespace shared
