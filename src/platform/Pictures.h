#pragma once
// The program's one picture registry: every small picture a window shows is
// asked for here by what it means, so that one meaning has one picture in
// every window ("aiuto" is the same question mark everywhere, "copia" never a
// floppy disk).
//
//   label->setPixmap(platform::picture("stampa", 24));
//   button->setIcon(platform::icon("aiuto"));
//   platform::setPicture(label, "aiuto", 32);   // kept at scale by rescaling
//
// Pictures come from the desktop's freedesktop icon theme (Adwaita when the
// desktop's own theme lacks one), else they are drawn here, so a machine
// without any theme still shows a sensible picture. An unknown meaning gives a
// grey tile with the meaning's first letter: add the meaning to the table in
// Pictures.cpp rather than drawing a picture in a window.
//
// Meanings: aiuto, esci, chiudi, stampa, copia, email, invia, web, nuovo,
// cancella, salva, trova, elimina, backup, foglio di calcolo, calcolatrice,
// primo, precedente, successivo, ultimo, controlla, logo, importa,
// aggiungi scheda, note, informazioni, diritti, pdf, regionale, calendario,
// separatore decimale, numerazione, password, chiave, programma, telefono,
// cartella, ripristina, mano (a hand pointing at the next step), clienti,
// attenzione, modifica, logo testuale, euro, gomma, normale, grassetto,
// corsivo, sottolineato, colore, foto, codice a barre, inventario, listino,
// scorporo, articolo, giacenza, fornitore, vendita; drawn to any width and
// height: foto magazzino (a rack of boxes), foto scatole (a pallet of boxes of
// one kind), due euro, un euro (the coins), and the captions "scritta " plus
// their words in lower case (scritta inventario completo, scritta inventario
// parziale, scritta listino prezzi completo, scritta listino prezzi parziale,
// scritta seleziona tipologia:).
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QAbstractButton;

namespace platform {

QIcon icon(const QString &meaning);
// The picture at size x size pixels.
QPixmap picture(const QString &meaning, int size);
// The picture filling width x height: the pictures drawn to any size fill it,
// the others are drawn square at the smaller side, centred.
QPixmap picture(const QString &meaning, QSize size);
// Every meaning the registry knows.
QStringList pictureMeanings();

// The picture `draw` draws, drawn once for each key and then kept for the
// run: a window opened again shows it without drawing it again. The key names
// everything the drawing depends on (size, pixel ratio), so the keys are few.
QPixmap keptPicture(const QString &key, const std::function<QPixmap()> &draw);

// Qt's style keeps what it draws for buttons, frames and scroll bars in
// QPixmapCache under keys that hold the palette they were drawn in, and a
// window whose controls are given their colours makes new palettes each time
// it is built: every window opened anew added its own pictures, up to Qt's
// 10 MB, so the process grew with each opening. Kept to what a few open
// windows draw instead, the oldest making room for the newest. Called once,
// right after the application object is made.
inline constexpr int kStyleCacheKb = 1024;
void limitStyleCache();

// A picture button's face: the picture of `meaning` and a word, on grey.
QPixmap buttonFace(int width, int height, const QString &word, const QString &meaning);

// Shows the picture on a label or a button and remembers its meaning, so that
// rescaling a window draws it afresh at the new size.
void setPicture(QLabel *label, const QString &meaning, int size);
void setPicture(QAbstractButton *button, const QString &meaning, int size);
// The meaning set by setPicture, empty when none.
QString pictureMeaning(const QWidget *w);

} // namespace platform
