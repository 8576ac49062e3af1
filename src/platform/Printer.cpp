#include "platform/Printer.h"

#include "platform/Dialogs.h"
#include "platform/core/ProgramFolder.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {
QString g_pdfFile;
}

QString pdfPrinterName() { return QStringLiteral("File PDF"); }

QStringList printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(pdfPrinterName());
    return names;
}

QString defaultPrinterName()
{
    QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfPrinterName() : name;
}

void setPrintToPdfFile(const QString &path) { g_pdfFile = path; }
QString printToPdfFile() { return g_pdfFile; }

struct PrintJob::Impl {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool valid = false;
    bool cancelled = false;
    bool started = false;
    bool ended = false;
    bool openWhenDone = false;
    QString pdfPath;
    QString error;
    double originX = 0;
    double originY = 0;
    QFont font{QStringLiteral("Times New Roman"), 10};
    QColor color{Qt::black};
    double res = 1200;

    bool ensureStarted()
    {
        if (started)
            return painter.isActive();
        started = true;
        if (!painter.begin(&printer)) {
            error = QStringLiteral("Impossibile avviare la stampa.");
            valid = false;
            return false;
        }
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        return true;
    }
};

PrintJob::PrintJob(const QString &documentName, const QString &printerName, int copies)
    : d(new Impl)
{
    d->printer.setDocName(documentName);
    d->printer.setPageSize(QPageSize(QPageSize::A4));
    d->printer.setFullPage(false);
    d->printer.setCopyCount(qMax(1, copies));
    QString target = printerName.isEmpty() ? defaultPrinterName() : printerName;
    if (!g_pdfFile.isEmpty()) {
        d->printer.setOutputFormat(QPrinter::PdfFormat);
        d->printer.setOutputFileName(g_pdfFile);
        d->pdfPath = g_pdfFile;
    } else if (target == pdfPrinterName()) {
        QString suggested = programFile(documentName.isEmpty() ? QStringLiteral("Stampa.pdf")
                                                               : documentName + QStringLiteral(".pdf"));
        QString path = saveFileName(nullptr, QStringLiteral("Salva la stampa in un file PDF"),
                                    suggested, QStringLiteral("Documenti PDF (*.pdf)"));
        if (path.isEmpty()) {
            d->error = QStringLiteral("Stampa annullata.");
            d->cancelled = true;
            return;
        }
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        d->printer.setOutputFormat(QPrinter::PdfFormat);
        d->printer.setOutputFileName(path);
        d->pdfPath = path;
        d->openWhenDone = true;
    } else {
        d->printer.setPrinterName(target);
        if (!QPrinterInfo::availablePrinterNames().contains(target) || !d->printer.isValid()) {
            d->error = QStringLiteral("La stampante non è disponibile.");
            return;
        }
    }
    d->res = d->printer.resolution();
    d->valid = true;
}

PrintJob::~PrintJob()
{
    if (d->painter.isActive())
        d->painter.end();
}

bool PrintJob::isValid() const { return d->valid; }
bool PrintJob::cancelled() const { return d->cancelled; }
QString PrintJob::errorText() const { return d->error; }

void PrintJob::setPortrait(bool portrait)
{
    if (!d->started)
        d->printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

double PrintJob::dev(double twips) const { return twips * d->res / 1440.0; }

double PrintJob::scaleWidth() const
{
    return d->printer.pageRect(QPrinter::DevicePixel).width() * 1440.0 / d->res;
}

double PrintJob::scaleHeight() const
{
    return d->printer.pageRect(QPrinter::DevicePixel).height() * 1440.0 / d->res;
}

void PrintJob::setOriginX(double twips) { d->originX = twips; }
double PrintJob::originX() const { return d->originX; }
void PrintJob::setOriginY(double twips) { d->originY = twips; }

void PrintJob::setFont(const QFont &font)
{
    d->font = font;
    if (d->painter.isActive())
        d->painter.setFont(font);
}

QFont PrintJob::font() const { return d->font; }
void PrintJob::setColor(const QColor &color) { d->color = color; }
QColor PrintJob::color() const { return d->color; }

double PrintJob::textWidth(const QString &text) const
{
    QFontMetricsF fm(d->font, &d->printer);
    return fm.horizontalAdvance(text) * 1440.0 / d->res;
}

double PrintJob::textHeight(const QString &) const
{
    QFontMetricsF fm(d->font, &d->printer);
    return fm.height() * 1440.0 / d->res;
}

void PrintJob::drawText(double x, double y, const QString &text)
{
    if (!d->valid || !d->ensureStarted())
        return;
    d->painter.setFont(d->font);
    d->painter.setPen(d->color);
    QFontMetricsF fm(d->font, &d->printer);
    d->painter.drawText(QPointF(dev(x + d->originX), dev(y + d->originY) + fm.ascent()), text);
}

void PrintJob::printLine(const QString &text)
{
    if (!text.isEmpty())
        drawText(currentX, currentY, text);
    else if (d->valid)
        d->ensureStarted();
    currentY += textHeight(text);
    currentX = 0;
}

void PrintJob::printInline(const QString &text)
{
    drawText(currentX, currentY, text);
    currentX += textWidth(text);
}

void PrintJob::drawLine(double x1, double y1, double x2, double y2, const QColor &color,
                        double widthTwips)
{
    if (!d->valid || !d->ensureStarted())
        return;
    QPen pen(color);
    pen.setWidthF(dev(widthTwips));
    d->painter.setPen(pen);
    d->painter.drawLine(QPointF(dev(x1 + d->originX), dev(y1 + d->originY)),
                        QPointF(dev(x2 + d->originX), dev(y2 + d->originY)));
}

void PrintJob::drawBox(const QRectF &r, const QColor &color, double widthTwips)
{
    if (!d->valid || !d->ensureStarted())
        return;
    QPen pen(color);
    pen.setWidthF(dev(widthTwips));
    d->painter.setPen(pen);
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawRect(QRectF(dev(r.x() + d->originX), dev(r.y() + d->originY), dev(r.width()),
                               dev(r.height())));
}

void PrintJob::fillBox(const QRectF &r, const QColor &color)
{
    if (!d->valid || !d->ensureStarted())
        return;
    d->painter.fillRect(QRectF(dev(r.x() + d->originX), dev(r.y() + d->originY), dev(r.width()),
                               dev(r.height())),
                        color);
}

void PrintJob::drawImage(const QRectF &r, const QImage &image)
{
    if (!d->valid || !d->ensureStarted() || image.isNull())
        return;
    d->painter.drawImage(QRectF(dev(r.x() + d->originX), dev(r.y() + d->originY), dev(r.width()),
                                dev(r.height())),
                         image);
}

void PrintJob::newPage()
{
    if (!d->valid || !d->ensureStarted())
        return;
    d->printer.newPage();
    currentX = 0;
    currentY = 0;
}

bool PrintJob::endDoc()
{
    if (!d->valid || d->ended)
        return false;
    if (!d->ensureStarted())
        return false;
    d->ended = true;
    bool ok = d->painter.end();
    if (ok && !d->pdfPath.isEmpty())
        ok = QFileInfo(d->pdfPath).size() > 0;
    if (ok && d->openWhenDone)
        openDocument(d->pdfPath);
    return ok;
}

QPainter *PrintJob::painter()
{
    if (d->valid)
        d->ensureStarted();
    return &d->painter;
}

QPrinter *PrintJob::printer() { return &d->printer; }

} // namespace platform
