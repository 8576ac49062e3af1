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
#include <optional>
#include <vector>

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
    // Height of a line of text in the current font, in twips.
    virtual double lineHeight() const = 0;
    // Where x = 0 lies, in twips from the printable area's left edge.
    virtual double originX() const { return 0; }
    // The right edge of what reaches paper, in twips from x = 0: a form's
    // places are narrowed to it. The printable area's edge by default; a
    // surface with no printer's margins (a PDF file) reaches the page's.
    virtual double printableRight() const { return scaleWidth() - originX(); }

    // One line of a text set for its place (layOut): the words it holds,
    // their width in twips and the font they print in, the font asked or a
    // smaller size of it.
    struct TextLine {
        QString text;
        double width = 0;
        QFont font;
    };
    // A text set for its place: one line, or the text broken at blanks.
    // `pitch` is from one line's top to the next's for lines set within a
    // height; 0 where the printout puts its lines at its own line height.
    struct TextLayout {
        std::vector<TextLine> lines;
        double pitch = 0;
    };
    // The smallest size a text is set in where it can break at a blank
    // instead: below it, print is too small to read.
    static constexpr double kSmallestPoints = 6;

    // No text runs past its place, and none is set smaller than it need be.
    // A text that fits its place prints on its line in its own font. One
    // wider prints whole on its line in the largest smaller size of its own
    // font (the same face and style) in which it fits, never cut, as long as
    // that size is at least kSmallestPoints. One that would need less breaks
    // at blanks (see layOut). The font asked stays the current font
    // afterwards, so line heights and the places of what follows do not
    // change.
    //
    // Sets `text` in the current font for a place `width` twips wide. With
    // no `height`, for printouts that run line by line: a text that would
    // need less than kSmallestPoints on one line goes on over as many lines
    // as it needs, each the longest run of its words that fits in the font
    // asked (a word that alone is wider, on a line of its own in the size it
    // fits). With a `height`, for a form's place: such a text breaks at the
    // blank that evens out its two lines, both in the largest size in which
    // each fits the width and the two the height, when that prints it larger
    // than one line would. A text that fits is measured once.
    TextLayout layOut(const QString &text, double width, std::optional<double> height = std::nullopt);
    // Puts a line set by layOut on the page with the top of its line at y, in
    // the line's font. The current font stays.
    void drawLaidOut(double x, double y, const TextLine &line);
    // Text in the current font and colour with the top of its line at y, from
    // x up to the printable area's right edge at the most, on one line.
    // Returns the width it took.
    double drawText(double x, double y, const QString &text);
    // Text within the place from `left`, `width` twips wide, narrowed to what
    // reaches paper (printableRight), on one line, aligned in it (left, right
    // or centred), with the top of its line at y. Returns the width it took.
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

private:
    TextLine fitLine(const QString &text, double width, double measured);
    TextLayout lineByLine(const QString &text, double width);
    TextLayout twoLines(const QString &text, double width, double height, const TextLine &one);
};

} // namespace platform
