#pragma once
// The invoice search's plain part: the five list modes, the line of a stored
// invoice in each mode, and the numeric re-ordering of the number list. The
// search window builds its lists with these lines and the recall rebuilds them
// character for character to find the record again, so both sides use this
// one builder.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace shared {
class RigheRicerca;
}

namespace queries {

enum class Modo { Cognome, Nome, Ditta, Numero, Codice };

// The mode word kept by the window ("Cognome", "Nome", "Ditta", "Numero", "Codice").
QString parolaModo(Modo modo);
// The record field (1-based) whose non-blank text puts an invoice in the list.
int campoChiave(Modo modo);

// The list line of stored invoice n (the record's 3708 bytes) in a mode. Only
// the fields the line shows are decoded.
QString rigaFattura(Modo modo, QByteArrayView record, qint64 n);
// The same line in the code page's bytes, written at the end of `riga`
// (the lists kept as bytes).
void rigaFattura(Modo modo, QByteArrayView record, qint64 n, QByteArray &riga);

// The number list's numeric order. Lines beginning with a number (or with the
// same text before their number) stand in ascending numeric order, groups keep
// their alphabetical order, lines without a number stay where they are. A
// number whose rounded value does not fit 32 bits ends the re-ordering at its
// line. Lines whose numbers round to the same whole number (1.6 and 1.8) are
// compared by that whole number, so the re-ordering always ends.
//
// It takes n log n on the lists the search builds (the tests hold it against
// the rule taken one line at a time, as its steps are written). False when
// the re-ordering stopped at a number too large.
bool ordinaListaNumeri(QStringList &righe);
// The same order for a list kept as the code page's bytes, in its list order.
bool ordinaListaNumeri(shared::RigheRicerca &righe);
// The number list's order for lines in any order (a search's, in file
// order): the lines sorted as text (RigheRicerca::ordina), then in numeric
// order, the same lines in the same places and the same outcome as
// ordinaListaNumeri gives them; the sort as text is skipped when every line
// begins with a whole number of its own, which leaves one numeric order only.
bool ordinaNumeriDaFile(shared::RigheRicerca &righe);

} // namespace queries
