#pragma once
// The article list windows: the full inventory `frmInventa`, the inventory of
// one type `frmParziale`, the full price list `frmListinoCompleto` and the
// price list of one type `frmListinoParziale`, one design told apart by a
// small table (ModelloElenco): five side-by-side column lists over one model,
// the count label, rows dropped from the view (never from the file), the row
// tooltip, the inventory's total value and the printout. Each opening reads
// the article file afresh; the menus open them through apriElenco
// (ElenchiArticoli.h), modal over themselves.
#include "articles/ElenchiArticoli.h"
#include "articles/StampaElenco.h"
#include "articles/core/ElencoArticoli.h"
#include "platform/ScalableWindow.h"

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QListView;
class QPushButton;
namespace platform {
class PictureButton;
class SyncedLists;
} // namespace platform

namespace articles {

// What sets one list window apart from the others.
struct ModelloElenco {
    QString nome;          // the window's name ("frmInventa")
    QString didascalia;    // its caption
    Elenco elenco;         // the help topic; the inventory also has the total value
    bool perTipo = false;  // lists one type and names it in the caption
    std::array<QString, kColonneElenco> teste; // column heads
    CampiElenco campi;
    std::array<int, kColonneElenco> colonneStampa;
    QString testoStampa;     // the print button's caption
    QString titoloStampa;    // the printout's title
    QString titoloConferma;  // the print confirmation's title
    QString titoloVuota;     // the empty list's refusal title
    QString parolaBanner;    // "completo" or "parziale"
    double pannelloTop, pannelloAltezza, pulsantiTop, trovatiTop;
};

const ModelloElenco &modelloElenco(Elenco elenco, bool perTipo);

class FinestraElenco : public platform::ScalableDialog {
    Q_OBJECT
public:
    // `tipologia`: none for the full list, else the type of the list (the
    // menu's selection, possibly empty).
    FinestraElenco(Elenco elenco, const std::optional<QString> &tipologia, QWidget *parent = nullptr);

    const ModelloElenco &modello() const { return m_modello; }

    QLabel *cmdLogo = nullptr;
    std::array<QLabel *, kColonneElenco> teste{}; // lblCodArt ... lblValore
    platform::SyncedLists *liste = nullptr;        // lstCodArt ... lstValore
    QFrame *fraElimina = nullptr, *fraStampa = nullptr, *fraTotale = nullptr, *fraConta = nullptr;
    QPushButton *cmdElimina = nullptr, *cmdStampa = nullptr;
    QPushButton *cmdTotale = nullptr; // the inventories only
    QLabel *lblTotVal = nullptr;      // the inventories only
    QLabel *lblTrovati = nullptr;
    platform::PictureButton *cmdGuida = nullptr, *cmdChiudi = nullptr;

    QListView *lista(int colonna) const;
    // The texts the printout would print now.
    StampaElenco stampa() const;
    // The row tooltip of list `colonna` at a point of its viewport: " text "
    // over a row of the code and description lists, empty elsewhere.
    QString suggerimento(int colonna, const QPoint &punto) const;

public slots:
    // The click handling of one list: the total (inventories), the removal
    // button enabled. The lists share their selection and scroll position.
    void lista_Click(int colonna);
    void cmdElimina_Click();
    void cmdTotale_Click();
    void cmdStampa_Click();
    void cmdGuida_Click();
    void cmdChiudi_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void costruisci();
    void costruisciPulsanti(QWidget *p);
    // Fits the window, then shows the rows `lettura` gives.
    void Form_Load(const std::optional<QString> &tipologia, LetturaRighe &lettura);
    void rigaCambiata();
    const ModelloElenco &m_modello;
    // True while a synchronisation runs: a total's message shown inside it
    // must not let the lists start another.
    bool m_sincronizzazione = false;
    bool m_avvisato = false; // a total's message was shown
};

} // namespace articles
