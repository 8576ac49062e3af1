#pragma once
// Printing. A PrintJob draws in twips from the top-left corner of the printable
// area, with a current position that moves as lines of text are printed, on
// the default printer, a named printer, or a PDF file.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QPainter;

namespace platform {

// The name under which a PDF file is offered as a printer.
QString pdfPrinterName();
// The system's printers, then the PDF file.
QStringList printerNames();
// The default printer's name, or the PDF file's when the system has none.
QString defaultPrinterName();

// Tests and headless hosts: every job goes into this PDF file (empty: off).
void setPrintToPdfFile(const QString &path);
QString printToPdfFile();

class PrintJob {
public:
    // Starts a job. printer: a name from printerNames(), empty for the default.
    // When the target is a PDF file the user is asked where to save it, and the
    // file is opened with the desktop's viewer when the job ends.
    explicit PrintJob(const QString &documentName, const QString &printer = QString(),
                      int copies = 1);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // False when no printer could be started: the user cancelled the choice of
    // the PDF file (cancelled() is then true, and nothing is to be reported),
    // or the printer is missing or unusable (a failure the caller reports).
    bool isValid() const;
    bool cancelled() const;
    QString errorText() const;

    void setPortrait(bool portrait);

    // Printable area in twips.
    double scaleWidth() const;
    double scaleHeight() const;
    // Horizontal origin: where x = 0 lies, in twips from the printable area's left edge.
    void setOriginX(double twips);
    double originX() const;
    void setOriginY(double twips);

    double currentX = 0;
    double currentY = 0;

    void setFont(const QFont &font);
    QFont font() const;
    void setColor(const QColor &color);
    QColor color() const;

    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QStringLiteral("Ag")) const;

    // Prints text at the current position (its top at currentY); then moves to
    // the start of the next line (x = 0, y + the text's height).
    void printLine(const QString &text);
    // Prints text at the current position and leaves the position after it.
    void printInline(const QString &text);
    // Text with its top-left corner at x, y.
    void drawText(double x, double y, const QString &text);
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color = Qt::black,
                  double widthTwips = 15);
    void drawBox(const QRectF &twips, const QColor &color = Qt::black, double widthTwips = 15);
    void fillBox(const QRectF &twips, const QColor &color);
    void drawImage(const QRectF &twips, const QImage &image);

    void newPage();
    // Ends the document and sends it to the printer; false on failure.
    bool endDoc();

    QPainter *painter();
    QPrinter *printer();
    // Twips to device units.
    double dev(double twips) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
