#pragma once
// The summaries' pictures, drawn at run time.
#include <QPixmap>
#include <QString>

namespace summaries::immagini {

// A fan of euro banknotes.
QPixmap ventaglioBanconote(int width, int height);
// A banknote with a few coins.
QPixmap banconotaMonete(int width, int height);
// A desk calendar.
QPixmap calendarioDaTavolo(int width, int height);
// The faces of the help and close buttons: a purple question mark, a dark
// red cross.
QPixmap iconaGuida();
QPixmap iconaChiudi(int size);
// A heading drawn as a picture: the text in large italic navy letters.
QPixmap intestazione(int width, int height, const QString &testo);

} // namespace summaries::immagini
