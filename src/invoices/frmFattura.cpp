/*
 * Sets up the invoice editor window: its construction sequence, tab order, button connections and
 * the switch between the four pages of lines. The constructor runs its steps in a fixed order,
 * from costruisciControlli to installaRighe. ordinaTabulazione and collegaPulsanti use the control
 * pointers directly, so the controls must exist before either is called. Arrays of line and page
 * controls are indexed from 1, matching the line and page numbers passed around.
 */
#include "invoices/frmFattura.h"

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

using platform::PictureButton;

frmFattura::frmFattura(QWidget *parent) : platform::ScalableWindow(parent)
{
    setObjectName(QStringLiteral("frmFattura"));
    // Qt deletes the window once its close is accepted, so it must be created with new, and a
    // plain pointer to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gestione fatture"));
    setFont(platform::arial(8.25));
    resize(platform::px(11880), platform::px(8595));
    costruisciControlli();
    collegaCampi();
    Form_Load();
    installaRighe();
}

frmFattura::~frmFattura() = default;

QString frmFattura::parolaDellaRiga(int line)
{
    static const char *const words[] = {"",        "Uno",         "Due",      "Tre",
                                        "Quattro", "Cinque",      "Sei",      "Sette",
                                        "Otto",    "Nove",        "Dieci",    "Undici",
                                        "Dodici",  "Tredici",     "Quattordici", "Quindici",
                                        "Sedici",  "Diciassette", "Diciotto", "Diciannove",
                                        "Venti"};
    if (line < 1 || line > kLines)
        return QString();
    return QString::fromLatin1(words[line]);
}

// Builds one explicit chain, in which each widget's position is its place in the tab order. A box
// added to the window has to be inserted here to get a chosen place.
void frmFattura::ordinaTabulazione()
{
    // Header, customer, references and payment, the lines, the seller, the
    // withholding percentage.
    std::vector<QWidget *> order = {txtNumFatt,      txtGiorno,         txtMese,
                                    txtAnno,         txtCognomeCliente, txtNomeCliente,
                                    txtDittaCliente, txtViaCliente,     txtCivicoCliente,
                                    txtCapCliente,   txtCittaCliente,   txtProvCliente,
                                    txtIvaCliente,   txtCodiceCliente,  txtRife,
                                    txtNote,         txtPaga,           txtBanca};
    // Each line adds its seven boxes from left to right, in the order of Colonna. Lines on hidden
    // pages are in the chain too; Qt passes over hidden widgets when Tab is pressed.
    for (int i = 1; i <= kLines; ++i)
        order.insert(order.end(), {txtQuanto[i], txtArt[i], txtDesc[i], txtUnit[i], txtSconto[i],
                                   txtTot[i], txtIva[i]});
    order.insert(order.end(), {txtNomeDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta,
                               txtIvaDitta, txtFaxDitta, txtTelDitta, txtImpresaDitta, txtPercRA,
                               cmdCalcola});
    // Then the picture buttons, as they are read: the toolbar first.
    QList<QWidget *> pulsanti;
    // The search goes through all levels below picContainer, so a picture button added there joins
    // the chain without being named. Its place comes from readingOrder, not from the order of
    // creation.
    for (platform::PictureButton *b : picContainer->findChildren<platform::PictureButton *>())
        pulsanti.append(b);
    QList<QWidget *> chain(order.begin(), order.end());
    chain.append(platform::readingOrder(pulsanti));
    platform::setTabChain(chain);
}

// Meant to run once per window: connect does not replace an earlier connection, so a second call
// would make each handler run twice for one press.
void frmFattura::collegaPulsanti()
{
    connect(cmdNuovo, &PictureButton::released, this, &frmFattura::cmdNuovo_Click);
    connect(cmdCancella, &PictureButton::released, this, &frmFattura::cmdCancella_Click);
    connect(cmdSalva, &PictureButton::released, this, &frmFattura::cmdSalva_Click);
    connect(cmdPrimo, &PictureButton::released, this, &frmFattura::cmdPrimo_Click);
    connect(cmdIndietro, &PictureButton::released, this, &frmFattura::cmdIndietro_Click);
    connect(cmdAvanti, &PictureButton::released, this, &frmFattura::cmdAvanti_Click);
    connect(cmdUltimo, &PictureButton::released, this, &frmFattura::cmdUltimo_Click);
    connect(cmdGuida, &PictureButton::released, this, &frmFattura::cmdGuida_Click);
    connect(cmdTools, &PictureButton::released, this, &frmFattura::cmdTools_Click);
    connect(cmdCalc, &PictureButton::released, this, &frmFattura::cmdCalc_Click);
    connect(cmdCheckCFDest, &PictureButton::released, this, &frmFattura::cmdCheckCFDest_Click);
    connect(cmdCheckCFVend, &PictureButton::released, this, &frmFattura::cmdCheckCFVend_Click);
    connect(cmdCheckIvaDest, &PictureButton::released, this, &frmFattura::cmdCheckIvaDest_Click);
    connect(cmdCheckIvaVend, &PictureButton::released, this, &frmFattura::cmdCheckIvaVend_Click);
    connect(cmdImportaNote, &PictureButton::released, this, &frmFattura::cmdImportaNote_Click);
    connect(cmdImportaCliente, &PictureButton::released, this, &frmFattura::cmdImportaCliente_Click);
    connect(cmdSalvaCliente, &PictureButton::released, this, &frmFattura::cmdSalvaCliente_Click);
    connect(cmdStampa, &PictureButton::released, this, &frmFattura::cmdStampa_Click);
    connect(cmdTrova, &PictureButton::released, this, &frmFattura::cmdTrova_Click);
    connect(cmdElimina, &PictureButton::released, this, &frmFattura::cmdElimina_Click);
    connect(cmdEuro, &PictureButton::released, this, &frmFattura::cmdEuro_Click);
    connect(cmdExcel, &PictureButton::released, this, &frmFattura::cmdExcel_Click);
    connect(cmdLogo, &PictureButton::released, this, &frmFattura::cmdLogo_Click);
    // The lambda copies i, because the loop variable is gone by the time a button is pressed.
    // Passing this as context ends the connection when the window is destroyed.
    for (int i = 1; i <= kLines; ++i)
        connect(cmdImp[i], &PictureButton::released, this, [this, i] { cmdImp_Click(i); });
    // Eight arrows in all, two for each page; the handler receives both the page and the
    // direction.
    for (int page = 1; page <= 4; ++page)
        for (int dir = 1; dir <= 2; ++dir)
            connect(cmdFreccia[page][dir], &PictureButton::released, this,
                    [this, page, dir] { cmdFreccia_Click(page, dir); });
    // An ordinary QPushButton, so it is connected through clicked and not through released like
    // the picture buttons.
    connect(cmdCalcola, &QPushButton::clicked, this, &frmFattura::cmdCalcola_Click);
}

void frmFattura::mostraPagina(int page)
{
    // A page outside 1..4 changes nothing, which also keeps the index into fraImporti in range.
    if (page < 1 || page > 4)
        return;
    // The wanted page is shown before the others are hidden, so there is no moment without a
    // visible page. If the focus sits on a page being hidden, Qt moves it on, and the new page can
    // already receive it.
    fraImporti[page]->setVisible(true);
    for (int p = 1; p <= 4; ++p)
        if (p != page)
            fraImporti[p]->setVisible(false);
}
