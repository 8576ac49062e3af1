#include "invoices/frmFattura.h"

#include "platform/Forms.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <vector>

using platform::PictureButton;
using platform::place;

namespace {

QFont designFont(double points = 8.25, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text, double left, double top,
                double width, double height = 210)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    place(l, left, top, width, height);
    return l;
}

} // namespace

frmFattura::frmFattura(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFattura"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gestione fatture"));
    setFont(designFont());
    resize(platform::px(11880), platform::px(8595));
    buildControls();
    collegaCampi();
    Form_Load();
    installLineEntry();
}

frmFattura::~frmFattura() = default;

QString frmFattura::lineWord(int line)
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

void frmFattura::buildControls()
{
    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    place(picContainer, 90, 135, 11670, 8160);

    const int tool = platform::px(450);
    const int icon = tool - 6;
    const int small = platform::px(270);
    auto toolButton = [&](PictureButton **slot, const char *name, const QString &tip,
                          const QString &meaning, int size, double left, double top,
                          QWidget *parent) {
        auto *b = new PictureButton(QString::fromLatin1(name), tip, parent);
        platform::setPicture(b, meaning, size);
        b->setAlignment(Qt::AlignCenter);
        b->resize(size + 4, size + 4);
        b->setDesignPlace(left, top);
        *slot = b;
        return b;
    };
    auto smallButton = [&](PictureButton **slot, const char *name, const QString &tip,
                           const QString &meaning, double left, double top, QWidget *parent) {
        auto *b = toolButton(slot, name, tip, meaning, small, left, top, parent);
        b->resize(platform::px(345), platform::px(300));
        return b;
    };

    // Toolbar.
    struct ToolDef {
        PictureButton **slot;
        const char *name;
        const char *tip;
        const char *meaning;
    };
    const ToolDef tools[] = {
        {&cmdNuovo, "cmdNuovo", " Nuovo ", "nuovo"},
        {&cmdCancella, "cmdCancella", " Nuovo (cancella tutto) ",
         "cancella"},
        {&cmdSalva, "cmdSalva", " Salva ", "salva"},
        {&cmdTrova, "cmdTrova", " Trova ",
         "trova"},
        {&cmdStampa, "cmdStampa", " Stampa ", "stampa"},
        {&cmdElimina, "cmdElimina", " Elimina ", "elimina"},
        {&cmdEuro, "cmdEuro", " Backup ", "backup"},
        {&cmdExcel, "cmdExcel", " Esporta in foglio di MS Excel ",
         "foglio di calcolo"},
        {&cmdCalc, "cmdCalc", " Calcolatrice ",
         "calcolatrice"},
        {&cmdPrimo, "cmdPrimo", " Prima fattura ",
         "primo"},
        {&cmdIndietro, "cmdIndietro", " Fattura precedente ",
         "precedente"},
        {&cmdAvanti, "cmdAvanti", " Fattura successiva ",
         "successivo"},
        {&cmdUltimo, "cmdUltimo", " Ultima fattura ",
         "ultimo"},
        {&cmdGuida, "cmdGuida", " Guida ", "aiuto"},
        {&cmdTools, "cmdTools", " Esci ", "esci"},
    };
    double left = 60;
    for (const ToolDef &t : tools) {
        toolButton(t.slot, t.name, QString::fromUtf8(t.tip), QString::fromLatin1(t.meaning), icon,
                   left, 60, picContainer);
        left += 510;
    }

    caption(picContainer, QStringLiteral("lblTitPosizione"), QStringLiteral("Fattura in archivio:"),
            8700, 150, 1500);
    lblPosizione = new QLabel(picContainer);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setFrameShape(QFrame::Panel);
    lblPosizione->setFrameShadow(QFrame::Sunken);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(designFont(9.75, true));
    platform::setForeground(lblPosizione, platform::kNavy);
    lblPosizione->setAccessibleName(QStringLiteral("Fattura in archivio"));
    place(lblPosizione, 10260, 90, 1350, 360);

    auto lineEdit = [&](QLineEdit **slot, const char *name, QWidget *parent, int maxLen,
                        double l, double t, double w, double h = 285) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLen);
        place(e, l, t, w, h);
        *slot = e;
        return e;
    };
    auto combo = [&](QComboBox **slot, const char *name, QWidget *parent, const QStringList &list,
                     double l, double t, double w) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->addItems(list);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        place(c, l, t, w, 315);
        *slot = c;
        return c;
    };
    auto buddy = [&](QLabel *l, QWidget *w) {
        l->setBuddy(w);
        QString name = l->text();
        name.remove(QLatin1Char(':'));
        w->setAccessibleName(name.trimmed());
    };

    static const QStringList province = {
        "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO",
        "BR", "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT",
        "CZ", "EE", "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS",
        "KR", "LC", "LE", "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS",
        "MT", "NA", "NO", "NU", "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO",
        "PR", "PT", "PU", "PV", "PZ", "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI",
        "SO", "SP", "SR", "SS", "SV", "TA", "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA",
        "VB", "VC", "VE", "VI", "VR", "VT", "VV"};

    // Seller.
    fraVenditore = new QGroupBox(QStringLiteral(" Venditore "), picContainer);
    fraVenditore->setObjectName(QStringLiteral("fraVenditore"));
    place(fraVenditore, 60, 600, 4500, 2880);
    {
        QWidget *f = fraVenditore;
        QLabel *l = caption(f, QStringLiteral("lblNomeDitta"),
                            QStringLiteral("Cognome, nome o ragione sociale"), 120, 270, 4200);
        buddy(l, lineEdit(&txtNomeDitta, "txtNomeDitta", f, 50, 120, 470, 4260));
        l = caption(f, QStringLiteral("lblViaDitta"), QStringLiteral("Indirizzo"), 120, 820, 1170);
        buddy(l, lineEdit(&txtViaDitta, "txtViaDitta", f, 50, 1320, 780, 3060));
        l = caption(f, QStringLiteral("lblCapDitta"), QStringLiteral("CAP"), 120, 1150, 1170);
        buddy(l, lineEdit(&txtCapDitta, "txtCapDitta", f, 8, 1320, 1110, 580));
        l = caption(f, QStringLiteral("lblCittaDitta"), QStringLiteral("Città"), 1930, 1150, 380);
        buddy(l, lineEdit(&txtCittaDitta, "txtCittaDitta", f, 40, 2310, 1110, 990));
        l = caption(f, QStringLiteral("lblProvDitta"), QStringLiteral("Prov."), 3310, 1150, 390);
        buddy(l, combo(&txtProvDitta, "txtProvDitta", f, province, 3700, 1095, 680));
        l = caption(f, QStringLiteral("lblTelDitta"), QStringLiteral("Tel."), 120, 1480, 1170);
        buddy(l, lineEdit(&txtTelDitta, "txtTelDitta", f, 80, 1320, 1440, 3060));
        lblFaxDitta = caption(f, QStringLiteral("lblFaxDitta"), QStringLiteral("Codice fiscale"),
                              120, 1810, 1190);
        buddy(lblFaxDitta, lineEdit(&txtFaxDitta, "txtFaxDitta", f, 40, 1320, 1770, 2610));
        lblIvaDitta = caption(f, QStringLiteral("lblIvaDitta"), QStringLiteral("Partita IVA"), 120,
                              2140, 1190);
        buddy(lblIvaDitta, lineEdit(&txtIvaDitta, "txtIvaDitta", f, 40, 1320, 2100, 2610));
        combo(&txtImpresaDitta, "txtImpresaDitta", f,
              {"Reg. imprese n.", "Capitale sociale", "C.C.I.A.A.", "Fax", "E-mail", "Cellulare",
               "Sito Web"},
              120, 2445, 3810);
        txtImpresaDitta->setAccessibleName(QStringLiteral("Campo libero del venditore"));
        smallButton(&cmdCheckCFVend, "cmdCheckCFVend", QStringLiteral(" Controlla "),
                    QStringLiteral("controlla"), 4005, 1763, f);
        smallButton(&cmdCheckIvaVend, "cmdCheckIvaVend", QStringLiteral(" Controlla "),
                    QStringLiteral("controlla"), 4005, 2093, f);
        cmdCheckCFVend->setAccessibleName(QStringLiteral("Controlla codice fiscale venditore"));
        cmdCheckIvaVend->setAccessibleName(QStringLiteral("Controlla partita IVA venditore"));
        smallButton(&cmdLogo, "cmdLogo", QStringLiteral(" Importa/Modifica logo azienda "),
                    QStringLiteral("logo"), 4005, 2453, f);
    }

    // Customer.
    fraCliente = new QGroupBox(QStringLiteral(" Cliente "), picContainer);
    fraCliente->setObjectName(QStringLiteral("fraCliente"));
    place(fraCliente, 4620, 600, 4380, 2880);
    {
        QWidget *f = fraCliente;
        QLabel *l = caption(f, QStringLiteral("lblCognomeCliente"), QStringLiteral("Cognome"), 120,
                            290, 1190);
        buddy(l, lineEdit(&txtCognomeCliente, "txtCognomeCliente", f, 30, 1320, 250, 2940));
        l = caption(f, QStringLiteral("lblNomeCliente"), QStringLiteral("Nome"), 120, 620, 1190);
        buddy(l, lineEdit(&txtNomeCliente, "txtNomeCliente", f, 30, 1320, 580, 2940));
        l = caption(f, QStringLiteral("lblDittaCliente"), QStringLiteral("Ragione sociale"), 120,
                    950, 1190);
        buddy(l, lineEdit(&txtDittaCliente, "txtDittaCliente", f, 50, 1320, 910, 2940));
        l = caption(f, QStringLiteral("lblViaCliente"), QStringLiteral("Indirizzo"), 120, 1280, 1190);
        buddy(l, lineEdit(&txtViaCliente, "txtViaCliente", f, 50, 1320, 1240, 2030));
        l = caption(f, QStringLiteral("lblCivicoCliente"), QStringLiteral("N."), 3400, 1280, 250);
        buddy(l, lineEdit(&txtCivicoCliente, "txtCivicoCliente", f, 10, 3660, 1240, 600));
        l = caption(f, QStringLiteral("lblCapCliente"), QStringLiteral("CAP"), 120, 1610, 1190);
        buddy(l, lineEdit(&txtCapCliente, "txtCapCliente", f, 8, 1320, 1570, 580));
        l = caption(f, QStringLiteral("lblCittaCliente"), QStringLiteral("Città"), 1930, 1610, 380);
        buddy(l, lineEdit(&txtCittaCliente, "txtCittaCliente", f, 40, 2310, 1570, 910));
        l = caption(f, QStringLiteral("lblProvCliente"), QStringLiteral("Prov."), 3230, 1610, 390);
        buddy(l, combo(&txtProvCliente, "txtProvCliente", f, province, 3620, 1555, 640));
        lblIvaCliente = caption(f, QStringLiteral("lblIvaCliente"), QStringLiteral("Partita IVA"),
                                120, 1940, 1190);
        buddy(lblIvaCliente, lineEdit(&txtIvaCliente, "txtIvaCliente", f, 40, 1320, 1900, 2530));
        l = caption(f, QStringLiteral("lblCodiceCliente"), QStringLiteral("Codice fiscale"), 120,
                    2270, 1190);
        buddy(l, lineEdit(&txtCodiceCliente, "txtCodiceCliente", f, 50, 1320, 2230, 2530));
        smallButton(&cmdCheckIvaDest, "cmdCheckIvaDest", QStringLiteral(" Controlla "),
                    QStringLiteral("controlla"), 3915, 1893, f);
        smallButton(&cmdCheckCFDest, "cmdCheckCFDest", QStringLiteral(" Controlla "),
                    QStringLiteral("controlla"), 3915, 2223, f);
        cmdCheckIvaDest->setAccessibleName(QStringLiteral("Controlla partita IVA cliente"));
        cmdCheckCFDest->setAccessibleName(QStringLiteral("Controlla codice fiscale cliente"));
        caption(f, QStringLiteral("lblImportaCliente"), QStringLiteral("Importa / aggiungi scheda:"),
                1050, 2590, 2300);
        smallButton(&cmdImportaCliente, "cmdImportaCliente", QStringLiteral(" Importa dati cliente "),
                    QStringLiteral("importa"), 3450, 2553, f);
        smallButton(&cmdSalvaCliente, "cmdSalvaCliente", QStringLiteral(" Aggiungi scheda cliente "),
                    QStringLiteral("aggiungi scheda"), 3915, 2553, f);
    }

    // Number and date.
    const QColor darkRed = platform::kDarkRed;
    fraIntestazione = new QGroupBox(picContainer);
    fraIntestazione->setObjectName(QStringLiteral("fraIntestazione"));
    place(fraIntestazione, 9060, 600, 2550, 1200);
    {
        QWidget *f = fraIntestazione;
        QLabel *l = caption(f, QStringLiteral("lblNumFatt"), QStringLiteral("Fattura n."), 120, 220,
                            900);
        buddy(l, lineEdit(&txtNumFatt, "txtNumFatt", f, 12, 1050, 180, 1380));
        txtNumFatt->setAlignment(Qt::AlignCenter);
        l = caption(f, QStringLiteral("lblData"), QStringLiteral("Data (gg/mm/anno)"), 120, 560,
                    2300);
        QStringList giorni, mesi;
        for (int d = 1; d <= 31; ++d)
            giorni << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        for (int m = 1; m <= 12; ++m)
            mesi << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        combo(&txtGiorno, "txtGiorno", f, giorni, 120, 780, 620);
        combo(&txtMese, "txtMese", f, mesi, 780, 780, 620);
        lineEdit(&txtAnno, "txtAnno", f, 4, 1440, 780, 990, 315);
        txtAnno->setAlignment(Qt::AlignCenter);
        l->setBuddy(txtGiorno);
        txtGiorno->setAccessibleName(QStringLiteral("Giorno"));
        txtMese->setAccessibleName(QStringLiteral("Mese"));
        txtAnno->setAccessibleName(QStringLiteral("Anno"));
        for (QWidget *w : {static_cast<QWidget *>(txtNumFatt), static_cast<QWidget *>(txtGiorno),
                           static_cast<QWidget *>(txtMese), static_cast<QWidget *>(txtAnno)})
            platform::setForeground(w, darkRed);
    }

    // References and notes.
    fraRiferimenti = new QGroupBox(picContainer);
    fraRiferimenti->setObjectName(QStringLiteral("fraRiferimenti"));
    place(fraRiferimenti, 9060, 1860, 2550, 1620);
    {
        QWidget *f = fraRiferimenti;
        QLabel *l = caption(f, QStringLiteral("lblRife"), QStringLiteral("Riferimenti"), 120, 150,
                            2000);
        buddy(l, lineEdit(&txtRife, "txtRife", f, 50, 120, 360, 2310));
        l = caption(f, QStringLiteral("lblNote"), QStringLiteral("Note"), 120, 760, 1500);
        buddy(l, lineEdit(&txtNote, "txtNote", f, 120, 120, 990, 2310));
        smallButton(&cmdImportaNote, "cmdImportaNote", QStringLiteral(" Importa note "),
                    QStringLiteral("note"), 2085, 690, f);
    }

    // Invoice lines, four pages of five.
    static const char *const heads[] = {"Quantità", "Codice art.", "Descrizione", "Prezzo unit.",
                                        "Sc.%",     "Importo tot.", "IVA %"};
    const double colLeft[] = {420, 1500, 2880, 6360, 7740, 8520, 10050};
    const double colWidth[] = {1050, 1350, 3450, 1350, 750, 1500, 720};
    static const char *const letters[] = {"", "A", "B", "C", "D"};
    for (int page = 1; page <= 4; ++page) {
        auto *fr = new QGroupBox(picContainer);
        fr->setObjectName(QStringLiteral("fraImporti_%1").arg(page));
        place(fr, 60, 3540, 11550, 2280);
        fraImporti[page] = fr;
        for (int c = 0; c < 7; ++c) {
            QLabel *h = caption(fr, QStringLiteral("lblTitolo%1_%2").arg(c + 1).arg(page),
                                QString::fromUtf8(heads[c]), colLeft[c], 150, colWidth[c]);
            h->setAlignment(Qt::AlignCenter);
            h->setFont(designFont(8.25, true));
            platform::setForeground(h, platform::kNavy);
        }
        for (int dir = 1; dir <= 2; ++dir) {
            QString name = QStringLiteral("cmdFreccia_%1%2").arg(QLatin1String(letters[page])).arg(dir);
            auto *b = new PictureButton(name, dir == 1 ? QStringLiteral(" Indietro ")
                                                      : QStringLiteral(" Avanti "),
                                        fr);
            platform::setPicture(b, dir == 1 ? QStringLiteral("precedente") : QStringLiteral("successivo"),
                                 platform::px(240));
            b->setAlignment(Qt::AlignCenter);
            b->resize(platform::px(300), platform::px(270));
            b->setDesignPlace(dir == 1 ? 60 : 11190, 90);
            cmdFreccia[page][dir] = b;
            if ((page == 1 && dir == 1) || (page == 4 && dir == 2))
                b->setEnabled(false);
        }
        for (int k = 0; k < 5; ++k) {
            const int i = (page - 1) * 5 + k + 1;
            const double top = 450 + k * 360;
            QLabel *n = caption(fr, QStringLiteral("lblRiga_%1").arg(i), QStringLiteral("%1.").arg(i),
                                30, top + 40, 360);
            n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLineEdit **cols[] = {txtQuanto, txtArt, txtDesc, txtUnit, txtSconto, txtTot};
            static const char *const names[] = {"txtQuanto", "txtArt", "txtDesc",
                                                "txtUnit",   "txtSconto", "txtTot"};
            const int maxLen[] = {14, 16, 40, 14, 14, 32767};
            for (int c = 0; c < 6; ++c) {
                auto *e = new QLineEdit(fr);
                e->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[c])).arg(i));
                e->setMaxLength(maxLen[c]);
                e->setAccessibleName(QStringLiteral("%1 %2").arg(QString::fromUtf8(heads[c])).arg(i));
                place(e, colLeft[c], top, colWidth[c], 315);
                cols[c][i] = e;
            }
            txtTot[i]->setReadOnly(true);
            txtTot[i]->setFocusPolicy(Qt::NoFocus);
            txtTot[i]->setAlignment(Qt::AlignRight);
            platform::setBackground(txtTot[i], QColor(0xE0, 0xE0, 0xE0));
            for (QLineEdit *e : {txtQuanto[i], txtUnit[i], txtSconto[i]})
                e->setAlignment(Qt::AlignRight);
            auto *iva = new QComboBox(fr);
            iva->setObjectName(QStringLiteral("txtIva_%1").arg(i));
            iva->setEditable(true);
            iva->setInsertPolicy(QComboBox::NoInsert);
            iva->setCompleter(nullptr);
            iva->addItems({"22", "10", "4", "2", "0"});
            iva->setCurrentIndex(-1);
            iva->setEditText(QString());
            iva->setAccessibleName(QStringLiteral("IVA % %1").arg(i));
            place(iva, colLeft[6], top, colWidth[6], 315);
            txtIva[i] = iva;
            auto *b = new PictureButton(QStringLiteral("cmdImp%1").arg(i, 2, 10, QLatin1Char('0')),
                                        QStringLiteral(" Importa dati articolo "), fr);
            platform::setPicture(b, QStringLiteral("importa"), small);
            b->setAlignment(Qt::AlignCenter);
            b->resize(platform::px(345), platform::px(315));
            b->setDesignPlace(10800, top);
            b->setAccessibleName(QStringLiteral("Importa dati articolo %1").arg(i));
            cmdImp[i] = b;
        }
    }

    // Payment terms and bank.
    fraPagamento = new QGroupBox(picContainer);
    fraPagamento->setObjectName(QStringLiteral("fraPagamento"));
    place(fraPagamento, 60, 5880, 5400, 1380);
    {
        QWidget *f = fraPagamento;
        QLabel *l = caption(f, QStringLiteral("lblPaga"), QStringLiteral("Modalità di pagamento"),
                            120, 150, 3000);
        buddy(l, combo(&txtPaga, "txtPaga", f,
                       {"Contanti", "Bonifico", "Rimessa diretta", "Vaglia postale",
                        "Assegno circolare", "Ricevuta bancaria"},
                       120, 360, 5160));
        l = caption(f, QStringLiteral("lblBanca"), QStringLiteral("Banca d'appoggio"), 120, 750, 3000);
        buddy(l, lineEdit(&txtBanca, "txtBanca", f, 80, 120, 960, 5160, 315));
    }

    // Totals.
    fraRiepilogo = new QGroupBox(picContainer);
    fraRiepilogo->setObjectName(QStringLiteral("fraRiepilogo"));
    place(fraRiepilogo, 5520, 5880, 6090, 2160);
    auto amount = [&](QLabel **slot, const char *name, QWidget *parent, double l, double t) {
        auto *a = new QLabel(parent);
        a->setObjectName(QString::fromLatin1(name));
        a->setFrameShape(QFrame::Panel);
        a->setFrameShadow(QFrame::Sunken);
        a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        a->setAutoFillBackground(true);
        platform::setBackground(a, Qt::white);
        a->setFont(designFont(8.25, true));
        place(a, l, t, 1800, 300);
        *slot = a;
        return a;
    };
    {
        QWidget *f = fraRiepilogo;
        struct Row {
            QLabel **slot;
            const char *name;
            const char *text;
        };
        const Row rows[] = {{&lblTotImponibile, "lblTotImponibile", "Totale netto"},
                            {&lblTotIva, "lblTotIva", "Totale IVA"},
                            {&lblTotFattura, "lblTotFattura", "Totale fattura"},
                            {&lblTotRA, "lblTotRA", nullptr},
                            {&lblTotPagato, "lblTotPagato", "Totale pagato"}};
        double top = 200;
        for (const Row &r : rows) {
            QLabel *a = amount(r.slot, r.name, f, 2500, top);
            if (r.text) {
                QLabel *l = caption(f, QStringLiteral("tit_%1").arg(QLatin1String(r.name)),
                                    QString::fromUtf8(r.text), 150, top + 45, 2300);
                a->setAccessibleName(l->text());
            } else {
                caption(f, QStringLiteral("lblRA"), QStringLiteral("R.A."), 150, top + 45, 420);
                combo(&txtPercRA, "txtPercRA", f, {"30", "23", "22", "21", "20", "10", "4", "2", "0"},
                      570, top - 8, 750);
                txtPercRA->setAccessibleName(QStringLiteral("Percentuale ritenuta d'acconto"));
                caption(f, QStringLiteral("lblPercNetto"), QStringLiteral("% sul netto"), 1370,
                        top + 45, 1100);
                a->setAccessibleName(QStringLiteral("Ritenuta d'acconto"));
            }
            top += 360;
        }
        platform::setForeground(lblTotFattura, platform::kDarkRed);
        platform::setForeground(lblTotPagato, platform::kNavy);
        cmdCalcola = new QPushButton(QStringLiteral("Calcola"), f);
        cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
        cmdCalcola->setAccessibleName(QStringLiteral("Calcola"));
        cmdCalcola->setFont(designFont(9.75, true));
        place(cmdCalcola, 4500, 560, 1400, 900);
    }

    // Hidden state: the per-rate totals and the archive path.
    picRecord = new QWidget(picContainer);
    picRecord->setObjectName(QStringLiteral("picRecord"));
    place(picRecord, 60, 7320, 5400, 780);
    picRecord->hide();
    {
        struct Hidden {
            QLabel **slot;
            const char *name;
        };
        const Hidden hidden[] = {{&lblTot02, "lblTot02"},         {&lblTot04, "lblTot04"},
                                 {&lblTot10, "lblTot10"},         {&lblTot20, "lblTot20"},
                                 {&lblTot02B, "lblTot02B"},       {&lblTot04B, "lblTot04B"},
                                 {&lblTot10B, "lblTot10B"},       {&lblTot20B, "lblTot20B"},
                                 {&lblTotEsente, "lblTotEsente"}, {&lblTotEsenteB, "lblTotEsenteB"},
                                 {&lblFile, "lblFile"}};
        int k = 0;
        for (const Hidden &h : hidden) {
            auto *l = new QLabel(picRecord);
            l->setObjectName(QString::fromLatin1(h.name));
            l->hide();
            place(l, (k % 5) * 1000, (k / 5) * 250, 1000, 250);
            *h.slot = l;
            ++k;
        }
    }

    // Tab order: header, customer, references and payment, the lines, the
    // seller, the withholding percentage.
    {
        std::vector<QWidget *> order = {txtNumFatt,       txtGiorno,        txtMese,
                                        txtAnno,          txtCognomeCliente, txtNomeCliente,
                                        txtDittaCliente,  txtViaCliente,    txtCivicoCliente,
                                        txtCapCliente,    txtCittaCliente,  txtProvCliente,
                                        txtIvaCliente,    txtCodiceCliente, txtRife,
                                        txtNote,          txtPaga,          txtBanca};
        for (int i = 1; i <= kLines; ++i)
            for (QWidget *b : {static_cast<QWidget *>(txtQuanto[i]), static_cast<QWidget *>(txtArt[i]),
                               static_cast<QWidget *>(txtDesc[i]), static_cast<QWidget *>(txtUnit[i]),
                               static_cast<QWidget *>(txtSconto[i]), static_cast<QWidget *>(txtIva[i])})
                order.push_back(b);
        for (QWidget *b : {static_cast<QWidget *>(txtNomeDitta), static_cast<QWidget *>(txtViaDitta),
                           static_cast<QWidget *>(txtCapDitta), static_cast<QWidget *>(txtCittaDitta),
                           static_cast<QWidget *>(txtProvDitta), static_cast<QWidget *>(txtIvaDitta),
                           static_cast<QWidget *>(txtFaxDitta), static_cast<QWidget *>(txtTelDitta),
                           static_cast<QWidget *>(txtImpresaDitta), static_cast<QWidget *>(txtPercRA),
                           static_cast<QWidget *>(cmdCalcola)})
            order.push_back(b);
        for (size_t k = 1; k < order.size(); ++k)
            QWidget::setTabOrder(order[k - 1], order[k]);
    }
    // A picture button takes the focus when pressed, so the box being edited is
    // left (its completion and checks run) before the button's action.
    for (PictureButton *b : picContainer->findChildren<PictureButton *>())
        b->setFocusPolicy(Qt::ClickFocus);

    showLinePage(1);
    txtNumFatt->setFocus();

    // Connections.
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
    for (int i = 1; i <= kLines; ++i)
        connect(cmdImp[i], &PictureButton::released, this, [this, i] { cmdImp_Click(i); });
    for (int page = 1; page <= 4; ++page)
        for (int dir = 1; dir <= 2; ++dir)
            connect(cmdFreccia[page][dir], &PictureButton::released, this,
                    [this, page, dir] { cmdFreccia_Click(page, dir); });
    connect(cmdCalcola, &QPushButton::clicked, this, &frmFattura::cmdCalcola_Click);
}

void frmFattura::showLinePage(int page)
{
    if (page < 1 || page > 4)
        return;
    fraImporti[page]->setVisible(true);
    for (int p = 1; p <= 4; ++p)
        if (p != page)
            fraImporti[p]->setVisible(false);
}

int frmFattura::linePage() const
{
    for (int p = 1; p <= 4; ++p)
        if (!fraImporti[p]->isHidden())
            return p;
    return 1;
}

QString frmFattura::annoArchivio() const { return windowTitle().right(4); }
