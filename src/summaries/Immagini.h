#pragma once
// The summaries' pictures, drawn at run time.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace summaries::immagini {

// A fan of euro banknotes.
QPixmap ventaglioBanconote(int width, int height);
// A banknote with a few coins.
QPixmap banconotaMonete(int width, int height);
// The face of the print button.
QIcon iconaStampa();
// The desk calendar of the period windows' year frame.
QPixmap calendario(int size);
// A heading drawn as a picture: the text in large italic navy letters.
QPixmap intestazione(int width, int height, const QString &testo);

} // namespace summaries::immagini
