// The customer card window: layout, browsing, new, save, delete and closing.
// The field entry and the action buttons are in frmScheda_campi.cpp and
// frmScheda_azioni.cpp.
#include "customers/frmScheda.h"

#include "customers/core/ArchivioClienti.h"
#include "customers/core/SchedaCliente.h"
#include "invoices/Provincia.h"
#include "invoices/core/DatiFattura.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/ShellServices.h"
#include "shared/Aspetto.h"
#include "shared/SchedaIncompleta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QStyle>

namespace customers {

using platform::place;

namespace {

QFrame *pannello(QWidget *parent, const char *name, const QColor &colour, double l, double t,
                 double w, double h, bool border = true)
{
    return platform::makeColouredFrame(parent, QString::fromLatin1(name), {l, t, w, h}, colour, border);
}

QPushButton *pulsante(QWidget *parent, const char *name, const QString &tip, const char *meaning,
                      double l, double t, double w, double h, const QString &accessible = {})
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    platform::setPicture(b, QString::fromLatin1(meaning), platform::px(qMin(w, h)) - 8);
    b->setToolTip(tip);
    b->setAccessibleName(accessible.isEmpty() ? tip.trimmed() : accessible);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    place(b, l, t, w, h);
    return b;
}

QToolButton *pulsanteGrande(QWidget *parent, const char *name, const QString &caption,
                            const char *meaning, double l)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    platform::setPicture(b, QString::fromLatin1(meaning), 32);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFont(shared::verdana(8.25, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    place(b, l, 120, 1095, 975);
    return b;
}

} // namespace

frmScheda::frmScheda(QWidget *parent)
    : platform::ScalableDialog(parent, platform::EscKey::Inert)
{
    setObjectName(QStringLiteral("frmScheda"));
    setWindowTitle(QStringLiteral("Gestione clienti"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(platform::px(11880), platform::px(8595));
    setAutoFillBackground(true);
    const QColor grey(192, 192, 192), lightGrey(224, 224, 224), navy(0, 0, 128);
    platform::setBackground(this, grey);

    picContainer = pannello(this, "picContainer", grey, 180, 225, 11550, 7995, false);

    // Left column.
    auto *fraNote = new QFrame(picContainer);
    fraNote->setObjectName(QStringLiteral("fraNote"));
    fraNote->setFrameShape(QFrame::Box);
    fraNote->setFrameShadow(QFrame::Sunken);
    place(fraNote, 90, 45, 3150, 7830);
    cmdLogo = new QPushButton(fraNote);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));
    cmdLogo->setText(QStringLiteral("Clienti"));
    platform::setPicture(cmdLogo, QStringLiteral("clienti"), 64);
    cmdLogo->setFont(shared::verdana(14, true));
    cmdLogo->setEnabled(false);
    cmdLogo->setFocusPolicy(Qt::NoFocus);
    place(cmdLogo, 180, 270, 2805, 2400);
    QFrame *picNumero = pannello(fraNote, "picNumero", lightGrey, 180, 2790, 2805, 285);
    lblPosizione = new QLabel(picNumero);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    lblPosizione->setFont(arial);
    platform::setForeground(lblPosizione, QColor(255, 0, 0));
    lblPosizione->setAccessibleName(QStringLiteral("Numero della scheda"));
    lblPosizione->setGeometry(0, 0, picNumero->width(), picNumero->height());

    auto etichetta = [&](QWidget *parent, const char *name, const QString &text, double l, double t,
                         double w) {
        auto *lb = new QLabel(text, parent);
        lb->setObjectName(QString::fromLatin1(name));
        lb->setFont(shared::verdana(8.25));
        platform::setForeground(lb, navy);
        place(lb, l, t, w, 225);
        return lb;
    };
    auto riga = [&](QLineEdit **slot, const char *name, int limit, QWidget *parent, double l,
                    double t, double w, double h, QLabel *label) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(limit);
        e->setFont(shared::verdana(8.25, true));
        platform::setForeground(e, Qt::black);
        shared::sfondoCasella(e);
        place(e, l, t, w, h);
        label->setBuddy(e);
        e->setAccessibleName(label->text());
        *slot = e;
        return e;
    };
    auto note = [&](QPlainTextEdit **slot, const char *name, int limit, double t, double h,
                    QLabel *label) {
        auto *e = platform::makeTextArea(fraNote, QString::fromLatin1(name), limit, {180, t, 2775, h},
                                         QString(), shared::verdana(8.25, true));
        shared::sfondoCasella(e);
        label->setBuddy(e);
        e->setAccessibleName(label->text());
        *slot = e;
    };
    // Their limits count a line break as CR LF.
    note(&txtNot, "txtNot", 600, 3375, 1965,
         etichetta(fraNote, "lblAnnota", QStringLiteral("Annotazioni"), 180, 3150, 2775));
    note(&txtCarica, "txtCarica", 500, 5715, 1920,
         etichetta(fraNote, "lblCarica", QStringLiteral("Documento di identità"), 180, 5490, 2775));
    platform::setForeground(txtCarica, QColor(255, 0, 0));

    // Middle column: the person.
    QFrame *picCont01 = pannello(picContainer, "picCont01", grey, 3510, 135, 3795, 6255);
    QWidget *p1 = picCont01;
    riga(&txtQual, "txtQual", 50, p1, 240, 360, 3300, 285,
         etichetta(p1, "lblQual", QStringLiteral("Codice cliente"), 240, 120, 3300));
    riga(&txtCog, "txtCog", 30, p1, 240, 1020, 3300, 285,
         etichetta(p1, "lblCog", QStringLiteral("Cognome"), 240, 780, 3300));
    riga(&txtNom, "txtNom", 30, p1, 240, 1665, 3300, 285,
         etichetta(p1, "lblNom", QStringLiteral("Nome"), 240, 1440, 3300));
    riga(&txtAzi, "txtAzi", 50, p1, 240, 2340, 3300, 285,
         etichetta(p1, "lblAzi", QStringLiteral("Azienda"), 240, 2100, 3300));
    riga(&txtInd, "txtInd", 50, p1, 240, 3000, 2505, 285,
         etichetta(p1, "lblInd", QStringLiteral("Indirizzo"), 240, 2760, 2505));
    riga(&txtNum, "txtNum", 12, p1, 2940, 3000, 600, 285,
         etichetta(p1, "lblNum", QStringLiteral("N."), 2940, 2760, 600));
    riga(&txtCit, "txtCit", 50, p1, 240, 3660, 3300, 285,
         etichetta(p1, "lblCit", QStringLiteral("Città"), 240, 3420, 3300));
    {
        QLabel *l = etichetta(p1, "lblPrv", QStringLiteral("Prov."), 240, 4080, 1095);
        txtPrv = new QComboBox(p1);
        txtPrv->setObjectName(QStringLiteral("txtPrv"));
        txtPrv->setEditable(true);
        txtPrv->setInsertPolicy(QComboBox::NoInsert);
        txtPrv->setCompleter(nullptr);
        txtPrv->addItems(invoices::codiciProvincia());
        txtPrv->setCurrentIndex(-1);
        txtPrv->setEditText(QString());
        txtPrv->setFont(shared::verdana(8.25, true));
        shared::sfondoCasella(txtPrv);
        place(txtPrv, 240, 4320, 1095, 315);
        l->setBuddy(txtPrv);
        txtPrv->setAccessibleName(QStringLiteral("Provincia"));
    }
    riga(&txtCap, "txtCap", 8, p1, 2415, 4320, 1125, 315,
         etichetta(p1, "lblCap", QStringLiteral("CAP"), 2415, 4080, 1125));
    riga(&txtData, "txtData", 60, p1, 240, 4980, 3300, 285,
         etichetta(p1, "lblData", QStringLiteral("Modalità di pagamento"), 240, 4740, 3300));
    riga(&txtLuogo, "txtLuogo", 200, p1, 240, 5640, 3300, 285,
         etichetta(p1, "lblLuogo", QStringLiteral("Banca d'appoggio"), 240, 5400, 3300));

    // Right column: contacts and tax data with their buttons.
    QFrame *picCont02 = pannello(picContainer, "picCont02", grey, 7635, 135, 3795, 6255);
    QWidget *p2 = picCont02;
    struct Contatto {
        QLineEdit **box;
        const char *name, *label, *labelName;
        int limit;
        QPushButton **button;
        const char *buttonName, *tip, *accessible;
        const char *icon;
    };
    const Contatto contatti[] = {
        {&txtCas, "txtCas", "Tel. casa", "lblCas", 20, &cmdCasa, "cmdCasa", " Chiama ",
         "Chiama casa", "telefono"},
        {&txtUff, "txtUff", "Tel. ufficio", "lblUff", 20, &cmdUff, "cmdUff", " Chiama ",
         "Chiama ufficio", "telefono"},
        {&txtFax, "txtFax", "Fax", "lblFax", 20, &cmdFax, "cmdFax", " Chiama ", "Chiama fax",
         "telefono"},
        {&txtCel, "txtCel", "Cellulare", "lblCel", 20, &cmdCello, "cmdCello", " Chiama ",
         "Chiama cellulare", "telefono"},
        {&txtEma, "txtEma", "E-mail", "lblEma", 50, &cmdEmail, "cmdEmail", " Invia ",
         "Invia e-mail", "email"},
        {&txtWeb, "txtWeb", "Sito Web", "lblWeb", 100, &cmdWeb, "cmdWeb", " Vai ",
         "Vai al sito Web", "web"},
        {&txtIva, "txtIva", "Partita IVA", "lblIva", 11, &cmdCheckIva, "cmdCheckIva",
         " Controlla ", "Controlla partita IVA", "controlla"},
        {&txtCodFisc, "txtCodFisc", "Codice fiscale", "lblCodFisc", 16, &cmdCheckFisc,
         "cmdCheckFisc", " Controlla ", "Controlla codice fiscale", "controlla"},
        {&txtCarta, "txtCarta", "Carta di credito", "lblCarta", 16, &cmdCarta, "cmdCarta",
         " Controlla ", "Controlla carta di credito", "controlla"},
    };
    for (int i = 0; i < 9; ++i) {
        const Contatto &c = contatti[i];
        const double top = 120 + i * 660;
        riga(c.box, c.name, c.limit, p2, 240, top + 240, 2475, 285,
             etichetta(p2, c.labelName, QString::fromUtf8(c.label), 240, top, 2475));
        *c.button = pulsante(p2, c.buttonName, QString::fromUtf8(c.tip), c.icon, 2880, top + 60,
                             675, 615, QString::fromUtf8(c.accessible));
        (*c.button)->setEnabled(false);
    }

    // Browsing.
    QFrame *picFrecce = pannello(picContainer, "picFrecce", lightGrey, 3510, 6600, 1215, 1275);
    cmdPrimo = pulsante(picFrecce, "cmdPrimo", QStringLiteral(" Prima scheda "),
                        "primo", 120, 120, 375, 375);
    cmdUltimo = pulsante(picFrecce, "cmdUltimo", QStringLiteral(" Ultima scheda "),
                         "ultimo", 660, 120, 375, 375);
    cmdIndietro = pulsante(picFrecce, "cmdIndietro", QStringLiteral(" Scheda precedente "),
                           "precedente", 120, 720, 375, 375);
    cmdAvanti = pulsante(picFrecce, "cmdAvanti", QStringLiteral(" Scheda successiva "),
                         "successivo", 660, 720, 375, 375);

    QFrame *picControlli = pannello(picContainer, "picControlli", lightGrey, 4860, 6600, 4995, 1275);
    cmdNuovo = pulsanteGrande(picControlli, "cmdNuovo", QStringLiteral("Nuovo"),
                              "nuovo", 120);
    cmdSalva = pulsanteGrande(picControlli, "cmdSalva", QStringLiteral("Salva"),
                              "salva", 1320);
    cmdStampa = pulsanteGrande(picControlli, "cmdStampa", QStringLiteral("Stampa"),
                               "stampa", 2520);
    cmdTrova = pulsanteGrande(picControlli, "cmdTrova", QStringLiteral("Trova"),
                              "trova", 3720);

    QFrame *picBackup = pannello(picContainer, "picBackup", lightGrey, 10000, 6600, 645, 585);
    cmdBackup = pulsante(picBackup, "cmdBackup", QStringLiteral(" Backup "),
                         "backup", 90, 90, 435, 375);
    QFrame *picElimina = pannello(picContainer, "picElimina", lightGrey, 10780, 6600, 645, 585);
    picVuoto = new platform::PictureButton(QStringLiteral("picVuoto"), QStringLiteral(" Elimina "),
                                           picElimina);
    platform::setPicture(picVuoto, QStringLiteral("elimina"), 22);
    picVuoto->setAlignment(Qt::AlignCenter);
    place(picVuoto, 90, 90, 435, 375);
    picVuoto->setDesignPlace(90, 90);
    cmdGuida = pulsante(picContainer, "cmdGuida", QStringLiteral(" Guida "),
                        "aiuto", 10000, 7500, 375, 375);
    cmdChiudi = pulsante(picContainer, "cmdChiudi", QStringLiteral(" Chiudi "),
                         "chiudi", 11055, 7500, 375, 375);

    lblMemory = new QLabel(QStringLiteral("normale"), picContainer);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    place(lblMemory, 7380, 135);
    lblMemory->hide();

    m_caselle = {txtQual, txtCog,  txtNom, txtData, txtLuogo, txtAzi,     txtInd,   txtNum,
                 txtCit,  txtPrv,  txtCap, txtCas,  txtUff,   txtFax,     txtCel,   txtEma,
                 txtWeb,  txtIva,  txtCodFisc, txtCarta, txtNot, txtCarica};
    m_catena = {txtQual, txtCog, txtNom, txtAzi, txtInd, txtNum, txtCit, txtPrv, txtCap, txtData,
                txtLuogo, txtCas, txtUff, txtFax, txtCel, txtEma, txtWeb, txtIva, txtCodFisc,
                txtCarta, txtNot};

    // Tab order: the boxes, then the buttons; the four large buttons as they
    // are read, left to right.
    QList<QWidget *> tab = m_catena;
    tab.append(txtCarica);
    for (QWidget *b : std::initializer_list<QWidget *>{
             cmdEmail, cmdCello, cmdFax, cmdUff, cmdWeb, cmdCasa, cmdCheckIva, cmdCheckFisc,
             cmdPrimo, cmdUltimo, cmdIndietro, cmdAvanti, cmdNuovo, cmdSalva, cmdStampa, cmdTrova,
             cmdCarta, cmdGuida, cmdChiudi, picVuoto, cmdBackup})
        tab.append(b);
    platform::setTabChain(tab);

    collegaCampi();
    platform::keepBoxesSingleLine(this);

    connect(cmdPrimo, &QPushButton::clicked, this, &frmScheda::cmdPrimo_Click);
    connect(cmdIndietro, &QPushButton::clicked, this, &frmScheda::cmdIndietro_Click);
    connect(cmdAvanti, &QPushButton::clicked, this, &frmScheda::cmdAvanti_Click);
    connect(cmdUltimo, &QPushButton::clicked, this, &frmScheda::cmdUltimo_Click);
    connect(cmdNuovo, &QToolButton::clicked, this, &frmScheda::cmdNuovo_Click);
    connect(cmdSalva, &QToolButton::clicked, this, &frmScheda::cmdSalva_Click);
    connect(picVuoto, &platform::PictureButton::released, this, &frmScheda::picVuoto_MouseUp);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmScheda::cmdChiudi_Click);
    connect(cmdCasa, &QPushButton::clicked, this, &frmScheda::cmdCasa_Click);
    connect(cmdUff, &QPushButton::clicked, this, &frmScheda::cmdUff_Click);
    connect(cmdFax, &QPushButton::clicked, this, &frmScheda::cmdFax_Click);
    connect(cmdCello, &QPushButton::clicked, this, &frmScheda::cmdCello_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmScheda::cmdEmail_Click);
    connect(cmdWeb, &QPushButton::clicked, this, &frmScheda::cmdWeb_Click);
    connect(cmdCheckIva, &QPushButton::clicked, this, &frmScheda::cmdCheckIva_Click);
    connect(cmdCheckFisc, &QPushButton::clicked, this, &frmScheda::cmdCheckFisc_Click);
    connect(cmdCarta, &QPushButton::clicked, this, &frmScheda::cmdCarta_Click);
    connect(cmdGuida, &QPushButton::clicked, this, &frmScheda::cmdGuida_Click);
    connect(cmdStampa, &QToolButton::clicked, this, &frmScheda::cmdStampa_Click);
    connect(cmdTrova, &QToolButton::clicked, this, &frmScheda::cmdTrova_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmScheda::cmdBackup_Click);

    Form_Load();
    txtQual->setFocus();
}

void frmScheda::Form_Load()
{
    if (fitToScreen())
        setTextBoxHeights(txtPrv->height());
}

void frmScheda::closeEvent(QCloseEvent *e)
{
    platform::ScalableDialog::closeEvent(e);
    if (lblMemory->text().trimmed() != QLatin1String("normale")) {
        lblMemory->setText(QStringLiteral("normale"));
        platform::openMainMenu();
    }
}

void frmScheda::cmdChiudi_Click() { close(); }

// ------------------------------------------------------------------ values

QWidget *frmScheda::casella(int campo) const { return m_caselle.value(campo - 1); }

QString frmScheda::testo(int campo) const { return platform::controlText(casella(campo)); }

void frmScheda::impostaTesto(int campo, const QString &t)
{
    // The card keeps what its boxes can hold: a longer text (the invoice's
    // VAT box is wider) is cut to the box.
    QWidget *w = casella(campo);
    auto *e = qobject_cast<QLineEdit *>(w);
    platform::setControlText(w, e ? t.left(e->maxLength()) : t);
}

ValoriCliente frmScheda::valori() const
{
    return platform::controlTexts(m_caselle.mid(0, kRecordClienteFields));
}

void frmScheda::impostaValori(const ValoriCliente &v)
{
    for (int c = 1; c <= kRecordClienteFields; ++c)
        impostaTesto(c, v.value(c - 1));
}

void frmScheda::mostraScheda(const ValoriCliente &v, qint64 n)
{
    impostaValori(v);
    lblPosizione->setText(testoPosizione(n));
}

void frmScheda::SvuotaScheda()
{
    lblPosizione->setText(QString());
    for (int c = 1; c <= kRecordClienteFields; ++c)
        if (c != campo::Provincia)
            impostaTesto(c, QString());
    txtPrv->setEditText(QString());
}

// ------------------------------------------------------------------ browsing

void frmScheda::cmdPrimo_Click() { sfoglia(Meta::Primo); }
void frmScheda::cmdIndietro_Click() { sfoglia(Meta::Indietro); }
void frmScheda::cmdAvanti_Click() { sfoglia(Meta::Avanti); }
void frmScheda::cmdUltimo_Click() { sfoglia(Meta::Ultimo); }

void frmScheda::sfoglia(Meta meta)
{
    const qint64 c = contaSchede();
    if (c <= 0) {
        if (meta != Meta::Indietro)
            platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                                 QStringLiteral("Attenzione!"),
                                 QStringLiteral("L'archivio non contiene alcuna scheda."));
        lblPosizione->setText(QString());
        cmdNuovo_Click();
        return;
    }
    const qint64 n = shared::schedaDellaMeta(meta, lblPosizione->text(), c);
    ValoriCliente v;
    if (!leggiScheda(n, &v))
        return;
    lblPosizione->setText(testoPosizione(n));
    impostaValori(v);
}

void frmScheda::cmdNuovo_Click()
{
    for (int c = 1; c <= kRecordClienteFields; ++c)
        impostaTesto(c, QString());
    lblPosizione->setText(QString());
    txtQual->setFocus();
}

// ------------------------------------------------------------------ save

void frmScheda::cmdSalva_Click()
{
    const bool cog = txtCog->text().trimmed().isEmpty();
    const bool nom = txtNom->text().trimmed().isEmpty();
    const bool azi = txtAzi->text().trimmed().isEmpty();
    const QString titoloNo = QStringLiteral("Salvataggio non applicabile");
    if (cog && azi) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloNo,
                             QStringLiteral("E' necessario specificare il cognome del cliente "
                                            "intestatario della scheda."));
        txtCog->setFocus();
        return;
    }
    if (nom && azi) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok, titoloNo,
                             QStringLiteral("E' necessario specificare il nome del cliente "
                                            "intestatario della scheda."));
        txtNom->setFocus();
        return;
    }
    const bool nuova = lblPosizione->text().isEmpty();
    qint64 n = 0;
    Esito e = Esito::Errore;
    if (nuova) {
        const qint64 c = contaSchede();
        if (c >= 0) {
            n = c + 1;
            e = scriviScheda(n, valori());
        }
    } else {
        n = numeroScheda(lblPosizione->text());
        const qint64 c = contaSchede();
        if (c >= 0 && (n < 1 || n > c)) {
            QApplication::beep();
            platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                                 QStringLiteral("Messaggio di errore"),
                                 QStringLiteral("Impossibile salvare le modifiche."));
            // What was typed stays; the card becomes new, so the next save
            // appends it instead of writing over another card.
            lblPosizione->setText(QString());
            return;
        }
        if (c >= 0)
            e = scriviScheda(n, valori());
    }
    // A file ending with part of a card takes the card once that part is set
    // aside, with the user's consent.
    if (e == Esito::NonIntero) {
        if (!shared::separaSchedaIncompleta(this, kLayoutCliente))
            return;
        e = scriviScheda(n, valori());
    }
    if (e != Esito::Fatto) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::None, platform::Buttons::Ok,
                             QStringLiteral("Messaggio di errore"),
                             QStringLiteral("Il sistema non permette di salvare i dati.\r\n\r\n"
                                            "Accertarsi che il file di archivio non abbia "
                                            "attributi di protezione."));
        return;
    }
    if (nuova)
        lblPosizione->setText(testoPosizione(n));
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Salvataggio terminato"),
                         confermaSalvataggio(nuova, lblPosizione->text(), txtCog->text(),
                                             txtNom->text(), txtAzi->text()));
}

// ------------------------------------------------------------------ delete

void frmScheda::picVuoto_MouseUp()
{
    if (lblPosizione->text().isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Operazione non applicabile"),
                             QStringLiteral("La cancellazione può essere applicata soltanto ad "
                                            "una scheda già presente in archivio.\r\n\r\nSe si "
                                            "vuole semplicemente vuotare tutti i campi di testo, "
                                            "fare clic su Nuovo."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Conferma operazione"),
                             QStringLiteral("Si vuole proprio cancellare la scheda n.") +
                                 lblPosizione->text() + QStringLiteral("?")) !=
        platform::Answer::Yes)
        return;
    const qint64 k = numeroScheda(lblPosizione->text());
    if (const Esito e = eliminaScheda(k); e != Esito::Fatto) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Messaggio di errore"),
                             QStringLiteral("Impossibile eliminare la scheda.\r\n\r\n") +
                                 (e == Esito::NonIntero ? shared::testoSchedaIncompleta(kLayoutCliente)
                                                        : QStringLiteral("Accertarsi che il file di archivio "
                                                                         "non abbia attributi di protezione.")));
        return;
    }
    // The card before the deleted one (card 1 when the first was deleted).
    lblPosizione->setText(testoPosizione(k));
    cmdIndietro_Click();
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Cancellazione terminata"),
                         QStringLiteral("La scheda è stata rimossa dall'archivio."));
}

// ------------------------------------------------------------------ opening

QWidget *apriDaMenu()
{
    auto *w = new frmScheda;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->lblMemory->setText(QStringLiteral("esclusivo"));
    w->showMaximized();
    return w;
}

void apriDaFattura(frmFattura *f)
{
    frmScheda w(f);
    const invoices::DatiCliente d = f->leggiCliente();
    // Each box keeps what its card field holds.
    const std::pair<int, QString> copia[] = {
        {campo::Cognome, d.cognome},         {campo::Nome, d.nome},
        {campo::Azienda, d.ditta},           {campo::Indirizzo, d.indirizzo},
        {campo::Civico, d.civico},           {campo::Cap, d.cap},
        {campo::Citta, d.citta},             {campo::Provincia, d.provincia},
        {campo::PartitaIva, d.partitaIva},   {campo::CodiceFiscale, d.codiceFiscale},
        {campo::ModalitaPagamento, f->txtPaga->currentText()},
        {campo::Banca, f->txtBanca->text()},
    };
    for (const auto &[c, t] : copia)
        w.impostaTesto(c, t);
    w.setWindowState(Qt::WindowMaximized);
    platform::execModal(&w);
}

} // namespace customers
