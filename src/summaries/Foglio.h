#pragma once
// The page the summaries' printouts draw on, in twips from the top-left
// corner of the printable area: a print job on paper, a recorder in tests.
// The printouts draw through these few calls only.
#include <QFont>
#include <QRectF>
#include <QString>

namespace platform {
class PrintJob;
}

namespace summaries {

class Foglio {
public:
    virtual ~Foglio() = default;
    virtual double larghezza() const = 0; // printable width
    virtual double altezza() const = 0;   // printable height
    virtual void impostaFont(const QFont &font) = 0;
    virtual QFont font() const = 0;
    // Width of a text in the current font, with the device's metrics.
    virtual double larghezzaTesto(const QString &testo) const = 0;
    // Height of a line of text in the current font.
    virtual double altezzaRiga() const = 0;
    // Text with the top-left corner of its line at x, y.
    virtual void testo(double x, double y, const QString &testo) = 0;
    // The black outline of a rectangle.
    virtual void riquadro(const QRectF &r) = 0;
    virtual void nuovaPagina() = 0;
    // True once the device has failed: nothing more reaches the paper.
    virtual bool fallito() const = 0;
};

// The average character width of the current font: the widths of the small
// letters and the blank weighted by their frequency in text, as fonts state
// their average width, measured with the page's own metrics.
double larghezzaMedia(const Foglio &f);

// A print job seen as a page.
class FoglioStampa : public Foglio {
public:
    explicit FoglioStampa(platform::PrintJob &job) : m_job(job) {}
    double larghezza() const override;
    double altezza() const override;
    void impostaFont(const QFont &font) override;
    QFont font() const override;
    double larghezzaTesto(const QString &testo) const override;
    double altezzaRiga() const override;
    void testo(double x, double y, const QString &testo) override;
    void riquadro(const QRectF &r) override;
    void nuovaPagina() override;
    bool fallito() const override;

private:
    platform::PrintJob &m_job;
};

} // namespace summaries
