#pragma once
// The OpenDocument text that holds the labels, written as the word processor
// reads it: an empty first paragraph, then the label n times in one
// paragraph, each picture at its size in millimetres. Every paragraph takes
// the document's text style, Arial's metric twin at 10 points (the word
// processor shows its own default face otherwise), and every picture frame has
// a name of its own: frames of one name show as one picture in the word
// processor. The n frames share one picture file of the package.
#include <QByteArray>

namespace articles {

inline constexpr const char *kTipoDocumentoTesto = "application/vnd.oasis.opendocument.text";
// The font the word processor finds for Arial: its metric twin, installed with
// the program.
inline constexpr const char *kCarattereEtichette = "Liberation Sans";
inline constexpr double kPuntiEtichette = 10;
// The frames' names: this and the label's number, from 1.
inline constexpr const char *kNomeCornice = "Etichetta";

// The .odt file's bytes: `png` is the label picture as a PNG file.
QByteArray pacchettoEtichette(const QByteArray &png, double larghezzaMm, double altezzaMm, int copie);

} // namespace articles
