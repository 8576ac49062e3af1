/*
 * Builds a print job as a PDF in memory and, when the job ends, delivers it to a CUPS queue or a
 * file. The constructor picks the target and sets up the page. Drawing calls turn twips into
 * device dots and start the painter on first use, and endDoc() closes the PDF and hands it over,
 * while abort() drops it. The current printer, a PDF path that overrides it, the last file failure
 * and two hooks are globals shared by all jobs. A job without a usable target stays invalid: its
 * drawing calls do nothing, though measuring still works.
 */
#include "platform/Printer.h"

#include "platform/CupsLibrary.h"
#include "platform/Dialogs.h"
#include "platform/core/FileErrors.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"
#include "storage/SafeWrite.h"
#include "platform/core/FailureTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

namespace platform {
namespace {
QString g_pdfFile;
// Holds a name as it was listed when it was chosen. The list is asked for again by each job, so a
// printer removed since then makes the next job invalid instead of sending it elsewhere.
QString g_currentPrinter; // empty: the system's default
QString g_lastFileFailure;  // the last job's file that could not be written, told
std::function<SystemPrinters()> g_systemPrinters;
std::function<bool(const QueueJob &)> g_queueHook;

// The system's print queues as CUPS lists them ("queue", or "queue/instance"
// for an instance of one), with the user's default (set with lpoptions, or
// in LPDEST or PRINTER); none without libcups.
SystemPrinters cupsPrinters()
{
    // Both fields stay empty when libcups is absent, which leaves the PDF file as the one printer
    // offered and as the default.
    SystemPrinters printers;
    const CupsLibrary *cups = cupsLibrary();
    if (!cups)
        return printers;
    cups_dest_t *dests = nullptr;
    const int count = cups->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromLocal8Bit(dests[i].name);
        if (dests[i].instance)
            name += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
        printers.names.append(name);
        // The first destination flagged as default wins; later flags are ignored.
        if (dests[i].is_default && printers.defaultName.isEmpty())
            printers.defaultName = name;
    }
    // The names were copied into QStrings above, so the array can go. It needs the same count that
    // cupsGetDests2 returned.
    cups->cupsFreeDests(count, dests);
    return printers;
}

SystemPrinters systemPrinters()
{
    if (g_systemPrinters)
        return g_systemPrinters();
    return cupsPrinters();
}

// Hands a document to a system queue through libcups; false when the queue
// refused it or libcups is missing. The paper is the document's own (a queue
// set to Letter must not shrink an A4 page). A job the queue took part of is
// cancelled: it prints nothing.
bool submitToQueue(const QueueJob &j)
{
    if (g_queueHook)
        return g_queueHook(j);
    const CupsLibrary *cups = cupsLibrary();
    if (!cups)
        return false;
    const QByteArray queue = j.queue.toUtf8(), title = j.title.toUtf8();
    cups_option_t *options = nullptr;
    // cupsAddOption returns the new number of options and may move the array. Its result therefore
    // has to be passed on as the count of the next call, and the last one goes to cupsCreateJob
    // and cupsFreeOptions.
    int n = cups->cupsAddOption("copies", QByteArray::number(qMax(1, j.copies)).constData(), 0, &options);
    n = cups->cupsAddOption("media", j.media.toUtf8().constData(), n, &options);
    const int job = cups->cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), n, options);
    cups->cupsFreeOptions(n, options);
    // CUPS returns 0 when it could not create the job, so there is nothing to cancel yet.
    if (job <= 0)
        return false;
    bool ok = cups->cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(),
                                      CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    constexpr qsizetype kBlock = 64 * 1024;
    // Sends the document in 64 KB blocks and stops at the first one refused. A document of 150000
    // bytes goes out as 65536, 65536 and 18928.
    for (qsizetype at = 0; ok && at < j.document.size(); at += kBlock) {
        const qsizetype len = qMin(kBlock, j.document.size() - at);
        ok = cups->cupsWriteRequestData(CUPS_HTTP_DEFAULT, j.document.constData() + at, size_t(len)) ==
             HTTP_STATUS_CONTINUE;
    }
    // The call stands left of && so that it runs even after a failed block: the open request has
    // to be finished before the cancel below is sent. Success needs both the blocks and the
    // finish.
    ok = cups->cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK && ok;
    if (!ok)
        cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return ok;
}
} // namespace

// Maps four common Windows families to free faces. Case and surrounding blanks are ignored in the
// comparison, so " arial " gives Liberation Sans, but a family that matches none is returned
// exactly as it came, untrimmed.
QString installedFace(const QString &family)
{
    const QString f = family.trimmed();
    if (f.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (f.compare(QStringLiteral("Verdana"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return family;
}

QFont installedFont(const QFont &font)
{
    QFont f(font);
    f.setFamily(installedFace(font.family()));
    // Letter by letter, never a typographic ligature ("ff", "fi"): text
    // copied from a printed PDF reads as it was typed ("Caffè", not "Caﬀè").
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    return f;
}

QString pdfPrinterName() { return QStringLiteral("File PDF"); }

QStringList printerNames()
{
    QStringList names = systemPrinters().names;
    names.append(pdfPrinterName());
    return names;
}

// Falls back to the PDF name, so the result is not empty even on a machine without printers.
QString defaultPrinterName()
{
    const QString name = systemPrinters().defaultName;
    return name.isEmpty() ? pdfPrinterName() : name;
}

QString currentPrinterName()
{
    return g_currentPrinter.isEmpty() ? defaultPrinterName() : g_currentPrinter;
}

// Searches a fresh list that ends with the PDF file, so the PDF file can be made current too. A
// failed search leaves g_currentPrinter untouched.
bool ImpostaStampante(const QString &name)
{
    const QStringList names = printerNames();
    for (const QString &n : names) {
        if (n == name) {
            g_currentPrinter = n;
            return true;
        }
    }
    return false;
}

void setSystemPrintersHook(std::function<SystemPrinters()> hook) { g_systemPrinters = std::move(hook); }
void setQueueHook(std::function<bool(const QueueJob &)> hook) { g_queueHook = std::move(hook); }
void resetCurrentPrinter() { g_currentPrinter.clear(); }
void forgetPrintFailure() { g_lastFileFailure.clear(); }

void setPrintToPdfFile(const QString &path) { g_pdfFile = path; }
QString printToPdfFile() { return g_pdfFile; }

QString printFileFailureText() { return g_lastFileFailure; }

// A file failure outranks the caller's own text, because it names the path and the cause. A
// refused queue records nothing here, so after one the caller's text or the general one is given.
QString printFailureText(const QString &otherwise)
{
    if (!g_lastFileFailure.isEmpty())
        return g_lastFileFailure;
    if (!otherwise.isEmpty())
        return otherwise;
    return QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
                          "Accertarsi che la stampante sia configurata correttamente.");
}

struct PrintJob::Impl {
    // The document is made in memory; only endDoc() puts it anywhere, a PDF
    // file through the one safe replacement (every write checked, synced,
    // then renamed into place), so a disk that fills up part-way leaves the
    // user's path as it was and the failure is told.
    QByteArray document;
    // The buffer, writer and painter each work on the member declared before them. Members are
    // destroyed in reverse order, so keep this order: the painter must go before the writer, and
    // the writer before the buffer and its bytes.
    QBuffer device{&document};
    QPdfWriter writer{&device};
    QPainter painter;
    bool valid = false;
    bool cancelled = false;
    bool started = false;
    bool ended = false;
    bool failed = false;
    bool openWhenDone = false;
    QString pdfPath;      // a PDF target's file
    QString queue;        // a system printer: the document goes to it at the end
    QString title;
    int copies = 1;
    double originX = 0;
    QFont font{QStringLiteral("Times New Roman"), 10};
    // The face the font prints in and its metrics on this device, made once
    // for each font set: a list's every line is measured and drawn in them.
    // The painter takes the face before the first text drawn in it.
    QFont face;
    std::optional<QFontMetricsF> metrics;
    bool painterHasFace = false;
    QColor color{Qt::black};
    bool transparent = true;
    // Dots per inch, kept as a double so that the twips conversions don't round. A job whose
    // constructor returns early keeps this value, so its measurements still work.
    double res = 1200;

    // Begins the painter at the first drawing call, which leaves the caller time to set the
    // orientation before page one exists. Returns whether drawing is possible now: false after a
    // failure, and also once endDoc() or abort() has ended the painter, so late drawing calls are
    // dropped without restarting the document.
    bool ensureStarted()
    {
        if (failed)
            return false;
        if (started)
            return painter.isActive();
        started = true;
        if (!painter.begin(&writer)) {
            failed = true;
            return false;
        }
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(installedFont(font));
        return true;
    }

    // Builds the face and its metrics together on first use after a font change. Until this has
    // run, `face` still holds the previous font, so call it before reading `face`, as paintText()
    // does.
    const QFontMetricsF &fm()
    {
        if (!metrics) {
            face = installedFont(font);
            metrics.emplace(face, &writer);
        }
        return *metrics;
    }
};

QString PrintJob::choosePdfFile(const QString &documentName)
{
    const QString suggested = programFile(
        documentName.isEmpty() ? QStringLiteral("Stampa.pdf") : documentName + QStringLiteral(".pdf"));
    QString path = saveFileName(nullptr, QStringLiteral("Salva la stampa in un file PDF"), suggested,
                                QStringLiteral("Documenti PDF (*.pdf)"));
    // The suffix is added after the dialog closes, so "listino" becomes "listino.pdf" and
    // "listino.txt" becomes "listino.txt.pdf", while "LISTINO.PDF" stays. An empty path must stay
    // empty, since it means the user cancelled.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

PrintJob::PrintJob(const QString &documentName, const QString &printerName, int copies,
                   const QString &pdfFile)
    : d(new Impl)
{
    g_lastFileFailure.clear();
    d->title = documentName;
    d->copies = qMax(1, copies);
    // The buffer must be open before the painter begins, as the writer sends its output there.
    d->device.open(QIODevice::WriteOnly);
    d->writer.setTitle(documentName);
    d->writer.setResolution(1200);
    d->writer.setPageSize(QPageSize(QPageSize::A4));
    d->writer.setPageOrientation(QPageLayout::Portrait);
    // 6.35 mm is a quarter of an inch: 360 twips, or 300 dots at 1200 dots per inch. This margin
    // separates the printable area from the sheet in all the measures below.
    d->writer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    const QString target = printerName.isEmpty() ? currentPrinterName() : printerName;
    // The forced PDF file comes first: it overrides the printer name and the `pdfFile` argument,
    // asks nothing and leaves the viewer closed. An explicit `pdfFile` likewise stays closed
    // unless setOpenWhenDone() is called; a file picked in the dialog is opened.
    if (!g_pdfFile.isEmpty()) {
        d->pdfPath = g_pdfFile;
    } else if (target == pdfPrinterName()) {
        QString path = pdfFile;
        if (path.isEmpty()) {
            path = choosePdfFile(documentName);
            if (path.isEmpty()) {
                d->cancelled = true;
                return;
            }
            d->openWhenDone = true;
        }
        d->pdfPath = path;
    } else {
        // Returning here leaves valid and cancelled both false, which tells the caller that the
        // printer is missing rather than that the user gave up.
        if (!systemPrinters().names.contains(target))
            return;
        // The queue gets the document only when it is complete, and never
        // when it is aborted.
        d->queue = target;
    }
    d->res = d->writer.resolution();
    d->valid = true;
}

PrintJob::~PrintJob()
{
    if (d->painter.isActive())
        d->painter.end();
}

// A queue job has no file to open, so the request is ignored for it.
void PrintJob::setOpenWhenDone(bool open) { d->openWhenDone = open && d->queue.isEmpty(); }

bool PrintJob::isValid() const { return d->valid; }
bool PrintJob::cancelled() const { return d->cancelled; }

void PrintJob::setPortrait(bool portrait)
{
    d->writer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

// There are 1440 twips to the inch. At 1200 dots per inch, 1440 twips give 1200 dots and the
// default line width of 15 twips gives 12.5.
double PrintJob::dev(double twips) const { return twips * d->res / 1440.0; }

// Read from the writer's layout at each call, so it follows setPortrait(). The origin is not
// subtracted here; callers that need the room left do that themselves.
double PrintJob::scaleWidth() const
{
    return d->writer.pageLayout().paintRectPixels(int(d->res)).width() * 1440.0 / d->res;
}

double PrintJob::scaleHeight() const
{
    return d->writer.pageLayout().paintRectPixels(int(d->res)).height() * 1440.0 / d->res;
}

double PrintJob::dotTwips() const { return 1440.0 / d->res; }

void PrintJob::setOriginX(double twips) { d->originX = twips; }
double PrintJob::originX() const { return d->originX; }

// Measured from the origin. For a PDF the edge is the full sheet's width less the left margin, as
// x = 0 starts inside that margin: on an upright A4 page with origin 0, about 11906 - 360 = 11546
// twips, against about 11186 for a queue.
double PrintJob::printableRight() const
{
    if (!d->queue.isEmpty())
        return scaleWidth() - d->originX;
    const QPageLayout page = d->writer.pageLayout();
    const int res = int(d->res);
    return (page.fullRectPixels(res).width() - page.paintRectPixels(res).left()) * 1440.0 / d->res -
           d->originX;
}

// The left and top come out negative, because coordinates start at the printable corner: with
// 300-dot margins and origin 0 both are -300 * 1.2 = -360 twips. An origin moves the left edge
// further, but not the top.
QRectF PrintJob::sheet() const
{
    const QPageLayout page = d->writer.pageLayout();
    const int res = int(d->res);
    const QRect full = page.fullRectPixels(res), paint = page.paintRectPixels(res);
    const double k = 1440.0 / d->res;
    return QRectF((full.left() - paint.left()) * k - d->originX, (full.top() - paint.top()) * k,
                  full.width() * k, full.height() * k);
}

// Setting an equal font keeps the metrics, so callers may set it before each line at little cost.
// A different one drops both the metrics and the painter's face, which must go together or text
// would be measured in one font and drawn in another.
void PrintJob::setFont(const QFont &font)
{
    if (font == d->font)
        return;
    d->font = font;
    d->metrics.reset();
    d->painterHasFace = false;
}

QFont PrintJob::font() const { return d->font; }
void PrintJob::setColor(const QColor &color) { d->color = color; }
QColor PrintJob::color() const { return d->color; }
void PrintJob::setFontTransparent(bool transparent) { d->transparent = transparent; }
bool PrintJob::fontTransparent() const { return d->transparent; }

double PrintJob::textWidth(const QString &text) const { return d->fm().horizontalAdvance(text) * 1440.0 / d->res; }

double PrintJob::textHeight(const QString &) const { return d->fm().height() * 1440.0 / d->res; }

void PrintJob::paintText(double x, double y, const QString &text)
{
    if (!d->valid || !d->ensureStarted())
        return;
    const QFontMetricsF &fm = d->fm();
    // The face is set once for each font change, and again after painter() has been handed out,
    // rather than for each text.
    if (!d->painterHasFace) {
        d->painter.setFont(d->face);
        d->painterHasFace = true;
    }
    const QPointF topLeft(dev(x + d->originX), dev(y));
    // An opaque font first paints a white box as wide as the text and as high as the line,
    // covering what was drawn beneath.
    if (!d->transparent)
        d->painter.fillRect(QRectF(topLeft, QSizeF(fm.horizontalAdvance(text), fm.height())), Qt::white);
    d->painter.setPen(d->color);
    // drawText takes the baseline, while y is the text's top, so the ascent is added.
    d->painter.drawText(topLeft + QPointF(0, fm.ascent()), text);
}

void PrintJob::printLine(const QString &text) { printLine(lineLayout(text)); }

void PrintJob::printLine(const QString &text, double width) { printLine(lineLayout(text, width)); }

// The room is what remains to the right of the current position: the printable width less the
// origin and currentX. Lay out again if either changes before printing.
Surface::TextLayout PrintJob::lineLayout(const QString &text)
{
    return lineLayout(text, scaleWidth() - d->originX - currentX);
}

Surface::TextLayout PrintJob::lineLayout(const QString &text, double width)
{
    // An empty text gives a set without lines, which setHeight() and printLine() both count as one
    // blank line.
    if (text.isEmpty())
        return {};
    return layOut(text, width);
}

double PrintJob::setHeight(const TextLayout &set) const
{
    return double(std::max<size_t>(1, set.lines.size())) * textHeight();
}

// Draws the lines below one another at the same currentX, which goes back to 0 only after the last
// one. Three lines move currentY down by three text heights, and an empty set by one. It does not
// check the page's end; call needRoom() first.
void PrintJob::printLine(const TextLayout &set)
{
    // A blank line draws nothing, but it still has to start the document as drawn text would.
    if (set.lines.empty() && d->valid)
        d->ensureStarted();
    const double h = textHeight();
    for (const TextLine &line : set.lines) {
        drawLaidOut(currentX, currentY, line);
        currentY += h;
    }
    if (set.lines.empty())
        currentY += h;
    currentX = 0;
}

// Advances by what drawText() returns and leaves currentY alone, so several calls build up one
// line.
void PrintJob::printInline(const QString &text)
{
    currentX += drawText(currentX, currentY, text);
}

// The origin shifts x alone, here and in the other drawing methods. The pen is set at each call,
// so nothing depends on the pen left by an earlier one.
void PrintJob::drawLine(double x1, double y1, double x2, double y2, const QColor &color,
                        double widthTwips)
{
    if (!d->valid || !d->ensureStarted())
        return;
    QPen pen(color);
    pen.setWidthF(dev(widthTwips));
    d->painter.setPen(pen);
    d->painter.drawLine(QPointF(dev(x1 + d->originX), dev(y1)),
                        QPointF(dev(x2 + d->originX), dev(y2)));
}

void PrintJob::drawBox(const QRectF &r, const QColor &color, double widthTwips)
{
    if (!d->valid || !d->ensureStarted())
        return;
    QPen pen(color);
    pen.setWidthF(dev(widthTwips));
    d->painter.setPen(pen);
    // Clears a brush that code drawing through painter() may have left, which would fill the box.
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawRect(QRectF(dev(r.x() + d->originX), dev(r.y()), dev(r.width()),
                               dev(r.height())));
}

void PrintJob::fillBox(const QRectF &r, const QColor &color)
{
    if (!d->valid || !d->ensureStarted())
        return;
    d->painter.fillRect(QRectF(dev(r.x() + d->originX), dev(r.y()), dev(r.width()),
                               dev(r.height())),
                        color);
}

void PrintJob::drawImage(const QRectF &r, const QImage &image)
{
    if (!d->valid || !d->ensureStarted() || image.isNull())
        return;
    d->painter.drawImage(QRectF(dev(r.x() + d->originX), dev(r.y()), dev(r.width()),
                                dev(r.height())),
                         image);
}

// When this is the first call of a job, page one is started and left blank. If the writer refuses
// the page, the job is marked failed: later drawing is dropped and endDoc() delivers nothing.
void PrintJob::newPage()
{
    if (!d->valid || !d->ensureStarted())
        return;
    if (!d->writer.newPage())
        d->failed = true;
    currentX = 0;
    currentY = 0;
}

// A block that ends exactly on the limit stays. With a printable height of 16000, a bottom of 500
// and a block of 240, it fits up to currentY 15260. A block taller than a page gets one new page
// and then runs past its end, so split such blocks first.
bool PrintJob::needRoom(double height, double top, double bottom)
{
    if (currentY + height <= scaleHeight() - bottom)
        return false;
    newPage();
    currentY = top;
    return true;
}

bool PrintJob::failed() const { return !d->valid || d->failed; }

// Works once: a second call returns false and sends nothing. A job that failed while drawing stops
// at ensureStarted(), so a partial document is not delivered. A job on which nothing was drawn is
// started here and gives a blank page.
bool PrintJob::endDoc()
{
    if (!d->valid || d->ended)
        return false;
    if (!d->ensureStarted())
        return false;
    d->ended = true;
    // end() writes the closing part of the PDF into the buffer, so `document` is complete only
    // after it.
    bool ok = d->painter.end() && !d->document.isEmpty();
    if (!d->queue.isEmpty()) {
        ok = ok && submitToQueue({d->queue, d->title, d->copies, d->writer.pageLayout().pageSize().key(),
                                  d->document});
    } else if (ok) {
        ok = static_cast<bool>(storage::replaceFile(d->pdfPath, d->document));
        if (!ok)
            g_lastFileFailure = failures::printNotSaved(QDir::toNativeSeparators(d->pdfPath),
                                                        writeFailureCause(d->pdfPath, d->document.size()));
    }
    if (ok && d->openWhenDone)
        openDocument(d->pdfPath);
    if (!ok)
        d->failed = true;
    return ok;
}

// Does nothing after endDoc() has run to its end, so a delivered job is not turned into a failed
// one.
void PrintJob::abort()
{
    if (d->ended)
        return;
    d->ended = true;
    d->failed = true;
    // Nothing of the document has left memory: no file, no queue.
    if (d->painter.isActive())
        d->painter.end();
}

// Gives direct access to the painter in device dots, without the origin or the twips conversion.
// On an invalid or failed job the painter returned is not active. The pointer belongs to the job.
QPainter *PrintJob::painter()
{
    if (d->valid)
        d->ensureStarted();
    // Whoever draws on it may set its font.
    d->painterHasFace = false;
    return &d->painter;
}

QPaintDevice *PrintJob::device() { return &d->writer; }

} // namespace platform
