#pragma once
// A drawing surface: one printed page seen as primitives in twips, from the
// top-left corner of the printable area. Two sides implement it: the print job
// (PrintJob, Printer.h), which puts them on paper, and the recorder
// (RecordingSurface.h), which keeps them for tests to read. Printouts that draw
// through a Surface are tested on the recorder and printed on the job.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace platform {

// The face a printout gets for a font name: Times New Roman, Arial and Courier
// New become their metric twins (Liberation Serif, Sans, Mono), Verdana the
// nearest installed sans (DejaVu Sans); other names stay as they are.
QString installedFace(const QString &family);
// The font with its family replaced by installedFace().
QFont installedFont(const QFont &font);

class Surface {
public:
    virtual ~Surface() = default;

    // Printable area in twips.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // One device dot in twips (line widths given in dots).
    virtual double dotTwips() const = 0;

    // The font as asked (its family is mapped to an installed face on paper).
    virtual void setFont(const QFont &font) = 0;
    virtual QFont font() const = 0;
    virtual void setColor(const QColor &color) = 0;
    virtual QColor color() const = 0;
    // Transparent text (the default) leaves what lies under it; opaque text
    // first fills its line's box with white.
    virtual void setFontTransparent(bool transparent) = 0;
    virtual bool fontTransparent() const = 0;

    // Width of a text in the current font, measured with the device's metrics.
    virtual double textWidth(const QString &text) const = 0;
    // Where x = 0 lies, in twips from the printable area's left edge.
    virtual double originX() const { return 0; }

    // No text runs past its place. A text wider than the width it is given
    // is printed whole, on its line, in the largest smaller size of its own
    // font (the same face and style) in which it fits: never cut, never
    // wrapped. The font asked stays the current font afterwards, so line
    // heights and the places of what follows do not change.
    //
    // Makes the current font the largest size of itself, at most its own, in
    // which `text` is at most `width` twips wide, and returns the text's width
    // in it.
    double fitFont(const QString &text, double width);
    // Text in the current font and colour with the top of its line at y, from
    // x up to the printable area's right edge at the most. Returns the width
    // it took.
    double drawText(double x, double y, const QString &text);
    // Text within the place from `left`, `width` twips wide, aligned in it
    // (left, right or centred), with the top of its line at y. Returns the
    // width it took.
    double drawTextIn(double left, double width, double y, const QString &text,
                      Qt::Alignment alignment = Qt::AlignLeft);
    virtual void drawLine(double x1, double y1, double x2, double y2,
                          const QColor &color = Qt::black, double widthTwips = 15) = 0;
    virtual void drawBox(const QRectF &twips, const QColor &color = Qt::black,
                         double widthTwips = 15) = 0;
    virtual void fillBox(const QRectF &twips, const QColor &color) = 0;
    // The whole image scaled into the rectangle.
    virtual void drawImage(const QRectF &twips, const QImage &image) = 0;
    virtual void newPage() = 0;

    // True once a drawing has failed (no printer, a device that stopped): the
    // caller stops drawing and aborts.
    virtual bool failed() const = 0;
    // Ends the document and sends it; false when it could not be sent.
    virtual bool endDoc() = 0;
    // Drops the document: nothing of it is sent.
    virtual void abort() = 0;

protected:
    // Puts the text on the page as given, in the current font.
    virtual void paintText(double x, double y, const QString &text) = 0;
};

} // namespace platform
