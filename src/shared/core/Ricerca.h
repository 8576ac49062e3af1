#pragma once
// The plain part of the search windows: scanning a record file in blocks,
// the key match, the criterion caption, the count text and the one sort order
// of every search list. No widgets here.
#include "storage/Fields.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace shared {

// One record of a scan, decoding only the fields asked for.
class VistaRecord {
public:
    VistaRecord(QByteArrayView record, std::span<const storage::FieldDef> fields)
        : m_record(record), m_fields(fields) {}
    // Field n (1-based), trimmed.
    QString campo(int n) const;
    // Appends field n, trimmed, to a line being built.
    void aggiungi(QString &riga, int n) const;
    QByteArrayView bytes() const { return m_record; }

private:
    QByteArrayView m_record;
    std::span<const storage::FieldDef> m_fields;
};

enum class EsitoScansione { Fatto, Errore };

// Visits every whole record of the file from the first, in file order, reading
// in large blocks; the visitor returns false to stop. A missing file is
// created empty (as opening a record file always did); a trailing part of a
// record is passed over. Errore when the file cannot be opened or read.
EsitoScansione scandisci(const QString &path, int recordLength,
                         const std::function<bool(QByteArrayView record, qint64 n)> &visita);

// The search key match: the field's first characters, as many as the key has
// (the whole field when the key is longer), trimmed, equal the trimmed key
// without regard to case. `campo` is the field's bytes as stored; the
// comparison works on the bytes through a table, without decoding.
bool chiaveCorrisponde(QByteArrayView campo, const QString &chiaveMaiuscola);
// The trimmed key, upper-cased once for a whole scan.
QString chiaveDiRicerca(const QString &testoCasella);
// True when the field holds something other than blanks.
bool campoPieno(QByteArrayView campo);

// The criterion caption: the word and the key, the key's first 18 characters
// and "..." when it is longer.
QString didascaliaCriterio(const QString &parola, const QString &testoCasella);
// "n  RECORD TROVATI".
QString testoConteggio(qsizetype n);

// Sorts the lines of a list in the program's one order: Italian collation,
// without regard to case, numbers as text; keys computed once per line.
void ordinaRighe(QStringList &righe);
// The first line, from the top, that begins with `inizio` without regard to
// case; -1 for none or for an empty text.
int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio);

} // namespace shared
