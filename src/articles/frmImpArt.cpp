// The article import window: its place among the search windows, its stock
// frame and options, and the editor's twenty line buttons that open it.
#include "articles/frmImpArt.h"

#include "articles/RicercaArticoli.h"
#include "articles/core/RecordArticolo.h"
#include "invoices/AzioniEditor.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "shared/Aspetto.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace articles {

using platform::place;

// Hints are matched to criteria by position, so both lists must keep the same order, and
// criteriArticoli() may return four entries at most: a fifth would read past the end of the array.
// The other properties of each criterion stay as the article search sets them.
QList<shared::CriterioRicerca> criteriImportazione()
{
    static const char *const suggerimenti[] = {
        "Inserire le prime lettere del codice articolo:",
        "Inserire le prime lettere del codice a barre:",
        "Inserire le prime lettere della tipologia:",
        "Inserire le prime lettere del fornitore:",
    };
    QList<shared::CriterioRicerca> c = criteriArticoli();
    for (int i = 0; i < c.size(); ++i)
        c[i].suggerimento = QString::fromUtf8(suggerimenti[i]);
    return c;
}

// Starts from the article search's parameters, built on the import's criteria, and replaces only
// the window name, the title and the help. A change to the article search's other parameters
// therefore reaches this window too.
shared::ParametriRicerca parametriImportaArticolo()
{
    shared::ParametriRicerca p = parametriArticoli(criteriImportazione());
    p.nomeFinestra = QStringLiteral("frmImpArt");
    p.titolo = QStringLiteral("Importa dati articolo");
    p.titoloGuida = QStringLiteral("Importazione articoli dal magazzino con aggiornamento giacenza");
    p.guida = {
        QStringLiteral("L'applicativo per l'emissione delle fatture consente di importare prodotti "
                       "o servizi presenti in magazzino utilizzando quattro diversi criteri di "
                       "ricerca (codice articolo, codice a barre, tipologia, fornitore)."),
        QStringLiteral("L'importazione automatica rende più veloce la compilazione della fattura e "
                       "permette di aggiornare la giacenza del prodotto in magazzino selezionando "
                       "la relativa opzione prima di richiamare i dati."),
        QStringLiteral("Il valore inserito dall'utente nella casella Quantità del documento appare "
                       "in automatico nella finestra per l'importazione degli articoli all'interno "
                       "del campo Quantità da decurtare. Tale valore può comunque essere "
                       "modificato manualmente prima di importare i dati."),
        QStringLiteral("La finestra per l'importazione degli articoli funziona in maniera quasi "
                       "identica alle schermate per la ricerca dei record."),
        QStringLiteral("Dopo aver selezionato un criterio di ricerca, verrà visualizzata la lista "
                       "degli articoli ordinati alfabeticamente che soddisfano il criterio stesso."),
        QStringLiteral("Una volta ottenuto l'elenco desiderato, è possibile velocizzare la "
                       "selezione di una voce nella lista digitando le sue prime lettere "
                       "nell'apposita casella. A questo punto, si faccia attenzione al valore "
                       "riportato nella casella per la quantità da decurtare e si selezioni una "
                       "delle due opzioni: Aggiorna giacenza o Non aggiornare giacenza. Infine, "
                       "basta premere il pulsante Importa dati articolo per visualizzare i dati "
                       "nella schermata della fattura."),
        QStringLiteral("Importante: il riquadro della lista presente nelle diverse schermate per "
                       "l'importazione dei dati potrebbe non essere abbastanza largo "
                       "orizzontalmente da visualizzare i dati più lunghi. Per leggere tali dati "
                       "per intero è sufficiente fermare per qualche secondo il puntatore del "
                       "mouse sulla voce che interessa."),
    };
    return p;
}

// The base class has already made the search controls when this body runs. costruisciSituazione()
// must come before the last two steps, which work on the widgets it creates; until then those
// pointers are null.
frmImpArt::frmImpArt(frmFattura *editor, QWidget *parent)
    : shared::FinestraRicerca(parametriImportaArticolo(), parent),
      m_editor(editor)
{
    impagina();
    costruisciSituazione();
    ordinaTabulazione();
    svuotaSituazione();
}

// The design's search window, widened to make room for the stock frame.
void frmImpArt::impagina()
{
    setFixedSize(platform::px(7740), platform::px(6645));
    // Both panels take the same rectangle, so one lies exactly over the other.
    place(picOpzioni, 180, 180, 7395, 5775);
    place(picLista, 180, 180, 7395, 5775);
    place(lblInfo, 780, 90, 6495, 720);
    // The position goes both to the widget and to the button's own design place; moving one of
    // these buttons means changing both with the same numbers.
    auto sposta = [](platform::PictureButton *b, double left, double top) {
        place(b, left, top);
        b->setDesignPlace(left, top);
    };
    // One row for each criterion: frames 1035 high at steps of 1170 leave gaps of 135, and the
    // fourth starts at 4470 and ends at 5505, inside the panel's 5775. `caselle` and `pulsanti`
    // are indexed by the count of `cornici`, so the three lists must be equally long.
    for (int i = 0; i < cornici.size(); ++i) {
        place(cornici[i], 120, 960 + i * 1170, 7155, 1035);
        place(caselle[i], 690, 420, 5715, 375);
        sposta(pulsanti[i], 6525, 345);
    }
    const QColor grigio(0xE0, 0xE0, 0xE0);
    place(imgLogo, 1627, 60, 4140, 705);
    place(lblCriterio, 120, 840, 7155, 375);
    platform::setBackground(lblCriterio, grigio);
    place(lblCerca, 120, 1290, 7155, 240);
    lblCerca->setText(QStringLiteral("Inserire le prime lettere dell'articolo nel riquadro "
                                     "sottostante."));
    place(txtCerca, 120, 1545, 7155, 360);
    // The list ends at 3780, just above the two frames that costruisciSituazione() puts at 3870.
    // Making it taller means moving those as well.
    place(lstTrovati, 120, 1980, 7155, 1800);
    // The palette is copied, changed in one colour and set back, so the list keeps its other
    // colours.
    QPalette p = lstTrovati->palette();
    p.setColor(QPalette::Base, grigio);
    lstTrovati->setPalette(p);
    lblFaiClic->hide();
    sposta(cmdIndietro, 120, 5160);
    sposta(cmdStampa, 6795, 5160);
    sposta(cmdGuida, 180, 6045);
    sposta(cmdChiudi, 7080, 6045);
    place(lblTrovati, 900, 6150, 5940, 285);
}

// Adds what the plain search window lacks: the stock frame, the two options, the import button and
// some hidden labels. Apart from lblMemory they are placed inside picLista, directly or through a
// frame, so they show and hide with that panel.
void frmImpArt::costruisciSituazione()
{
    using platform::Twips;
    const QFont testo = platform::verdana(8.25), grassetto = platform::verdana(9.75, true);
    const QColor blu(0, 0, 128);

    fraSituazione = platform::makeFrame(picLista, QStringLiteral("fraSituazione"),
                                        QStringLiteral(" Situazione magazzino "),
                                        Twips{120, 3870, 4335, 1065});
    fraSituazione->setFont(platform::verdana(8.25, true));
    lblAttuale = platform::makeLabel(fraSituazione, QStringLiteral("lblAttuale"),
                                     QStringLiteral("Giacenza in magazzino:"),
                                     Twips{150, 345, 2100, 285}, testo);
    lblGiacenza = platform::makeLabel(fraSituazione, QStringLiteral("lblGiacenza"), QString(),
                                      Twips{2310, 285, 1875, 345}, grassetto);
    lblGiacenza->setFrameShape(QFrame::Box);
    lblGiacenza->setAlignment(Qt::AlignCenter);
    lblGiacenza->setAccessibleName(QStringLiteral("Giacenza in magazzino"));
    lblQuanto = platform::makeLabel(fraSituazione, QStringLiteral("lblQuanto"),
                                    QStringLiteral("Quantità da decurtare:"),
                                    Twips{150, 705, 2100, 285}, testo);
    txtDecurta = platform::makeLineEdit(fraSituazione, QStringLiteral("txtDecurta"), 20,
                                        Twips{2310, 645, 1875, 345}, QString(), grassetto);
    txtDecurta->setAlignment(Qt::AlignCenter);
    platform::setBuddy(lblQuanto, txtDecurta);
    // Sends the box's events through this window's eventFilter() before the box sees them.
    txtDecurta->installEventFilter(this);
    for (QLabel *l : {lblAttuale, lblQuanto})
        platform::setForeground(l, blu);

    // The two frames fill the list's width: 120 + 4335 leaves a gap of 120 before 4575, and 4575 +
    // 2700 ends at 7275, the same right edge as 120 + 7155.
    fraOpzioni = platform::makeFrame(picLista, QStringLiteral("fraOpzioni"),
                                     QStringLiteral(" Opzioni "), Twips{4575, 3870, 2700, 1065});
    fraOpzioni->setFont(platform::verdana(8.25, true));
    optSi = platform::makeOptionButton(fraOpzioni, QStringLiteral("optSi"), QStringLiteral(" Aggiorna giacenza "),
                                       Twips{180, 300, 2430, 300}, testo);
    optNo = platform::makeOptionButton(fraOpzioni, QStringLiteral("optNo"),
                                       QStringLiteral(" Non aggiornare giacenza "), Twips{180, 645, 2430, 300},
                                       testo);
    // Radio buttons with the same parent exclude each other, so this also leaves optSi off. The
    // stock is thus left alone unless the user asks for the update.
    optNo->setChecked(true);

    cmdImporta = platform::makeButton(picLista, QStringLiteral("cmdImporta"),
                                      QStringLiteral("Importa dati articolo"),
                                      Twips{2445, 5190, 2505, 420}, testo);
    connect(cmdImporta, &QPushButton::clicked, this, &frmImpArt::cmdImporta_Click);
    // The import button ends at 2445 + 2505 = 4950, so the hand stands 60 to its right. It starts
    // hidden.
    imgMano = platform::makePictureLabel(picLista, QStringLiteral("imgMano"), QStringLiteral("mano"), 28,
                                         Twips{5010, 5160, 480, 480});
    imgMano->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // the hand stands at its box's left
    imgMano->hide();

    lblMemory = platform::makeLabel(this, QStringLiteral("lblMemory"), QString(), {});
    // A child made before its window is shown would appear along with it, so each of these labels
    // is hidden explicitly. They carry text for the code and not for the user.
    lblMemory->hide();
    // The pairs hold the addresses of the member pointers, so that `*l` assigns the members
    // themselves and not a copy made for the loop.
    for (auto [l, nome] : {std::pair{&lblRecord, "lblRecord"}, std::pair{&lblValore, "lblValore"},
                           std::pair{&lblCosto, "lblCosto"}}) {
        *l = platform::makeLabel(picLista, QString::fromLatin1(nome), QString(), {});
        (*l)->hide();
    }
}

// Chains the widgets in one list, linking each to the one before it, hence the start at 1.
// `caselle` and `pulsanti` must be equally long. optNo comes before optSi, so Tab meets the option
// checked by default first.
void frmImpArt::ordinaTabulazione()
{
    QList<QWidget *> ordine;
    for (int i = 0; i < caselle.size(); ++i)
        ordine << caselle[i] << pulsanti[i];
    ordine << txtCerca << cmdChiudi << cmdGuida << lstTrovati << cmdStampa << cmdIndietro << optNo
           << optSi << txtDecurta << cmdImporta;
    for (qsizetype k = 1; k < ordine.size(); ++k)
        QWidget::setTabOrder(ordine[k - 1], ordine[k]);
}

void frmImpArt::impostaRiga(int riga)
{
    // With twenty lines, 20 is kept while 0, -3 and 21 all become 0, meaning no line. The word
    // below is asked for with the checked m_riga and not with the raw argument.
    m_riga = riga >= 1 && riga <= frmFattura::kLines ? riga : 0;
    lblMemory->setText(frmFattura::parolaDellaRiga(m_riga));
}

// The editor is both the invoice to fill and the parent window, so it must not be null and must
// outlive the call. The line and quantity are set before the modal loop starts, and the window is
// destroyed on return.
void apriImportaArticolo(frmFattura *editor, int riga)
{
    frmImpArt w(editor, editor);
    w.impostaRiga(riga);
    // The range is checked again because `riga` is used here as an index into txtQuanto, whose
    // lines count from 1. Out of range, the quantity box is left as the constructor made it.
    if (riga >= 1 && riga <= frmFattura::kLines)
        w.txtDecurta->setText(platform::controlText(editor->txtQuanto[riga]));
    platform::execModal(&w);
}

namespace {
// Built during static initialisation, this object ties the import action to the function without
// any explicit call. The lambda captures nothing and gets the editor by reference, so the pointer
// it passes on is not null.
const invoices::RegistraAzione importa(invoices::Azione::ImportaArticolo,
                                       [](frmFattura &editor, int riga) {
                                           apriImportaArticolo(&editor, riga);
                                       });
} // namespace

} // namespace articles
