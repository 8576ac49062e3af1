#pragma once
// The look the register windows share: their fonts and their white boxes on
// grey panels.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace shared {

// The background of a text or list box (white unless told).
void sfondoCasella(QWidget *box, const QColor &colour = Qt::white);

// A picture of the registry at pictureSize pixels, at the left of its place
// and centred in its height (makePictureLabel centres it both ways).
QLabel *immagineASinistra(QWidget *parent, const QString &name, const QString &picture,
                          int pictureSize, platform::Twips at);

// The captions and boxes of the two card windows (customers, articles): a
// navy Verdana caption one line high, and under it a bold black Verdana box
// on white whose accessible name is its caption, aligned as told.
QLabel *etichettaScheda(QWidget *panel, const QString &name, const QString &text,
                        platform::Twips at);
QLineEdit *casellaScheda(QWidget *panel, const QString &name, int maxLength, platform::Twips at,
                         QLabel *caption, Qt::Alignment align = Qt::AlignLeft);

// The two greys of the card windows: their panels and their lighter button
// panels (and computed boxes).
inline const QColor kGrigioScheda = platform::bgr(0xC0C0C0);
inline const QColor kGrigioChiaroScheda = platform::bgr(0xE0E0E0);

// A grey panel of a card window, with a sunken border unless told.
QFrame *pannelloScheda(QWidget *parent, const char *name, const QColor &colour, platform::Twips at,
                       bool border = true);

// A row of a card window's table of boxes: the caption (one line high) and
// the box under it. A computed box is read only, on light grey.
struct CasellaScheda {
    QLineEdit **slot;
    const char *label, *caption;
    platform::Twips labelAt;
    const char *name;
    int maxLength;
    platform::Twips at;
    Qt::Alignment align = Qt::AlignLeft;
    bool calcolata = false;
};
// Builds the rows' captions and boxes on `panel`, in order.
void caselleScheda(QWidget *panel, std::initializer_list<CasellaScheda> rows);

// A row of a card window's table of buttons: a button with its caption and
// a small picture, or with only a picture as large as it fits and a tooltip;
// in bold Verdana. Its accessible name is its caption, else its tooltip,
// unless one is given.
struct PulsanteScheda {
    QPushButton **slot;
    const char *name, *caption, *tip, *picture;
    platform::Twips at;
    const char *accessible = nullptr;
};
QPushButton *pulsanteScheda(QWidget *panel, const PulsanteScheda &p);
void pulsantiScheda(QWidget *panel, std::initializer_list<PulsanteScheda> rows);

} // namespace shared
