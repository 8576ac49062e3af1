// The customer card's controls, panel by panel, at their design places in
// twips on the content panel picContainer; their Tab order and their buttons'
// handlers.
#include "customers/frmScheda.h"

#include "invoices/Provincia.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "shared/Aspetto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace customers {

using platform::Twips;
using shared::pannelloScheda;
using Casella = shared::CasellaScheda;
using Pulsante = shared::PulsanteScheda;
using shared::pulsanteScheda;
using shared::pulsantiScheda;

namespace {

// A reference and not a copy: binding it does not read the colour, so the order in which files
// initialise their globals does not matter.
const QColor &kGrigio = shared::kGrigioScheda;
const QColor &kGrigioChiaro = shared::kGrigioChiaroScheda;
const QColor kRosso(255, 0, 0);

// Two converters because the encoding matters: control names are plain ASCII, while a caption such
// as "Documento di identità" holds an accent and must be read as UTF-8.
QString latin(const char *s) { return QString::fromLatin1(s); }
QString utf8(const char *s) { return QString::fromUtf8(s); }

// The four large buttons of the lower panel: a picture above the caption.
QToolButton *pulsanteGrande(QWidget *parent, const char *name, const char *caption,
                            const char *picture, double left)
{
    // Only the left edge varies. Callers step it by 1200, which leaves 105 twips between buttons
    // 1095 wide. The caption passes through latin(), so an accented one written in UTF-8 would
    // come out wrong.
    return platform::makeToolButton(parent, latin(name), latin(caption), latin(picture), 32,
                                    Qt::ToolButtonTextUnderIcon, {left, 120, 1095, 975},
                                    platform::verdana(8.25, true));
}

} // namespace

// The order matters: first the panels and their controls, then the two lists that hold pointers to
// the boxes, then the steps that read those lists. A list filled earlier would keep null pointers.
void frmScheda::costruisciControlli()
{
    // Comes first because the four building methods below use picContainer as a parent.
    picContainer = pannelloScheda(this, "picContainer", kGrigio, {180, 225, 11550, 7995}, false);
    costruisciNote();
    costruisciPersona();
    costruisciContatti();
    costruisciComandi();

    // Every box of the card, notes included. collegaCampi paints and filters the boxes listed
    // here, and eventFilter ignores a widget that is missing, so a new box must be added.
    m_caselle = {txtQual, txtCog,  txtNom, txtData, txtLuogo, txtAzi,     txtInd,   txtNum,
                 txtCit,  txtPrv,  txtCap, txtCas,  txtUff,   txtFax,     txtCel,   txtEma,
                 txtWeb,  txtIva,  txtCodFisc, txtCarta, txtNot, txtCarica};
    // A box takes at most its field's width, whoever fills it (the invoice's
    // VAT number box is wider).
    for (int c = 1; c <= kRecordClienteFields; ++c)
        platform::setStoredWidth(casella(c), kCampiCliente[c - 1].width);
    // The order in which Enter walks the boxes, which is not that of m_caselle: payment (txtData)
    // and bank (txtLuogo) come after the address, not before the firm. txtCarica is left out, so
    // Enter never leads to it.
    m_catena = {txtQual, txtCog, txtNom, txtAzi, txtInd, txtNum, txtCit, txtPrv, txtCap, txtData,
                txtLuogo, txtCas, txtUff, txtFax, txtCel, txtEma, txtWeb, txtIva, txtCodFisc,
                txtCarta, txtNot};
    // Needs m_catena and all the buttons, as it builds the Tab order from both.
    ordinaTabulazione();
    collegaCampi();
    // Receives the whole card, so it comes after the last box is built.
    platform::keepBoxesSingleLine(this);
    collegaPulsanti();
}

// The left column: the emblem, the card's number and the two notes boxes.
void frmScheda::costruisciNote()
{
    QFrame *fraNote = platform::makeOutline(picContainer, QStringLiteral("fraNote"), {90, 45, 3150, 7830},
                                            QFrame::Box | QFrame::Sunken);
    // The emblem is a button used as a picture: it is disabled and refuses focus, so it takes
    // neither clicks nor Tab, and collegaPulsanti gives it no handler.
    cmdLogo = platform::makeButton(fraNote, QStringLiteral("cmdLogo"), QStringLiteral("Clienti"),
                                   {180, 270, 2805, 2400}, platform::verdana(14, true));
    platform::setPicture(cmdLogo, QStringLiteral("clienti"), 64);
    cmdLogo->setEnabled(false);
    cmdLogo->setFocusPolicy(Qt::NoFocus);

    QFrame *picNumero = pannelloScheda(fraNote, "picNumero", kGrigioChiaro, {180, 2790, 2805, 285});
    // Created empty; the card's number is written here later.
    lblPosizione = platform::makeLabel(picNumero, QStringLiteral("lblPosizione"), QString(),
                                       {0, 0, 2805, 285}, platform::arial(9));
    lblPosizione->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblPosizione, kRosso);
    // The label shows no caption of its own, so the accessible name tells a screen reader what the
    // number stands for.
    lblPosizione->setAccessibleName(QStringLiteral("Numero della scheda"));

    // Their limits count a line break as CR LF.
    struct Nota {
        // The address of the member that will hold the box, so that one loop can build both and
        // store each in its own place.
        QPlainTextEdit **slot;
        const char *label, *caption;
        Twips labelAt;
        const char *name;
        int maxLength;
        Twips at;
    };
    // The label places give left, top and width and leave out the height. Each box starts 225
    // twips below its label: 3150 and 3375, 5490 and 5715.
    const Nota note[] = {
        {&txtNot, "lblAnnota", "Annotazioni", {180, 3150, 2775}, "txtNot", 600, {180, 3375, 2775, 1965}},
        {&txtCarica, "lblCarica", "Documento di identità", {180, 5490, 2775}, "txtCarica", 500,
         {180, 5715, 2775, 1920}},
    };
    // The label is created before its box, so the buddy link can be made only at the end of each
    // turn, when both exist.
    for (const Nota &n : note) {
        QLabel *l = shared::etichettaScheda(fraNote, latin(n.label), utf8(n.caption), n.labelAt);
        *n.slot = platform::makeTextArea(fraNote, latin(n.name), n.maxLength, n.at, QString(),
                                         platform::verdana(8.25, true));
        shared::sfondoCasella(*n.slot);
        platform::setBuddy(l, *n.slot);
    }
    // After the loop, because txtCarica is null until then. Only this box writes in red; txtNot
    // keeps the usual colour.
    platform::setForeground(txtCarica, kRosso);
}

// The middle column: the person or firm, address and payment.
void frmScheda::costruisciPersona()
{
    QFrame *p = pannelloScheda(picContainer, "picCont01", kGrigio, {3510, 135, 3795, 6255});
    // Each row gives the member to fill, the label with its caption and place, then the box with
    // its name, greatest length and place. The lengths here are a first limit: costruisciControlli
    // later applies the field widths of kCampiCliente to the boxes.
    shared::caselleScheda(p, {
        {&txtQual, "lblQual", "Codice cliente", {240, 120, 3300}, "txtQual", 50, {240, 360, 3300, 285}},
        {&txtCog, "lblCog", "Cognome", {240, 780, 3300}, "txtCog", 30, {240, 1020, 3300, 285}},
        {&txtNom, "lblNom", "Nome", {240, 1440, 3300}, "txtNom", 30, {240, 1665, 3300, 285}},
        {&txtAzi, "lblAzi", "Azienda", {240, 2100, 3300}, "txtAzi", 50, {240, 2340, 3300, 285}},
        {&txtInd, "lblInd", "Indirizzo", {240, 2760, 2505}, "txtInd", 50, {240, 3000, 2505, 285}},
        {&txtNum, "lblNum", "N.", {2940, 2760, 600}, "txtNum", 12, {2940, 3000, 600, 285}},
        {&txtCit, "lblCit", "Città", {240, 3420, 3300}, "txtCit", 50, {240, 3660, 3300, 285}},
    });
    // The province is a combo box and the rows of caselleScheda describe line edits, so its label,
    // background and buddy are set by hand here.
    QLabel *l = shared::etichettaScheda(p, QStringLiteral("lblPrv"), QStringLiteral("Prov."),
                                        {240, 4080, 1095});
    // The list comes from codiciProvincia, and completaProvinciaKeyUp searches these same items,
    // so the drop-down and the completion cannot disagree.
    txtPrv = platform::makeComboBox(p, QStringLiteral("txtPrv"), invoices::codiciProvincia(),
                                    {240, 4320, 1095, 315}, QStringLiteral("Provincia"),
                                    platform::verdana(8.25, true));
    shared::sfondoCasella(txtPrv);
    l->setBuddy(txtPrv);
    // Two names do not tell the content: txtData takes the payment terms and txtLuogo the bank.
    // txtCap is 315 high, like the province box on the same row.
    shared::caselleScheda(p, {
        {&txtCap, "lblCap", "CAP", {2415, 4080, 1125}, "txtCap", 8, {2415, 4320, 1125, 315}},
        {&txtData, "lblData", "Modalità di pagamento", {240, 4740, 3300}, "txtData", 60,
         {240, 4980, 3300, 285}},
        {&txtLuogo, "lblLuogo", "Banca d'appoggio", {240, 5400, 3300}, "txtLuogo", 200,
         {240, 5640, 3300, 285}},
    });
}

// The right column: contacts and tax data, each box with the button that
// acts on it (off while the box is empty).
void frmScheda::costruisciContatti()
{
    QFrame *p = pannelloScheda(picContainer, "picCont02", kGrigio, {7635, 135, 3795, 6255});
    // Keeps a box and its button in one row, so that neither can be added without the other.
    struct Contatto {
        Casella casella;
        Pulsante pulsante;
    };
    // Rows are 660 twips apart: labels at 120, 780, 1440 and so on to 5400, with each button 60
    // below its label's top. A new row also needs its pair in aggiornaPulsante and its handler in
    // collegaPulsanti; without the first the button would stay off.
    const Contatto contatti[] = {
        {{&txtCas, "lblCas", "Tel. casa", {240, 120, 2475}, "txtCas", 20, {240, 360, 2475, 285}},
         {&cmdCasa, "cmdCasa", "", " Chiama ", "telefono", {2880, 180, 675, 615}, "Chiama casa"}},
        {{&txtUff, "lblUff", "Tel. ufficio", {240, 780, 2475}, "txtUff", 20, {240, 1020, 2475, 285}},
         {&cmdUff, "cmdUff", "", " Chiama ", "telefono", {2880, 840, 675, 615}, "Chiama ufficio"}},
        {{&txtFax, "lblFax", "Fax", {240, 1440, 2475}, "txtFax", 20, {240, 1680, 2475, 285}},
         {&cmdFax, "cmdFax", "", " Chiama ", "telefono", {2880, 1500, 675, 615}, "Chiama fax"}},
        {{&txtCel, "lblCel", "Cellulare", {240, 2100, 2475}, "txtCel", 20, {240, 2340, 2475, 285}},
         {&cmdCello, "cmdCello", "", " Chiama ", "telefono", {2880, 2160, 675, 615}, "Chiama cellulare"}},
        {{&txtEma, "lblEma", "E-mail", {240, 2760, 2475}, "txtEma", 50, {240, 3000, 2475, 285}},
         {&cmdEmail, "cmdEmail", "", " Invia ", "email", {2880, 2820, 675, 615}, "Invia e-mail"}},
        {{&txtWeb, "lblWeb", "Sito Web", {240, 3420, 2475}, "txtWeb", 100, {240, 3660, 2475, 285}},
         {&cmdWeb, "cmdWeb", "", " Vai ", "web", {2880, 3480, 675, 615}, "Vai al sito Web"}},
        {{&txtIva, "lblIva", "Partita IVA", {240, 4080, 2475}, "txtIva", 11, {240, 4320, 2475, 285}},
         {&cmdCheckIva, "cmdCheckIva", "", " Controlla ", "controlla", {2880, 4140, 675, 615},
          "Controlla partita IVA"}},
        {{&txtCodFisc, "lblCodFisc", "Codice fiscale", {240, 4740, 2475}, "txtCodFisc", 16,
          {240, 4980, 2475, 285}},
         {&cmdCheckFisc, "cmdCheckFisc", "", " Controlla ", "controlla", {2880, 4800, 675, 615},
          "Controlla codice fiscale"}},
        {{&txtCarta, "lblCarta", "Carta di credito", {240, 5400, 2475}, "txtCarta", 16,
          {240, 5640, 2475, 285}},
         {&cmdCarta, "cmdCarta", "", " Controlla ", "controlla", {2880, 5460, 675, 615},
          "Controlla carta di credito"}},
    };
    // The buttons start disabled because the boxes start empty and aggiornaPulsante runs only when
    // a text changes. Without this an untouched card would offer to call an empty number.
    for (const Contatto &c : contatti) {
        shared::caselleScheda(p, {c.casella});
        pulsanteScheda(p, c.pulsante)->setEnabled(false);
    }
}

// The lower row: browsing, the four large buttons, backup, delete, help and
// closing.
void frmScheda::costruisciComandi()
{
    // A two by two grid: first and last card above, previous and next below.
    QFrame *frecce = pannelloScheda(picContainer, "picFrecce", kGrigioChiaro, {3510, 6600, 1215, 1275});
    pulsantiScheda(frecce, {
        {&cmdPrimo, "cmdPrimo", "", " Prima scheda ", "primo", {120, 120, 375, 375}},
        {&cmdUltimo, "cmdUltimo", "", " Ultima scheda ", "ultimo", {660, 120, 375, 375}},
        {&cmdIndietro, "cmdIndietro", "", " Scheda precedente ", "precedente", {120, 720, 375, 375}},
        {&cmdAvanti, "cmdAvanti", "", " Scheda successiva ", "successivo", {660, 720, 375, 375}},
    });

    // The last button ends at 3720 + 1095 = 4815, inside the panel's width of 4995.
    QFrame *controlli = pannelloScheda(picContainer, "picControlli", kGrigioChiaro, {4860, 6600, 4995, 1275});
    cmdNuovo = pulsanteGrande(controlli, "cmdNuovo", "Nuovo", "nuovo", 120);
    cmdSalva = pulsanteGrande(controlli, "cmdSalva", "Salva", "salva", 1320);
    cmdStampa = pulsanteGrande(controlli, "cmdStampa", "Stampa", "stampa", 2520);
    cmdTrova = pulsanteGrande(controlli, "cmdTrova", "Trova", "trova", 3720);

    QFrame *backup = pannelloScheda(picContainer, "picBackup", kGrigioChiaro, {10000, 6600, 645, 585});
    pulsanteScheda(backup, {&cmdBackup, "cmdBackup", "", " Backup ", "backup", {90, 90, 435, 375}});
    QFrame *elimina = pannelloScheda(picContainer, "picElimina", kGrigioChiaro, {10780, 6600, 645, 585});
    // This is the delete button, whatever its name says. It is a PictureButton and is connected
    // apart from the others in collegaPulsanti.
    picVuoto = platform::makePictureButton(elimina, QStringLiteral("picVuoto"), QStringLiteral(" Elimina "),
                                           QStringLiteral("elimina"), 22, {90, 90, 435, 375});
    picVuoto->setMouseOnly(); // the keyboard never starts a deletion
    // These two sit straight on the content panel, without a frame of their own, below the backup
    // and delete frames, which end at 6600 + 585 = 7185.
    pulsantiScheda(picContainer, {
        {&cmdGuida, "cmdGuida", "", " Guida ", "aiuto", {10000, 7500, 375, 375}},
        {&cmdChiudi, "cmdChiudi", "", " Chiudi ", "chiudi", {11055, 7500, 375, 375}},
    });

    lblMemory = platform::makeLabel(picContainer, QStringLiteral("lblMemory"), QStringLiteral("normale"),
                                    {7380, 135});
    lblMemory->hide();
}

// Tab order: the boxes, then the buttons; after the arrows the four large
// buttons from the right, Trova first, as the card's design orders them.
void frmScheda::ordinaTabulazione()
{
    // A copy, so that what is appended here does not lengthen the Enter chain. txtCarica joins it
    // now: Tab reaches it though Enter does not.
    QList<QWidget *> tab = m_catena;
    tab.append(txtCarica);
    // The element type is spelled out because the buttons are of different classes and the
    // compiler could not deduce a common one. Buttons that are off stay in the order; Qt passes
    // over them until they are enabled.
    for (QWidget *b : std::initializer_list<QWidget *>{
             cmdEmail, cmdCello, cmdFax, cmdUff, cmdWeb, cmdCasa, cmdCheckIva, cmdCheckFisc,
             cmdPrimo, cmdUltimo, cmdIndietro, cmdAvanti, cmdTrova, cmdStampa, cmdSalva, cmdNuovo,
             cmdCarta, cmdGuida, cmdChiudi, picVuoto, cmdBackup})
        tab.append(b);
    platform::setTabChain(tab);
}

// Runs after the building methods, because the table copies the button pointers as they are at
// that moment.
void frmScheda::collegaPulsanti()
{
    // QAbstractButton is the common base that lets push buttons and tool buttons share one table.
    // The handlers take no argument; Qt drops the checked flag that clicked() carries.
    const std::pair<QAbstractButton *, void (frmScheda::*)()> azioni[] = {
        {cmdPrimo, &frmScheda::cmdPrimo_Click},       {cmdIndietro, &frmScheda::cmdIndietro_Click},
        {cmdAvanti, &frmScheda::cmdAvanti_Click},     {cmdUltimo, &frmScheda::cmdUltimo_Click},
        {cmdNuovo, &frmScheda::cmdNuovo_Click},       {cmdSalva, &frmScheda::cmdSalva_Click},
        {cmdChiudi, &frmScheda::cmdChiudi_Click},     {cmdCasa, &frmScheda::cmdCasa_Click},
        {cmdUff, &frmScheda::cmdUff_Click},           {cmdFax, &frmScheda::cmdFax_Click},
        {cmdCello, &frmScheda::cmdCello_Click},       {cmdEmail, &frmScheda::cmdEmail_Click},
        {cmdWeb, &frmScheda::cmdWeb_Click},           {cmdCheckIva, &frmScheda::cmdCheckIva_Click},
        {cmdCheckFisc, &frmScheda::cmdCheckFisc_Click}, {cmdCarta, &frmScheda::cmdCarta_Click},
        {cmdGuida, &frmScheda::cmdGuida_Click},       {cmdStampa, &frmScheda::cmdStampa_Click},
        {cmdTrova, &frmScheda::cmdTrova_Click},       {cmdBackup, &frmScheda::cmdBackup_Click},
    };
    for (const auto &[button, handler] : azioni)
        connect(button, &QAbstractButton::clicked, this, handler);
    // Outside the table because deletion answers to the picture button's released signal and not
    // to clicked.
    connect(picVuoto, &platform::PictureButton::released, this, &frmScheda::picVuoto_MouseUp);
}

} // namespace customers
