#pragma once
// The recorder side of a drawing surface: it keeps every primitive drawn, in
// order, with the font, colour and page it was drawn with, and measures text
// with the same installed faces as paper, at 1200 dots per inch. Tests read
// `items`; a failure can be planted at the n-th drawing.
#include "platform/Surface.h"

#include <vector>

namespace platform {

class RecordingSurface : public Surface {
public:
    enum class Kind { Text, Line, Box, Fill, Image };
    struct Item {
        Kind kind = Kind::Text;
        int page = 1;        // from 1
        QRectF rect;         // Text: x, y, measured width, line height; Box, Fill, Image: the rectangle
        QPointF from, to;    // Line
        QString text;        // Text
        QFont font;          // Text: the font as asked
        QColor color;        // Text, Line, Box, Fill
        double width = 0;    // Line, Box: width in twips
        bool transparent = true; // Text
        QImage image;        // Image
    };

    // A page of the given printable size in twips (A4 portrait's by default).
    explicit RecordingSurface(double widthTwips = 11906 - 2 * 283.5,
                              double heightTwips = 16838 - 2 * 283.5);

    std::vector<Item> items;
    int page = 1;
    int documentsEnded = 0;
    bool aborted = false;
    // The n-th drawing (from 1) fails and every later one is dropped; 0: never.
    int failAt = 0;
    // endDoc() reports a refusal.
    bool refuseEnd = false;

    // The texts drawn, in order.
    QStringList texts() const;
    // The first text item with this text, or nullptr.
    const Item *findText(const QString &text) const;

    double scaleWidth() const override { return m_width; }
    double scaleHeight() const override { return m_height; }
    double dotTwips() const override { return 1440.0 / 1200.0; }
    void setFont(const QFont &font) override { m_font = font; }
    QFont font() const override { return m_font; }
    void setColor(const QColor &color) override { m_color = color; }
    QColor color() const override { return m_color; }
    void setFontTransparent(bool t) override { m_transparent = t; }
    bool fontTransparent() const override { return m_transparent; }
    double textWidth(const QString &text) const override;
    double lineHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color = Qt::black,
                  double widthTwips = 15) override;
    void drawBox(const QRectF &twips, const QColor &color = Qt::black,
                 double widthTwips = 15) override;
    void fillBox(const QRectF &twips, const QColor &color) override;
    void drawImage(const QRectF &twips, const QImage &image) override;
    void newPage() override;
    bool failed() const override { return m_failed; }
    bool endDoc() override;
    void abort() override;

protected:
    void paintText(double x, double y, const QString &text) override;

private:
    bool take();
    Item item(Kind kind) const;
    double m_width, m_height;
    QFont m_font{QStringLiteral("Times New Roman"), 10};
    QColor m_color{Qt::black};
    bool m_transparent = true;
    bool m_failed = false;
    int m_drawings = 0;
};

} // namespace platform
