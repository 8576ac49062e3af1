#pragma once
// Printing. A PrintJob draws in twips from the top-left corner of the printable
// area, with a current position that moves as lines of text are printed, on
// the program's current printer, a named printer, or a PDF file.
//
// The current printer: the system's default printer until ImpostaStampante()
// makes another one current (the invoice print does, with the printer its
// dialog chose); that one then receives every later job of the run. Every
// printout passes an empty printer name and so follows it.
//
// One job is one document: its orientation, pages and fonts belong to it and
// never reach the next job. A job that fails is aborted (abort()): nothing of
// it is sent. Lists that run past a page use needRoom() to flow onto the next.
#include "platform/Surface.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;

namespace platform {

// The name under which a PDF file is offered as a printer.
QString pdfPrinterName();
// The system's printers in the system's order, then the PDF file.
QStringList printerNames();
// The default printer's name, or the PDF file's when the system has none.
QString defaultPrinterName();

// The program's current printer (see above).
QString currentPrinterName();
// Makes the first listed printer named exactly `name` (letter case included,
// no trimming) the current printer and returns true; with no such printer
// returns false and the current printer stays.
bool ImpostaStampante(const QString &name);

// Tests: the system's printers as the hook gives them (empty hook: the real
// ones), and the current printer back to the default.
struct SystemPrinters {
    QStringList names;
    QString defaultName;
};
void setSystemPrintersHook(std::function<SystemPrinters()> hook);
// A finished job for a system printer, as it is handed to the printer's CUPS
// queue (through libcups: no command needs to be installed).
struct QueueJob {
    QString queue;
    QString title;
    int copies = 1;
    QString media; // the paper's name, "A4"
    QByteArray document; // the PDF document
};
// Tests: jobs go to this hook instead of the queue; it returns whether the
// queue took the job (empty hook: the real queues).
void setQueueHook(std::function<bool(const QueueJob &)> hook);
void resetCurrentPrinter();
// Tests: no earlier job's unwritten file left for printFailureText() to tell
// (a job clears it when it starts; a test that draws on a recording surface
// starts none).
void forgetPrintFailure();

// Tests and headless hosts: every job goes into this PDF file (empty: off).
void setPrintToPdfFile(const QString &path);
QString printToPdfFile();

// What to tell the user after a print that failed: when the last job's PDF
// file could not be written, that file and the cause; otherwise `otherwise`,
// or when it is empty, that the printer may not be set up right.
QString printFailureText(const QString &otherwise = QString());
// The first half of that: the text about the last job's PDF file that could
// not be written, empty when its file was written or it had none. For the
// printouts that pass over a failing printer without a word, but never over
// a file they failed to write.
QString printFileFailureText();

class PrintJob : public Surface {
public:
    // Starts a job. printer: a name from printerNames(), empty for the current
    // printer. When the target is the PDF file: `pdfFile` when given, else the
    // user is asked where to save it and the file is opened with the desktop's
    // viewer when the job ends. The document is made in memory: endDoc() puts
    // a PDF file in place through storage::replaceFile (a failed write leaves
    // the file's path as it was) and hands a system printer's document to its
    // queue, so an aborted job writes and sends nothing.
    explicit PrintJob(const QString &documentName, const QString &printer = QString(),
                      int copies = 1, const QString &pdfFile = QString());
    ~PrintJob() override;
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Asks where to save a printout to a PDF file; ".pdf" added when missing;
    // empty when the user cancelled.
    static QString choosePdfFile(const QString &documentName);

    // Opens a PDF file target with the desktop's viewer when the job ends.
    void setOpenWhenDone(bool open);

    // False when no printer could be started: the user cancelled the choice of
    // the PDF file (cancelled() is then true, and nothing is to be reported),
    // or the printer is missing or unusable (a failure the caller reports).
    bool isValid() const;
    bool cancelled() const;

    // Orientation of this job's pages: set it before drawing; set between
    // pages it holds from the next page on.
    void setPortrait(bool portrait);

    // Printable area in twips.
    double scaleWidth() const override;
    double scaleHeight() const override;
    double dotTwips() const override;
    // Horizontal origin: where x = 0 lies, in twips from the printable area's left edge.
    void setOriginX(double twips);
    double originX() const override;
    // A system printer prints within the job's margins; a PDF file, which has
    // none on paper, up to the page's right edge.
    double printableRight() const override;
    // The whole sheet in twips, in the coordinates drawing takes (from the
    // printable area's top-left corner and the origin): nothing drawn beyond
    // it reaches paper.
    QRectF sheet() const;

    double currentX = 0;
    double currentY = 0;

    void setFont(const QFont &font) override;
    QFont font() const override;
    void setColor(const QColor &color) override;
    QColor color() const override;
    void setFontTransparent(bool transparent) override;
    bool fontTransparent() const override;

    double textWidth(const QString &text) const override;
    double textHeight(const QString &text = QStringLiteral("Ag")) const;
    double lineHeight() const override { return textHeight(); }

    // Prints text at the current position (its top at currentY); then moves to
    // the start of the next line (x = 0, y + the text's height). A text too
    // long for its line at a readable size goes on at the same x on the next
    // lines (Surface::layOut).
    void printLine(const QString &text);
    // The same within `width` twips from the current position.
    void printLine(const QString &text, double width);
    // The text set as printLine sets it, from the current position up to the
    // printable area's right edge or within `width` twips; printLine(set)
    // prints it so. A printout that keeps a line and its continuation on one
    // page makes room for setHeight(set) first.
    TextLayout lineLayout(const QString &text);
    TextLayout lineLayout(const QString &text, double width);
    void printLine(const TextLayout &set);
    double setHeight(const TextLayout &set) const;
    // Prints text at the current position and leaves the position after it.
    void printInline(const QString &text);
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color = Qt::black,
                  double widthTwips = 15) override;
    void drawBox(const QRectF &twips, const QColor &color = Qt::black,
                 double widthTwips = 15) override;
    void fillBox(const QRectF &twips, const QColor &color) override;
    void drawImage(const QRectF &twips, const QImage &image) override;

    void newPage() override;
    // Page flow: when a block of `height` twips from currentY would reach past
    // `bottom` twips above the printable area's end, starts a new page and puts
    // currentY at `top`. True when a new page began.
    bool needRoom(double height, double top, double bottom);

    bool failed() const override;
    // Ends the document and sends it to the printer or its file; false on
    // failure (the document could not be made, its file could not be written
    // whole, or the queue refused the job).
    bool endDoc() override;
    // Drops the document: no file is written, a queue receives nothing.
    void abort() override;

    QPainter *painter();
    // The device the job draws on, for its font metrics.
    QPaintDevice *device();
    // Twips to device units.
    double dev(double twips) const;

protected:
    // Text with its top-left corner at x, y.
    void paintText(double x, double y, const QString &text) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
