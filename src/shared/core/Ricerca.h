#pragma once
// The plain part of the search windows: the lines' fields, the criterion
// caption, the count text and the one sort order of every search list. The
// scan and the key match are storage's (storage/RecordScan.h). No widgets here.
#include "storage/RecordScan.h"

#include <QString>
#include <QStringList>

namespace shared {

// The buffer a line is built in, emptied; one a thread, kept from one line to
// the next. Copy the line out with rigaFinita: a list of 50,000 lines then
// takes the memory of their texts, not of a buffer each.
QString &rigaDaComporre();
inline QString rigaFinita(const QString &buffer) { return QString(buffer.constData(), buffer.size()); }
// Appends field n of the record, trimmed, to a line being built.
void aggiungiCampo(QString &riga, const storage::RecordView &record, int n);
// Appends "  (Rec. n)", the end of every result line.
void aggiungiNumero(QString &riga, qint64 n);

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
// The first line, from the top, that begins with `inizio` without regard to
// case; -1 for none or for an empty text.
int primaRigaCheIniziaCon(const QStringList &righe, const QString &inizio);

} // namespace shared
