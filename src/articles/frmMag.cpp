// The article card window: layout, browsing, new, save, delete and closing.
// The field entry and the amounts are in frmMag_campi.cpp; help, print,
// search and backup in frmMag_azioni.cpp.
#include "articles/frmMag.h"

#include "platform/ShellServices.h"
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/Importi.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "invoices/core/AliquoteIva.h"
#include "platform/core/Ansi.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/core/Numbers.h"
#include "shared/Aspetto.h"
#include "shared/SchedaIncompleta.h"
#include "shared/core/Schede.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace articles {

using platform::place;

namespace {

const QColor kGrigio = platform::bgr(0xC0C0C0);
const QColor kGrigioChiaro = platform::bgr(0xE0E0E0);

QFrame *gruppo(QWidget *parent, const char *name, const QColor &colour, double l, double t,
               double w, double h, bool border = true)
{
    return platform::makeColouredFrame(parent, QString::fromLatin1(name), {l, t, w, h}, colour, border);
}

QPushButton *pulsante(QWidget *parent, const char *name, const QString &caption, const QString &tip,
                      const char *immagine, double l, double t, double w, double h)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (immagine) {
        const int side = qMin(platform::px(w), platform::px(h)) - 8;
        platform::setPicture(b, QString::fromUtf8(immagine), caption.isEmpty() ? side : 24);
    }
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setAccessibleName(caption.isEmpty() ? tip.trimmed() : caption.trimmed());
    b->setFont(shared::verdana(8.25, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    place(b, l, t, w, h);
    return b;
}

QHash<QString, Destinazione> &destinazioni()
{
    static QHash<QString, Destinazione> d = {
        {QStringLiteral("menu"),
         [] { platform::openMainMenu(); }},
    };
    return d;
}

using shared::numeroScheda;
using shared::testoPosizione;

const QString kTestoProtezione = QStringLiteral(
    "Accertarsi che il file di archivio non abbia attributi di protezione.");

} // namespace

void registraDestinazione(const QString &chiave, Destinazione apri)
{
    if (apri)
        destinazioni().insert(chiave, std::move(apri));
    else
        destinazioni().remove(chiave);
}

Destinazione destinazioneDi(const QString &chiave) { return destinazioni().value(chiave); }

frmMag::frmMag(QWidget *parent) : platform::ScalableWindow(parent)
{
    setObjectName(QStringLiteral("frmMag"));
    setWindowTitle(QStringLiteral("Gestione magazzino"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(platform::px(11880), platform::px(8490));
    setAutoFillBackground(true);
    platform::setBackground(this, kGrigio);

    picContainer = gruppo(this, "picContainer", kGrigio, 0, 0, 11550, 7995, false);

    auto etichetta = [&](QWidget *parent, const char *name, const QString &text, double l, double t,
                         double w = 2400) {
        auto *lb = new QLabel(text, parent);
        lb->setObjectName(QString::fromLatin1(name));
        lb->setFont(shared::verdana(8.25));
        platform::setForeground(lb, platform::kNavy);
        place(lb, l, t, w, 225);
        return lb;
    };
    auto casella = [&](QLineEdit **slot, const char *name, int limit, QWidget *parent, double l,
                       double t, double w, QLabel *label,
                       Qt::Alignment align = Qt::AlignLeft) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(limit);
        e->setFont(shared::verdana(8.25, true));
        e->setAlignment(align | Qt::AlignVCenter);
        shared::sfondoCasella(e);
        platform::setForeground(e, Qt::black);
        place(e, l, t, w, 285);
        label->setBuddy(e);
        e->setAccessibleName(label->text());
        *slot = e;
        return e;
    };
    auto calcolata = [&](QLineEdit *e) {
        e->setReadOnly(true);
        e->setCursor(Qt::ForbiddenCursor);
        platform::setBackground(e, kGrigioChiaro);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, kGrigioChiaro);
        e->setPalette(p);
    };
    auto emblema = [&](QWidget *parent, const char *name, const char *immagine) {
        QPushButton *b = pulsante(parent, name, QString(), QString(), immagine, 120, 120, 735, 735);
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAccessibleName(QString());
        return b;
    };
    constexpr int kMax = 32767;

    // The article.
    QFrame *picArticolo = gruppo(picContainer, "picArticolo", kGrigio, 90, 90, 5190, 3210);
    cmdArt = emblema(picArticolo, "cmdArt", "articolo");
    casella(&txtCodArt, "txtCodArt", 16, picArticolo, 960, 345, 2400,
            etichetta(picArticolo, "lblCodArt", QStringLiteral("Codice articolo"), 960, 120));
    casella(&txtBarre, "txtBarre", 50, picArticolo, 960, 945, 4080,
            etichetta(picArticolo, "lblBarre", QStringLiteral("Codice a barre"), 960, 720));
    casella(&txtTipo, "txtTipo", 50, picArticolo, 960, 1545, 4080,
            etichetta(picArticolo, "lblTipo", QStringLiteral("Tipologia"), 960, 1320));
    casella(&txtDesc, "txtDesc", 80, picArticolo, 960, 2145, 4080,
            etichetta(picArticolo, "lblDesc", QStringLiteral("Descrizione"), 960, 1920));
    cmdFoto = pulsante(picArticolo, "cmdFoto", QStringLiteral("Foto"),
                       QStringLiteral(" Mostra foto articolo "), "foto", 960, 2595,
                       1950, 480);
    cmdBarCode = pulsante(picArticolo, "cmdBarCode", QStringLiteral("Codice a barre"),
                          QStringLiteral(" Crea codice a barre "),
                          "codice a barre", 3090, 2595, 1950, 480);

    // Unit, cost, stock and value.
    QFrame *picCosto = gruppo(picContainer, "picCosto", kGrigio, 5445, 90, 4470, 3210);
    cmdGiace = emblema(picCosto, "cmdGiace", "giacenza");
    {
        QLabel *l = etichetta(picCosto, "lblMisura", QStringLiteral("Unità di misura"), 960, 120);
        txtMisura = new QComboBox(picCosto);
        txtMisura->setObjectName(QStringLiteral("txtMisura"));
        txtMisura->setEditable(true);
        txtMisura->setInsertPolicy(QComboBox::NoInsert);
        txtMisura->setCompleter(nullptr);
        txtMisura->setFont(shared::verdana(8.25, true));
        shared::sfondoCasella(txtMisura, QApplication::palette().color(QPalette::Base));
        QPalette pb = txtMisura->palette();
        pb.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
        txtMisura->setPalette(pb);
        place(txtMisura, 960, 330, 2100, 315);
        l->setBuddy(txtMisura);
        txtMisura->setAccessibleName(l->text());
    }
    casella(&txtCosto, "txtCosto", 10, picCosto, 960, 945, 1800,
            etichetta(picCosto, "lblCosto", QStringLiteral("Costo unitario"), 960, 720), Qt::AlignRight);
    casella(&txtGiace, "txtGiace", 10, picCosto, 960, 1545, 1800,
            etichetta(picCosto, "lblGiace", QStringLiteral("Giacenza"), 960, 1320), Qt::AlignHCenter);
    cmdMeno = pulsante(picCosto, "cmdMeno", QStringLiteral("-"), QStringLiteral(" Sottrai 1 "),
                       nullptr, 2880, 1530, 450, 315);
    cmdPlus = pulsante(picCosto, "cmdPlus", QStringLiteral("+"), QStringLiteral(" Aggiungi 1 "),
                       nullptr, 3420, 1530, 450, 315);
    cmdMeno->setAccessibleName(QStringLiteral("Sottrai 1"));
    cmdPlus->setAccessibleName(QStringLiteral("Aggiungi 1"));
    casella(&txtValore, "txtValore", kMax, picCosto, 960, 2145, 1800,
            etichetta(picCosto, "lblValore", QStringLiteral("Valore (costo x giacenza)"), 960, 1920,
                      3300),
            Qt::AlignRight);
    calcolata(txtValore);
    cmdCalcVal = pulsante(picCosto, "cmdCalcVal", QStringLiteral("<<  Calcola"), QString(),
                          nullptr, 2880, 2115, 1455, 345);
    cmdCalcVal->setAccessibleName(QStringLiteral("Calcola"));

    // Buttons on the right.
    QFrame *picControlli = gruppo(picContainer, "picControlli", kGrigioChiaro, 10080, 90, 1335, 4650);
    auto grande = [&](const char *name, const QString &caption, const char *immagine, double t) {
        QPushButton *b = pulsante(picControlli, name, caption, QString(), immagine, 120, t, 1095, 975);
        b->setIconSize(QSize(28, 28));
        b->setStyleSheet(QStringLiteral("QPushButton { padding-top: 4px; }"));
        return b;
    };
    cmdNuovo = grande("cmdNuovo", QStringLiteral("Nuovo"), "nuovo", 120);
    cmdSalva = grande("cmdSalva", QStringLiteral("Salva"), "salva", 1230);
    cmdStampa = grande("cmdStampa", QStringLiteral("Stampa"), "stampa", 2340);
    cmdTrova = grande("cmdTrova", QStringLiteral("Trova"), "trova", 3450);

    // Supplier.
    QFrame *picFornitore = gruppo(picContainer, "picFornitore", kGrigio, 90, 3510, 7125, 1725);
    cmdForn = emblema(picFornitore, "cmdForn", "fornitore");
    casella(&txtFornitore, "txtFornitore", 200, picFornitore, 960, 345, 6000,
            etichetta(picFornitore, "lblFornitore", QStringLiteral("Fornitore"), 960, 120));
    casella(&txtAcquisto, "txtAcquisto", 200, picFornitore, 960, 1005, 6000,
            etichetta(picFornitore, "lblAcquisto", QStringLiteral("Documento di acquisto"), 960, 780,
                      3300));

    cmdInventario = pulsante(picContainer, "cmdInventario", QStringLiteral("Inventario"),
                             QStringLiteral(" Inventario "), "inventario", 7440,
                             3510, 2475, 735);
    cmdListino = pulsante(picContainer, "cmdListino", QStringLiteral("Listino prezzi"),
                          QStringLiteral(" Listino prezzi "), "listino", 7440,
                          4500, 2475, 735);

    // Browsing.
    QFrame *picFrecce = gruppo(picContainer, "picFrecce", kGrigioChiaro, 10080, 4860, 1335, 1215);
    cmdPrimo = pulsante(picFrecce, "cmdPrimo", QString(), QStringLiteral(" Prima scheda "),
                        "primo", 165, 90, 435, 375);
    cmdUltimo = pulsante(picFrecce, "cmdUltimo", QString(), QStringLiteral(" Ultima scheda "),
                         "ultimo", 720, 90, 435, 375);
    lblPosizione = new QLabel(picFrecce);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(shared::verdana(8.25, true));
    platform::setForeground(lblPosizione, platform::bgr(0x000080));
    lblPosizione->setAccessibleName(QStringLiteral("Numero della scheda"));
    place(lblPosizione, 90, 480, 1155, 240);
    cmdIndietro = pulsante(picFrecce, "cmdIndietro", QString(), QStringLiteral(" Scheda precedente "),
                           "precedente", 165, 735, 435, 375);
    cmdAvanti = pulsante(picFrecce, "cmdAvanti", QString(), QStringLiteral(" Scheda successiva "),
                         "successivo", 720, 735, 435, 375);

    // Sale.
    QFrame *picVendita = gruppo(picContainer, "picVendita", kGrigio, 90, 5445, 7125, 2445);
    cmdMoney = emblema(picVendita, "cmdMoney", "vendita");
    casella(&txtPrezzo, "txtPrezzo", 10, picVendita, 960, 345, 1800,
            etichetta(picVendita, "lblPrezzo", QStringLiteral("Prezzo (IVA inclusa)"), 960, 120),
            Qt::AlignRight);
    casella(&txtAliquota, "txtAliquota", 7, picVendita, 2970, 345, 700,
            etichetta(picVendita, "lblAliquota", QStringLiteral("IVA"), 2970, 120, 700),
            Qt::AlignHCenter);
    etichetta(picVendita, "lblPercIva", QStringLiteral("%"), 3720, 375, 200);
    cmdScorpora = pulsante(picVendita, "cmdScorpora", QStringLiteral("Scorporo"),
                           QStringLiteral(" Scorporo IVA "), "scorporo", 4080, 285, 1755, 405);
    casella(&txtImpone, "txtImpone", kMax, picVendita, 960, 1125, 1800,
            etichetta(picVendita, "lblImpone", QStringLiteral("Imponibile"), 960, 900), Qt::AlignRight);
    calcolata(txtImpone);
    casella(&txtImposta, "txtImposta", kMax, picVendita, 2970, 1125, 1800,
            etichetta(picVendita, "lblImposta", QStringLiteral("Imposta"), 2970, 900), Qt::AlignRight);
    calcolata(txtImposta);
    casella(&txtPercSconto, "txtPercSconto", 7, picVendita, 960, 1905, 700,
            etichetta(picVendita, "lblSconto", QStringLiteral("Sconto"), 960, 1680), Qt::AlignHCenter);
    etichetta(picVendita, "lblPercSconto", QStringLiteral("%"), 1710, 1935, 200);

    // Notes.
    QFrame *picNote = gruppo(picContainer, "picNote", kGrigio, 7440, 5445, 2475, 2445);
    {
        QLabel *l = etichetta(picNote, "lblNote", QStringLiteral("Note"), 120, 90, 2235);
        txtNote = platform::makeTextArea(picNote, QStringLiteral("txtNote"), 500, {120, 330, 2235, 1995},
                                         QString(), shared::verdana(8.25, true));
        shared::sfondoCasella(txtNote);
        platform::setForeground(txtNote, platform::kDarkRed);
        l->setBuddy(txtNote);
        txtNote->setAccessibleName(l->text());
    }

    // Backup and delete.
    QFrame *picElimina = gruppo(picContainer, "picElimina", kGrigioChiaro, 10080, 6195, 1335, 1200);
    cmdBackup = pulsante(picElimina, "cmdBackup", QString(), QStringLiteral(" Backup "),
                         "backup", 120, 120, 1095, 465);
    picVuoto = new platform::PictureButton(QStringLiteral("picVuoto"), QStringLiteral(" Elimina "),
                                           picElimina);
    platform::setPicture(picVuoto, QStringLiteral("elimina"), 24);
    picVuoto->setAlignment(Qt::AlignCenter);
    place(picVuoto, 120, 630, 1095, 465);
    picVuoto->setDesignPlace(120, 630);

    cmdGuida = pulsante(picContainer, "cmdGuida", QString(), QStringLiteral(" Guida "),
                        "aiuto", 10080, 7515, 375, 375);
    cmdChiudi = pulsante(picContainer, "cmdChiudi", QString(), QStringLiteral(" Chiudi "),
                         "chiudi", 11050, 7515, 375, 375);

    lblUnload = new QLabel(QStringLiteral("menu"), picContainer);
    lblUnload->setObjectName(QStringLiteral("lblUnload"));
    lblUnload->hide();
    lblFileFoto = new QLabel(picContainer);
    lblFileFoto->setObjectName(QStringLiteral("lblFileFoto"));
    lblFileFoto->hide();

    m_caselle = {txtCodArt, txtBarre,    txtTipo,       txtDesc,   txtMisura,   txtCosto,
                 txtGiace,  txtValore,   txtFornitore,  txtAcquisto, txtPercSconto, txtPrezzo,
                 txtAliquota, txtImpone, txtImposta,    txtNote,   lblFileFoto};
    m_catena = {txtCodArt,    txtBarre,   txtTipo,     txtDesc,     txtMisura,
                txtCosto,     txtGiace,   txtFornitore, txtAcquisto, txtPrezzo,
                txtAliquota,  txtPercSconto, txtNote};

    QList<QWidget *> tab = m_catena;
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtValore, txtImpone, txtImposta, cmdFoto, cmdBarCode, cmdMeno, cmdPlus, cmdCalcVal,
             cmdScorpora, cmdNuovo, cmdSalva, cmdStampa, cmdTrova, cmdInventario, cmdListino,
             cmdPrimo, cmdUltimo, cmdIndietro, cmdAvanti, cmdBackup, cmdGuida, cmdChiudi})
        tab.append(w);
    for (int i = 0; i + 1 < tab.size(); ++i)
        QWidget::setTabOrder(tab.at(i), tab.at(i + 1));

    cmdScorpora->setEnabled(false);
    cmdCalcVal->setEnabled(false);
    collegaCampi();

    connect(cmdPrimo, &QPushButton::clicked, this, &frmMag::cmdPrimo_Click);
    connect(cmdIndietro, &QPushButton::clicked, this, &frmMag::cmdIndietro_Click);
    connect(cmdAvanti, &QPushButton::clicked, this, &frmMag::cmdAvanti_Click);
    connect(cmdUltimo, &QPushButton::clicked, this, &frmMag::cmdUltimo_Click);
    connect(cmdNuovo, &QPushButton::clicked, this, &frmMag::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmMag::cmdSalva_Click);
    connect(picVuoto, &platform::PictureButton::released, this, &frmMag::picVuoto_MouseUp);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmMag::cmdChiudi_Click);
    connect(cmdInventario, &QPushButton::clicked, this, &frmMag::cmdInventario_Click);
    connect(cmdListino, &QPushButton::clicked, this, &frmMag::cmdListino_Click);
    connect(cmdTrova, &QPushButton::clicked, this, &frmMag::cmdTrova_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmMag::cmdBackup_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmMag::cmdStampa_Click);
    connect(cmdGuida, &QPushButton::clicked, this, &frmMag::cmdGuida_Click);
    connect(cmdPlus, &QPushButton::clicked, this, &frmMag::cmdPlus_Click);
    connect(cmdMeno, &QPushButton::clicked, this, &frmMag::cmdMeno_Click);
    connect(cmdScorpora, &QPushButton::clicked, this, [this] { cmdScorpora_Click(); });
    connect(cmdCalcVal, &QPushButton::clicked, this, [this] { cmdCalcVal_Click(); });
    connect(cmdFoto, &QPushButton::clicked, this,
            [this] { mostraFotoArticolo(this, txtCodArt->text(), lblFileFoto); });
    connect(cmdBarCode, &QPushButton::clicked, this,
            [this] { mostraCodiceABarre(this, txtBarre->text()); });

    Form_Load();
    txtCodArt->setFocus();
}

void frmMag::Form_Load()
{
    txtMisura->addItems({QStringLiteral("Pezzo"), QStringLiteral("Collo"), QStringLiteral("Chilo"),
                         QStringLiteral("Litro"), QStringLiteral("Metro quadro")});
    txtMisura->setCurrentIndex(-1);
    txtMisura->setEditText(QString());
    if (fitToScreen())
        setTextBoxHeights(txtMisura->height());
}

void frmMag::closeEvent(QCloseEvent *e)
{
    platform::ScalableWindow::closeEvent(e);
    const QString chiave = lblUnload->text();
    lblUnload->setText(QStringLiteral("menu"));
    Destinazione apri = destinazioneDi(chiave);
    if (!apri)
        apri = destinazioneDi(QStringLiteral("menu"));
    if (apri)
        apri();
}

void frmMag::cmdChiudi_Click() { close(); }

void frmMag::cmdInventario_Click() { esciVerso(QStringLiteral("inventario")); }
void frmMag::cmdListino_Click() { esciVerso(QStringLiteral("listino")); }

// The list menus' buttons: close towards that menu, once its area is there.
void frmMag::esciVerso(const QString &chiave)
{
    if (!destinazioneDi(chiave))
        return;
    lblUnload->setText(chiave);
    close();
}

// ------------------------------------------------------------------ values

QWidget *frmMag::casella(int campo) const { return m_caselle.value(campo - 1); }

QString frmMag::testo(int campo) const { return platform::controlText(casella(campo)); }

void frmMag::impostaTesto(int campo, const QString &t) { platform::setControlText(casella(campo), t); }

ValoriArticolo frmMag::valori() const
{
    return platform::controlTexts(m_caselle.mid(0, kRecordArticoloFields));
}

void frmMag::impostaValori(const ValoriArticolo &v)
{
    platform::setControlTexts(m_caselle.mid(0, kRecordArticoloFields), v);
}

void frmMag::mostraScheda(const ValoriArticolo &v, qint64 n)
{
    impostaValori(v);
    lblPosizione->setText(testoPosizione(n));
}

void frmMag::SvuotaScheda()
{
    lblPosizione->setText(QString());
    for (int c = 1; c <= kRecordArticoloFields; ++c)
        impostaTesto(c, QString());
}

void frmMag::avviso(int icona, const QString &titolo, const QString &testo)
{
    platform::messageBox(this, static_cast<platform::Icon>(icona), platform::Buttons::Ok, titolo, testo);
}

// ------------------------------------------------------------------ browsing

void frmMag::cmdPrimo_Click() { sfoglia(Meta::Primo); }
void frmMag::cmdIndietro_Click() { sfoglia(Meta::Indietro); }
void frmMag::cmdAvanti_Click() { sfoglia(Meta::Avanti); }
void frmMag::cmdUltimo_Click() { sfoglia(Meta::Ultimo); }

void frmMag::sfoglia(Meta meta)
{
    const qint64 c = contaSchede();
    if (c <= 0) {
        if (meta != Meta::Indietro)
            avviso(int(platform::Icon::Exclamation), QStringLiteral("Attenzione!"),
                   QStringLiteral("L'archivio non contiene alcuna scheda."));
        lblPosizione->setText(QString());
        cmdNuovo_Click();
        return;
    }
    const qint64 n = shared::schedaDellaMeta(meta, lblPosizione->text(), c);
    ValoriArticolo v;
    if (!leggiScheda(n, &v))
        return; // the window stays as it was
    impostaValori(v);
    lblPosizione->setText(testoPosizione(n));
}

void frmMag::cmdNuovo_Click()
{
    SvuotaScheda();
    txtCodArt->setFocus();
}

// ------------------------------------------------------------------ save

QString frmMag::etichettaDi(int campo) const
{
    if (campo == campo::FileFoto)
        return QStringLiteral("Foto");
    return casella(campo)->accessibleName();
}

// The checks that keep a card from being stored altered: every character in
// the file's code page, every number's integer part within its field.
bool frmMag::salvabile()
{
    const QString titolo = QStringLiteral("Salvataggio non applicabile");
    for (int c = 1; c <= kRecordArticoloFields; ++c) {
        const QString t = testo(c);
        const qsizetype i = platform::firstUnmappable(t);
        if (i < 0)
            continue;
        avviso(int(platform::Icon::Exclamation), titolo,
               QStringLiteral("La casella \"") + etichettaDi(c) +
                   QStringLiteral("\" contiene il carattere \"") + t.at(i) +
                   QStringLiteral("\", che l'archivio non può memorizzare.\r\n\r\n"
                                  "Sostituirlo o toglierlo prima di salvare la scheda."));
        if (c != campo::FileFoto)
            casella(c)->setFocus();
        return false;
    }
    for (int c : {campo::CostoUnitario, campo::Giacenza, campo::Valore, campo::Sconto, campo::Prezzo,
                  campo::AliquotaIva, campo::Imponibile, campo::Imposta}) {
        if (parteInteraEntra(testo(c), kLayoutArticolo.field(c).width))
            continue;
        avviso(int(platform::Icon::Exclamation), titolo,
               QStringLiteral("Il numero della casella \"") + etichettaDi(c) +
                   QStringLiteral("\" è troppo grande per essere memorizzato in archivio (al "
                                  "massimo ") +
                   QString::number(kLayoutArticolo.field(c).width) +
                   QStringLiteral(" caratteri).\r\n\r\nCorreggere i dati prima di salvare la "
                                  "scheda."));
        casella(c)->setFocus();
        return false;
    }
    return true;
}

void frmMag::cmdSalva_Click()
{
    const QString titoloNo = QStringLiteral("Salvataggio non applicabile");
    struct Obbligo {
        QWidget *box;
        const char *testo;
    };
    const Obbligo obblighi[] = {
        {txtCodArt, "E' necessario specificare il codice articolo."},
        {txtDesc, "E' necessario inserire una descrizione dell'articolo."},
        {txtCosto, "E' necessario specificare il costo unitario dell'articolo."},
        {txtPrezzo, "E' necessario specificare il prezzo di vendita (IVA inclusa) dell'articolo."},
        {txtAliquota, "E' necessario specificare l'aliquota IVA applicata all'articolo."},
    };
    for (const Obbligo &o : obblighi) {
        if (!static_cast<QLineEdit *>(o.box)->text().trimmed().isEmpty())
            continue;
        avviso(int(platform::Icon::Exclamation), titoloNo, QString::fromUtf8(o.testo));
        o.box->setFocus();
        return;
    }
    const qint64 aliquota = valoreAliquota(txtAliquota->text());
    if (!aliquotaAmmessa(aliquota)) {
        avviso(int(platform::Icon::Exclamation), titoloNo,
               QStringLiteral("L'aliquota IVA applicata all'articolo non rientra fra quelle "
                              "previste dalla legge.\r\n\r\nSi prega di utilizzare uno dei "
                              "seguenti valori percentuali: %1.")
                   .arg(invoices::elencoAliquote(u"%1%")));
        txtAliquota->setFocus();
        return;
    }
    if (!salvabile())
        return;
    // The rate as stored; when that changes its value (22,9 is stored as 22)
    // the split is made again at the stored rate.
    double letta = 0;
    if (!valoreDi(txtAliquota->text(), &letta) || letta != double(aliquota)) {
        txtImpone->clear();
        txtImposta->clear();
    }
    txtAliquota->setText(QString::number(aliquota));

    auto vuoto = [](QLineEdit *e) { return e->text().trimmed().isEmpty(); };
    auto errore = [this] {
        QApplication::beep();
        avviso(int(platform::Icon::None), QStringLiteral("Messaggio di errore"),
               QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\n") + kTestoProtezione);
    };
    if (!vuoto(txtPrezzo) && !vuoto(txtAliquota) && vuoto(txtImpone)) {
        const Calcolo r = cmdScorpora_Click();
        if (r == Calcolo::Fermato)
            return;
        if (r == Calcolo::Illeggibile)
            return errore();
    }
    if (!vuoto(txtCosto) && !vuoto(txtGiace) && vuoto(txtValore)) {
        const Calcolo r = cmdCalcVal_Click();
        if (r == Calcolo::Fermato)
            return;
        if (r == Calcolo::Illeggibile)
            return errore();
    }
    if (vuoto(txtGiace) && !vuoto(txtValore))
        txtValore->setText(QStringLiteral("0,00"));
    if (vuoto(txtGiace))
        txtGiace->setText(QStringLiteral("0"));
    if (vuoto(txtValore))
        txtValore->setText(QStringLiteral("0,00"));
    if (!salvabile())
        return;

    const bool nuova = lblPosizione->text().isEmpty();
    const qint64 c = contaSchede();
    qint64 n = 0;
    Esito e = Esito::Errore;
    if (c >= 0 && nuova) {
        n = c + 1;
        e = scriviScheda(n, valori());
    } else if (c >= 0) {
        n = numeroScheda(lblPosizione->text());
        if (n < 1 || n > c) {
            QApplication::beep();
            avviso(int(platform::Icon::Exclamation), QStringLiteral("Messaggio di errore"),
                   QStringLiteral("Impossibile salvare le modifiche."));
            // What was typed stays; the card becomes new, so the next save
            // appends it instead of writing over another card.
            lblPosizione->setText(QString());
            return;
        }
        e = scriviScheda(n, valori());
    }
    // A file ending with part of a card takes the card once that part is set
    // aside, with the user's consent.
    if (e == Esito::NonIntero) {
        if (!shared::separaSchedaIncompleta(this, kLayoutArticolo))
            return;
        e = scriviScheda(n, valori());
    }
    if (e != Esito::Fatto)
        return errore();
    if (nuova)
        lblPosizione->setText(testoPosizione(n));
    const QString codice = txtCodArt->text().trimmed();
    avviso(int(platform::Icon::Information), QStringLiteral("Salvataggio terminato"),
           nuova ? QStringLiteral("La scheda n. ") + lblPosizione->text() +
                       QStringLiteral(" relativa all'articolo ") + codice +
                       QStringLiteral(" è stata inserita in archivio.")
                 : QStringLiteral("Le modifiche apportate alla scheda n. ") + lblPosizione->text() +
                       QStringLiteral(" relativa all'articolo ") + codice +
                       QStringLiteral(" sono state inserite in archivio."));
}

// ------------------------------------------------------------------ delete

void frmMag::picVuoto_MouseUp()
{
    if (lblPosizione->text().isEmpty()) {
        avviso(int(platform::Icon::Information), QStringLiteral("Operazione non applicabile"),
               QStringLiteral("La cancellazione può essere applicata soltanto ad una scheda già "
                              "presente in archivio.\r\n\r\nSe si vuole semplicemente vuotare "
                              "tutti i campi di testo, fare clic su Nuovo."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Conferma eliminazione"),
                             QStringLiteral("Si vuole proprio cancellare la scheda n.") +
                                 lblPosizione->text() + QStringLiteral("?")) != platform::Answer::Yes)
        return;
    const qint64 k = numeroScheda(lblPosizione->text());
    const Esito e = eliminaScheda(k);
    if (e != Esito::Fatto) {
        QApplication::beep();
        QString testo = QStringLiteral("Impossibile eliminare la scheda.\r\n\r\n");
        if (e == Esito::NonIntero)
            testo += shared::testoSchedaIncompleta(kLayoutArticolo);
        else if (e == Esito::FuoriIntervallo)
            testo += QStringLiteral("La scheda n.") + lblPosizione->text() +
                     QStringLiteral(" non è presente in archivio.");
        else
            testo += kTestoProtezione;
        avviso(int(platform::Icon::Information), QStringLiteral("Messaggio di errore"), testo);
        return;
    }
    lblPosizione->setText(testoPosizione(k));
    cmdIndietro_Click();
    avviso(int(platform::Icon::Information), QStringLiteral("Cancellazione terminata"),
           QStringLiteral("La scheda è stata rimossa dall'archivio."));
}

// ------------------------------------------------------------------ opening

QWidget *apriDaMenu()
{
    auto *w = new frmMag;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->showMaximized();
    return w;
}

} // namespace articles
