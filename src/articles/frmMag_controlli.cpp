// The article card's controls, panel by panel, at their design places in
// twips on the content panel picContainer; their Tab order and their buttons'
// handlers.
#include "articles/frmMag.h"

#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureAboveCaption.h"
#include "platform/Pictures.h"
#include "shared/Aspetto.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace articles {

using shared::pannelloScheda;
using Casella = shared::CasellaScheda;
using Pulsante = shared::PulsanteScheda;
using shared::pulsanteScheda;
using shared::pulsantiScheda;

namespace {

// Bound by reference, not copied: a copy made during static initialisation could be taken before
// the shared colour, defined elsewhere, has been constructed.
const QColor &kGrigio = shared::kGrigioScheda;
const QColor &kGrigioChiaro = shared::kGrigioChiaroScheda;
// The computed boxes take any length.
constexpr int kSenzaLimite = 32767;


// The picture at the top left of a panel: it shows what the panel is about.
QPushButton *emblema(QWidget *panel, QPushButton **slot, const char *name, const char *picture)
{
    // `slot` is where the new button's pointer is stored. The picture spans 120 to 855 twips,
    // which is why the boxes beside it start at 960.
    QPushButton *b = pulsanteScheda(panel, {slot, name, "", "", picture, {120, 120, 735, 735}});
    // Disabled and out of the focus order, it is there only to be seen; collegaPulsanti gives it
    // no handler.
    b->setEnabled(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The order is binding: the panels create the controls, the two lists then copy their pointers,
// and only after that can the tab order, the box rules and the handlers be set up. A list filled
// earlier would hold null pointers.
void frmMag::costruisciControlli()
{
    picContainer = pannelloScheda(this, "picContainer", kGrigio, {0, 0, 11550, 7995}, false);
    costruisciArticolo();
    costruisciCosto();
    costruisciComandi();
    costruisciFornitore();
    costruisciFrecce();
    costruisciVendita();
    costruisciNote();
    costruisciElimina();

    pulsantiScheda(picContainer, {
        {&cmdGuida, "cmdGuida", "", " Guida ", "aiuto", {10080, 7515, 375, 375}},
        {&cmdChiudi, "cmdChiudi", "", " Chiudi ", "chiudi", {11050, 7515, 375, 375}},
    });
    // The starting text must agree with the initial value of m_uscita, also "menu", as this label
    // shows where the closing leads.
    lblUnload = platform::makeLabel(picContainer, QStringLiteral("lblUnload"), QStringLiteral("menu"), {});
    lblUnload->hide();
    // Never seen by the user, this label is the holder of the photo path and stands as the last of
    // the card's fields.
    lblFileFoto = platform::makeLabel(picContainer, QStringLiteral("lblFileFoto"), QString(), {});
    lblFileFoto->hide();

    // The position gives the field number: txtCosto, sixth here, is field 6 and takes its width
    // from kCampiArticolo[5]. Moving an entry would tie a box to another field's width.
    m_caselle = {txtCodArt, txtBarre,    txtTipo,       txtDesc,   txtMisura,   txtCosto,
                 txtGiace,  txtValore,   txtFornitore,  txtAcquisto, txtPercSconto, txtPrezzo,
                 txtAliquota, txtImpone, txtImposta,    txtNote,   lblFileFoto};
    // A box takes at most its field's width, whoever fills it.
    for (int c = 1; c <= kRecordArticoloFields; ++c)
        platform::setStoredWidth(casella(c), kCampiArticolo[c - 1].width);
    // This is the Enter order, not the field order: price and VAT rate come before the discount.
    // The three computed boxes and the photo path are left out, so 13 of the 17 remain.
    m_catena = {txtCodArt,    txtBarre,   txtTipo,     txtDesc,     txtMisura,
                txtCosto,     txtGiace,   txtFornitore, txtAcquisto, txtPrezzo,
                txtAliquota,  txtPercSconto, txtNote};
    ordinaTabulazione();
    // Both start disabled by hand because aggiornaPulsanti runs only when a text changes, and the
    // boxes are still empty and unchanged at this point.
    cmdScorpora->setEnabled(false);
    cmdCalcVal->setEnabled(false);
    collegaCampi();
    collegaPulsanti();
}

void frmMag::costruisciArticolo()
{
    // Rows repeat every 600 twips, with each box 225 below its label: labels at 120, 720, 1320 and
    // 1920, boxes at 345, 945, 1545 and 2145. A new row should keep this step.
    QFrame *p = pannelloScheda(picContainer, "picArticolo", kGrigio, {90, 90, 5190, 3210});
    emblema(p, &cmdArt, "cmdArt", "articolo");
    shared::caselleScheda(p, {
        {&txtCodArt, "lblCodArt", "Codice articolo", {960, 120, 2400}, "txtCodArt", 16, {960, 345, 2400, 285}},
        {&txtBarre, "lblBarre", "Codice a barre", {960, 720, 2400}, "txtBarre", 50, {960, 945, 4080, 285}},
        {&txtTipo, "lblTipo", "Tipologia", {960, 1320, 2400}, "txtTipo", 50, {960, 1545, 4080, 285}},
        {&txtDesc, "lblDesc", "Descrizione", {960, 1920, 2400}, "txtDesc", 80, {960, 2145, 4080, 285}},
    });
    // The two buttons together match the width of the long boxes: 960 + 1950 = 2910, a gap of 180,
    // then 3090 + 1950 = 5040, which is also 960 + 4080.
    pulsantiScheda(p, {
        {&cmdFoto, "cmdFoto", "Foto", " Mostra foto articolo ", "foto", {960, 2595, 1950, 480}},
        {&cmdBarCode, "cmdBarCode", "Codice a barre", " Crea codice a barre ", "codice a barre",
         {3090, 2595, 1950, 480}},
    });
}

void frmMag::costruisciCosto()
{
    // Starts 165 twips after the article panel, which ends at 90 + 5190 = 5280, and ends at 9915,
    // again 165 before the right-hand column at 10080.
    QFrame *p = pannelloScheda(picContainer, "picCosto", kGrigio, {5445, 90, 4470, 3210});
    emblema(p, &cmdGiace, "cmdGiace", "giacenza");
    // The unit of measure is a combo box, while the slots filled by caselleScheda here are line
    // edits, so its label, box, colours and buddy are set up one by one.
    QLabel *l = shared::etichettaScheda(p, QStringLiteral("lblMisura"), QStringLiteral("Unità di misura"),
                                        {960, 120, 2400});
    txtMisura = platform::makeComboBox(p, QStringLiteral("txtMisura"), {}, {960, 330, 2100, 315},
                                       QString(), platform::verdana(8.25, true));
    shared::sfondoCasella(txtMisura, QApplication::palette().color(QPalette::Base));
    // The palette is read back after sfondoCasella and only its Button role is replaced, with the
    // application's colour. These lines must stay after that call to build on the background it
    // set.
    QPalette pb = txtMisura->palette();
    pb.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
    txtMisura->setPalette(pb);
    platform::setBuddy(l, txtMisura);

    // txtValore differs from its neighbours in having no length limit and a final `true`, the same
    // pair that the computed boxes in costruisciVendita have.
    shared::caselleScheda(p, {
        {&txtCosto, "lblCosto", "Costo unitario", {960, 720, 2400}, "txtCosto", 10,
         {960, 945, 1800, 285}, Qt::AlignRight},
        {&txtGiace, "lblGiace", "Giacenza", {960, 1320, 2400}, "txtGiace", 10, {960, 1545, 1800, 285},
         Qt::AlignHCenter},
        {&txtValore, "lblValore", "Valore (costo x giacenza)", {960, 1920, 3300}, "txtValore",
         kSenzaLimite, {960, 2145, 1800, 285}, Qt::AlignRight, true},
    });
    // The step buttons sit beside the stock box, which ends at 960 + 1800 = 2760, and Calcola sits
    // beside the value it fills. A bare "-" or "+" says little, so each also carries its action in
    // words.
    pulsantiScheda(p, {
        {&cmdMeno, "cmdMeno", "-", " Sottrai 1 ", "", {2880, 1530, 450, 315}, "Sottrai 1"},
        {&cmdPlus, "cmdPlus", "+", " Aggiungi 1 ", "", {3420, 1530, 450, 315}, "Aggiungi 1"},
        {&cmdCalcVal, "cmdCalcVal", "<<  Calcola", "", "", {2880, 2115, 1455, 345}, "Calcola"},
    });
}

// The four large buttons on the right: a picture above the caption.
void frmMag::costruisciComandi()
{
    QFrame *p = pannelloScheda(picContainer, "picControlli", kGrigioChiaro, {10080, 90, 1335, 4650});
    // The buttons repeat every 1110 twips (975 high plus a gap of 135), and the last ends at 4425
    // in a panel 4650 high. A fifth would start at 4560, so it would need a taller panel.
    pulsantiScheda(p, {
        {&cmdNuovo, "cmdNuovo", "Nuovo", "", "nuovo", {120, 120, 1095, 975}},
        {&cmdSalva, "cmdSalva", "Salva", "", "salva", {120, 1230, 1095, 975}},
        {&cmdStampa, "cmdStampa", "Stampa", "", "stampa", {120, 2340, 1095, 975}},
        {&cmdTrova, "cmdTrova", "Trova", "", "trova", {120, 3450, 1095, 975}},
    });
    // Runs after pulsantiScheda because it uses the four member pointers, which that call has just
    // filled.
    for (QPushButton *b : {cmdNuovo, cmdSalva, cmdStampa, cmdTrova}) {
        b->setIconSize(QSize(28, 28));
        platform::putPictureAboveCaption(b);
    }
}

void frmMag::costruisciFornitore()
{
    QFrame *p = pannelloScheda(picContainer, "picFornitore", kGrigio, {90, 3510, 7125, 1725});
    emblema(p, &cmdForn, "cmdForn", "fornitore");
    shared::caselleScheda(p, {
        {&txtFornitore, "lblFornitore", "Fornitore", {960, 120, 2400}, "txtFornitore", 200,
         {960, 345, 6000, 285}},
        {&txtAcquisto, "lblAcquisto", "Documento di acquisto", {960, 780, 3300}, "txtAcquisto", 200,
         {960, 1005, 6000, 285}},
    });
    // These two stand on picContainer, not in the supplier panel, but are lined up with it: the
    // first starts at 3510 like the panel, and the second ends at 4500 + 735 = 5235, the panel's
    // lower edge.
    pulsantiScheda(picContainer, {
        {&cmdInventario, "cmdInventario", "Inventario", " Inventario ", "inventario",
         {7440, 3510, 2475, 735}},
        {&cmdListino, "cmdListino", "Listino prezzi", " Listino prezzi ", "listino",
         {7440, 4500, 2475, 735}},
    });
}

void frmMag::costruisciFrecce()
{
    // Three bands fill the panel: first and last card from 90 to 465, the card number from 480 to
    // 720, previous and next from 735 to 1110.
    QFrame *p = pannelloScheda(picContainer, "picFrecce", kGrigioChiaro, {10080, 4860, 1335, 1215});
    pulsantiScheda(p, {
        {&cmdPrimo, "cmdPrimo", "", " Prima scheda ", "primo", {165, 90, 435, 375}},
        {&cmdUltimo, "cmdUltimo", "", " Ultima scheda ", "ultimo", {720, 90, 435, 375}},
    });
    // Created empty; the number is written later by mostraPosizione.
    lblPosizione = platform::makeLabel(p, QStringLiteral("lblPosizione"), QString(),
                                       {90, 480, 1155, 240}, platform::verdana(8.25, true));
    lblPosizione->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblPosizione, platform::bgr(0x000080));
    // The label shows just the card number, so a name is given for assistive tools.
    lblPosizione->setAccessibleName(QStringLiteral("Numero della scheda"));
    pulsantiScheda(p, {
        {&cmdIndietro, "cmdIndietro", "", " Scheda precedente ", "precedente", {165, 735, 435, 375}},
        {&cmdAvanti, "cmdAvanti", "", " Scheda successiva ", "successivo", {720, 735, 435, 375}},
    });
}

void frmMag::costruisciVendita()
{
    QFrame *p = pannelloScheda(picContainer, "picVendita", kGrigio, {90, 5445, 7125, 2445});
    emblema(p, &cmdMoney, "cmdMoney", "vendita");
    // The upper row holds what the user types, price and rate; the lower one holds the two results
    // of the split, with no length limit and the final `true`. The discount stands apart below, as
    // it takes no part in the split.
    shared::caselleScheda(p, {
        {&txtPrezzo, "lblPrezzo", "Prezzo (IVA inclusa)", {960, 120, 2400}, "txtPrezzo", 10,
         {960, 345, 1800, 285}, Qt::AlignRight},
        {&txtAliquota, "lblAliquota", "IVA", {2970, 120, 700}, "txtAliquota", 7, {2970, 345, 700, 285},
         Qt::AlignHCenter},
        {&txtImpone, "lblImpone", "Imponibile", {960, 900, 2400}, "txtImpone", kSenzaLimite,
         {960, 1125, 1800, 285}, Qt::AlignRight, true},
        {&txtImposta, "lblImposta", "Imposta", {2970, 900, 2400}, "txtImposta", kSenzaLimite,
         {2970, 1125, 1800, 285}, Qt::AlignRight, true},
        {&txtPercSconto, "lblSconto", "Sconto", {960, 1680, 2400}, "txtPercSconto", 7,
         {960, 1905, 700, 285}, Qt::AlignHCenter},
    });
    // Each percent sign starts 50 twips after its box: 2970 + 700 + 50 = 3720 for the rate and 960
    // + 700 + 50 = 1710 for the discount. Widening a box means moving its sign.
    shared::etichettaScheda(p, QStringLiteral("lblPercIva"), QStringLiteral("%"), {3720, 375, 200});
    shared::etichettaScheda(p, QStringLiteral("lblPercSconto"), QStringLiteral("%"), {1710, 1935, 200});
    pulsanteScheda(p, {&cmdScorpora, "cmdScorpora", "Scorporo", " Scorporo IVA ", "scorporo",
                 {4080, 285, 1755, 405}});
}

void frmMag::costruisciNote()
{
    QFrame *p = pannelloScheda(picContainer, "picNote", kGrigio, {7440, 5445, 2475, 2445});
    QLabel *l = shared::etichettaScheda(p, QStringLiteral("lblNote"), QStringLiteral("Note"),
                                        {120, 90, 2235});
    // The notes are the only multi-line box, so they are built separately from the caselleScheda
    // rows. costruisciControlli later applies the stored width to them as to the other fields.
    txtNote = platform::makeTextArea(p, QStringLiteral("txtNote"), 500, {120, 330, 2235, 1995},
                                     QString(), platform::verdana(8.25, true));
    shared::sfondoCasella(txtNote);
    platform::setForeground(txtNote, platform::kDarkRed);
    platform::setBuddy(l, txtNote);
}

void frmMag::costruisciElimina()
{
    QFrame *p = pannelloScheda(picContainer, "picElimina", kGrigioChiaro, {10080, 6195, 1335, 1200});
    pulsanteScheda(p, {&cmdBackup, "cmdBackup", "", " Backup ", "backup", {120, 120, 1095, 465}});
    // A PictureButton is not handled by the pulsanteScheda helpers. It is also left out of the tab
    // list and of the handler table, and is connected on its own in collegaPulsanti.
    picVuoto = platform::makePictureButton(p, QStringLiteral("picVuoto"), QStringLiteral(" Elimina "),
                                           QStringLiteral("elimina"), 24, {120, 630, 1095, 465});
    picVuoto->setMouseOnly(); // the keyboard never starts a deletion
}

// Tab: the boxes in their Enter order, the computed ones, then the buttons.
void frmMag::ordinaTabulazione()
{
    // A copy, so the controls appended below do not enter the Enter cycle, which goes on using
    // m_catena.
    QList<QWidget *> tab = m_catena;
    // The element type is spelled out because line edits and push buttons are mixed, and a plain
    // braced list could not deduce a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtValore, txtImpone, txtImposta, cmdFoto, cmdBarCode, cmdMeno, cmdPlus, cmdCalcVal,
             cmdScorpora, cmdNuovo, cmdSalva, cmdStampa, cmdTrova, cmdInventario, cmdListino,
             cmdPrimo, cmdUltimo, cmdIndietro, cmdAvanti, cmdBackup, cmdGuida, cmdChiudi})
        tab.append(w);
    // Qt takes the order in pairs, each starting where the previous one ended. The `i + 1` bound
    // stops at the last pair, so there is no reading past the end.
    for (int i = 0; i + 1 < tab.size(); ++i)
        QWidget::setTabOrder(tab.at(i), tab.at(i + 1));
}

void frmMag::collegaPulsanti()
{
    // The table takes handlers that return void. cmdScorpora_Click and cmdCalcVal_Click return a
    // Calcolo and do not fit this type, so they are connected through lambdas further down.
    const std::pair<QPushButton *, void (frmMag::*)()> azioni[] = {
        {cmdPrimo, &frmMag::cmdPrimo_Click},         {cmdIndietro, &frmMag::cmdIndietro_Click},
        {cmdAvanti, &frmMag::cmdAvanti_Click},       {cmdUltimo, &frmMag::cmdUltimo_Click},
        {cmdNuovo, &frmMag::cmdNuovo_Click},         {cmdSalva, &frmMag::cmdSalva_Click},
        {cmdChiudi, &frmMag::cmdChiudi_Click},       {cmdInventario, &frmMag::cmdInventario_Click},
        {cmdListino, &frmMag::cmdListino_Click},     {cmdTrova, &frmMag::cmdTrova_Click},
        {cmdBackup, &frmMag::cmdBackup_Click},       {cmdStampa, &frmMag::cmdStampa_Click},
        {cmdGuida, &frmMag::cmdGuida_Click},         {cmdPlus, &frmMag::cmdPlus_Click},
        {cmdMeno, &frmMag::cmdMeno_Click},
    };
    for (const auto &[button, handler] : azioni)
        connect(button, &QPushButton::clicked, this, handler);
    connect(picVuoto, &platform::PictureButton::released, this, &frmMag::picVuoto_MouseUp);
    // The result is dropped here: for a click, the filled boxes or the message are the whole
    // answer. Code that calls the method directly can still read how it ended.
    connect(cmdScorpora, &QPushButton::clicked, this, [this] { cmdScorpora_Click(); });
    connect(cmdCalcVal, &QPushButton::clicked, this, [this] { cmdCalcVal_Click(); });
    // The article code is read at the moment of the click, so it is the one now in the box. The
    // label itself is passed, not its text, which gives the photo window access to the field that
    // holds the path.
    connect(cmdFoto, &QPushButton::clicked, this,
            [this] { mostraFotoArticolo(this, txtCodArt->text(), lblFileFoto); });
    connect(cmdBarCode, &QPushButton::clicked, this,
            [this] { mostraCodiceABarre(this, txtBarre->text()); });
}

} // namespace articles
