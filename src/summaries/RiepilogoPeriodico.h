#pragma once
// The period summary window: the year panel's archive choice, the table of
// the 20 value labels (taxable amount, VAT and row total per rate, net, VAT
// and gross totals, withholding, paid), the hidden path and invoice count, the
// print, help and close buttons. The annual, VAT-quarter and monthly windows
// are built on it; each adds its top panel and decides when the totals run.
//
// Every window is modeless, deleted when it closes, and shows the summaries
// menu again from its closing, whatever closed it.
#include "platform/Controls.h"
#include "platform/FixedDialog.h"
#include "summaries/core/TotaliPeriodo.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace summaries {

// The title bar of the summary windows: title and close box, fixed size.
inline constexpr Qt::WindowFlags kTitoloRiepilogo =
    platform::kTitleAndCloseFlags | Qt::MSWindowsFixedSizeDialogHint;

class RiepilogoPeriodico : public QWidget {
    Q_OBJECT
public:
    QWidget *picContainer = nullptr;
    QWidget *picRiepilogo = nullptr;
    QGroupBox *fraAliquote = nullptr;
    QGroupBox *fraTotali = nullptr;
    QWidget *picRA = nullptr;
    QLabel *imgCalender = nullptr;
    QLabel *lblAnno = nullptr;
    QLabel *lblFile = nullptr;   // hidden: the chosen archive's path
    QLabel *lblEmesse = nullptr; // hidden: the invoices of the summary on screen
    QPushButton *cmdSeleziona = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdGuida = nullptr;
    QPushButton *cmdChiudi = nullptr;

    // The value label `e` (its object name is nomeEtichetta(e)).
    QLabel *etichetta(Etichetta e) const { return m_etichette[e]; }

    void cmdGuida_Click();
    void cmdChiudi_Click();

    // Shows a computed summary: every value label and lblEmesse; printing
    // enabled only for a complete summary; an unreadable amount warns once
    // afterwards. An archive that could not be read is reported and changes
    // nothing: false.
    bool mostraRiepilogo(const Riepilogo &r);
    // The summary shown, as computed: what its printout prints.
    const Riepilogo &riepilogoMostrato() const { return m_riepilogo; }

protected:
    // Places of the parts that differ between the annual window and the two
    // period windows, in twips.
    struct Disposizione {
        double contenitoreAltezza;
        double riepilogoTop, riepilogoAltezza;
        double aliquoteTop, totaliTop, raTop;
        double guidaLeft, guidaTop, guidaLato;
        double chiudiLeft;
        double emesseLeft, emesseTop, emesseLato;
    };
    static const Disposizione kAnnuale;
    static const Disposizione kPeriodo;

    RiepilogoPeriodico(const QString &nome, const QString &titolo, const Disposizione &d);

    // The top panel of the two period windows: the year frame (calendar,
    // lblAnno, cmdSeleziona) and the period frame, captioned.
    void costruisciCornici(QGroupBox *&fraAnno, QGroupBox *&fraPeriodo, const QString &titoloPeriodo);
    // Tab reads the top panel first: the period frame's controls, given in
    // their reading order, follow cmdSeleziona, before the buttons at the bottom.
    void ordinaPeriodo(const QList<QWidget *> &controlli);
    // Gives a control inside a coloured frame the program's usual text
    // colours again, greyed while it is disabled.
    static void coloriNormali(QWidget *w);
    // Makes `percorso` the chosen archive, shown in lblAnno and lblFile.
    void impostaAnno(const QString &percorso);
    // The archive choice of the period windows: asks for the archive and sets
    // it; false (nothing changed) when cancelled or refused.
    bool scegliAnno();
    // The summary of `periodo` on the chosen archive, shown.
    bool aggiornaRiepilogo(const Periodo &periodo);
    // Empties the 20 value labels and disables printing.
    void svuotaTabella();

    void closeEvent(QCloseEvent *e) override;

private:
    void costruisciTabella(const Disposizione &d);
    std::array<QLabel *, NumEtichette> m_etichette{};
    Riepilogo m_riepilogo; // the summary shown
    QString m_archivio;    // the chosen archive's path
};

// A line of the design from (x1, y1) to (x2, y2), in twips.
void linea(QWidget *parent, double x1, double y1, double x2, double y2, const QColor &colore);
// A graphical button of the summaries: silver, hand pointer.
QPushButton *pulsante(QWidget *parent, const char *nome, const QString &testo, platform::Twips at,
                      const std::optional<QFont> &font = std::nullopt);
// A graphical button that shows the registry's picture of that meaning,
// silver, with its tooltip (" Guida ") as accessible name, trimmed.
QPushButton *pulsanteConFaccia(QWidget *parent, const char *nome, const QString &suggerimento,
                               const QString &figura, platform::Twips at);

// Shows a window centred on the screen, modeless.
void mostraCentrata(QWidget *w);

} // namespace summaries
