#include "queries/frmFindFatt.h"

#include "invoices/frmFattura.h"
#include "platform/Printer.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/core/FailureTexts.h"
#include "platform/Forms.h"
#include "platform/LongList.h"
#include "platform/Pictures.h"
#include "queries/core/ElencoFatture.h"
#include "queries/StampaElencoFatture.h"
#include "shared/Aspetto.h"
#include "shared/ListaRicerca.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace queries {

using platform::place;
using platform::verdana;

namespace {

const QColor kOro(218, 165, 32);

// The list's font, and the advances through which its lines are measured as
// they are read, for the list to find its widest line among a few.
QFont fontLista() { return verdana(8.25); }
const platform::CodePageAdvances *avanzamentiLista() { return &platform::codePageAdvances(fontLista()); }

} // namespace

frmFindFatt::frmFindFatt(frmFattura *editor, QWidget *parent)
    : platform::FixedDialog({QStringLiteral("frmFindFatt"), QStringLiteral("Trova fattura"), 7815, 5460,
                             std::nullopt, platform::kTitleAndCloseFlags, std::nullopt},
                            parent ? parent : editor),
      m_editor(editor)
{
    // The surname list's archive is read on the scans' helper threads while
    // the window is built, and the list taken once it is.
    LetturaFatture lettura(archivio(), Modo::Cognome, std::move(m_spazio), avanzamentiLista());

    // Black behind the controls; the boxes, buttons and list keep their own colours.
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
    }

    auto colorata = [](QLabel *l, const QColor &c) {
        platform::setForeground(l, c);
        return l;
    };
    imgTitolo = colorata(platform::makeLabel(this, QStringLiteral("imgTitolo"), QStringLiteral("Trova fattura"), {240, 120, 4500, 540}, verdana(18, true)), kOro);
    imgLogo = colorata(platform::makeLabel(this, QStringLiteral("imgLogo"), QStringLiteral("Bolmeris"), {5400, 180, 2175, 420}, verdana(12, true)), Qt::white);
    imgLogo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFrame *line1 = platform::makeColouredFrame(this, QStringLiteral("Line1"), {240, 720, 7335, 15}, Qt::white,
                                                false);
    line1->setFrameShape(QFrame::HLine);
    imgOrdina = colorata(platform::makeLabel(this, QStringLiteral("imgOrdina"), QStringLiteral("Ordina per..."), {240, 840, 4000, 330}, verdana(11, true)), kOro);

    auto pulsante = [this](const QString &name, const QString &caption, double left) {
        QPushButton *b = platform::makeButton(this, name, caption, {left, 1230, 1770, 390}, verdana(8.25));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdData = pulsante(QStringLiteral("cmdData"), QStringLiteral("C.F. cliente"), 240);
    cmdTotale = pulsante(QStringLiteral("cmdTotale"), QStringLiteral("Nome cliente"), 2095);
    cmdArticolo = pulsante(QStringLiteral("cmdArticolo"), QStringLiteral("Rag. soc. cliente"), 3950);
    cmdCliente = pulsante(QStringLiteral("cmdCliente"), QStringLiteral("Numero fattura"), 5805);
    connect(cmdData, &QPushButton::clicked, this, &frmFindFatt::cmdData_Click);
    connect(cmdTotale, &QPushButton::clicked, this, &frmFindFatt::cmdTotale_Click);
    connect(cmdArticolo, &QPushButton::clicked, this, &frmFindFatt::cmdArticolo_Click);
    connect(cmdCliente, &QPushButton::clicked, this, &frmFindFatt::cmdCliente_Click);

    imgInfo = shared::immagineASinistra(this, QStringLiteral("imgInfo"), QStringLiteral("informazioni"), 18,
                                        {240, 1770, 300, 300});
    lblInfo = colorata(platform::makeLabel(this, QStringLiteral("lblInfo"), QStringLiteral("Digitare i primi caratteri della voce ricercata."), {630, 1800, 6945, 255}, verdana(8.25)), Qt::white);
    Text1 = platform::makeLineEdit(this, QStringLiteral("Text1"), 32767, {240, 2130, 7335, 315},
                                   QStringLiteral("Trova nell'elenco"), verdana(8.25));
    lblInfo->setBuddy(Text1);
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, &frmFindFatt::Text1_Change);

    costruisciLista();

    lblClick = colorata(platform::makeLabel(this, QStringLiteral("lblClick"), QStringLiteral("Fare doppio clic sulla voce selezionata"), {840, 4620, 6135, 255}, verdana(8.25)), QColor(255, 255, 0));
    lblClick->setAlignment(Qt::AlignCenter);
    lblClick->hide();
    lblClick->installEventFilter(this);

    lblMemory = platform::makeLabel(this, QStringLiteral("lblMemory"), QString(), {});
    lblMemory->hide();

    picStampa = platform::makePictureButton(this, QStringLiteral("picStampa"), QStringLiteral(" Stampa "),
                                            QStringLiteral("stampa"), 28, {240, 4860, 480, 480});
    connect(picStampa, &platform::PictureButton::released, this, &frmFindFatt::picStampa_Click);
    picChiudi01 = platform::makePictureButton(this, QStringLiteral("picChiudi01"), QStringLiteral(" Chiudi "),
                                              QStringLiteral("chiudi"), 28, {7095, 4860, 480, 480});
    connect(picChiudi01, &platform::PictureButton::released, this, &frmFindFatt::picChiudi01_Click);

    platform::keepBoxesSingleLine(this);

    // Form_Load: the surname list; every mode button stays enabled.
    costruisci(Modo::Cognome, &lettura);
    Text1->setFocus();
}

// The list of invoices: grey, one line a row, picked by a click, opened by a
// double click; the mouse over a line shows it whole as a tooltip.
void frmFindFatt::costruisciLista()
{
    List1 = new platform::LongList(this);
    shared::preparaLista(List1, QStringLiteral("List1"), QStringLiteral("Fatture"), fontLista(),
                         platform::bgr(0xE0E0E0), this);
    m_model = new shared::ModelloRighe(this);
    List1->setModel(m_model);
    place(List1, 240, 2520, 7335, 2040);
    // A line chosen by the mouse, by the keys or by the find box shows the hint.
    shared::allaScelta(List1, this, [this] { List1_Click(); });
    connect(List1, &QListView::doubleClicked, this, &frmFindFatt::List1_DblClick);
    List1->installEventFilter(this); // Enter on a line recalls it
}

QStringList frmFindFatt::righe() const { return m_model->righe().testi(); }

QString frmFindFatt::rigaSelezionata() const
{
    const int i = shared::rigaSelezionata(List1);
    return i < 0 ? QString() : m_model->righe().riga(i);
}

void frmFindFatt::selezionaRiga(int index) { shared::selezionaRiga(List1, index); }

QString frmFindFatt::archivio() const { return m_editor ? m_editor->archivioAperto() : QString(); }

bool frmFindFatt::costruisci(Modo modo, LetturaFatture *avviata)
{
    const bool numero = modo == Modo::Numero;
    if (numero)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    lblMemory->setText(parolaModo(modo));
    // The new list is written in the memory of the list before the last,
    // and the last one's kept for the next: two lists' blocks, the same from
    // one list to the next (new blocks each time left the old ones
    // scattered, and the process grew with every list).
    m_modo = modo;
    ElencoFatture elenco =
        avviata ? avviata->elenco() : elencoFatture(archivio(), modo, std::move(m_spazio), avanzamentiLista());
    // One reset of the model fills the list in one go and paints its rows
    // once; its scroll bars only where their ranges change.
    m_spazio = m_model->setRighe(std::move(elenco.righe));
    if (numero)
        QApplication::restoreOverrideCursor();
    if (!elenco.letto) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::warningErrorTitle(),
                             platform::failures::fileNotOpened());
    }
    return elenco.letto;
}

void frmFindFatt::abilitaPulsanti(QPushButton *proprio)
{
    for (QPushButton *b : {cmdData, cmdTotale, cmdArticolo, cmdCliente})
        b->setEnabled(b != proprio);
}

void frmFindFatt::cmdTotale_Click()
{
    costruisci(Modo::Nome);
    abilitaPulsanti(cmdTotale);
}

void frmFindFatt::cmdArticolo_Click()
{
    costruisci(Modo::Ditta);
    abilitaPulsanti(cmdArticolo);
}

void frmFindFatt::cmdCliente_Click()
{
    costruisci(Modo::Numero);
    abilitaPulsanti(cmdCliente);
}

void frmFindFatt::cmdData_Click()
{
    costruisci(Modo::Codice);
    abilitaPulsanti(cmdData);
}

void frmFindFatt::Text1_Change()
{
    const int i = shared::trovaMentreScrivi(List1, m_model->righe(), Text1->text());
    if (i >= 0)
        List1_Click();
    if (rigaSelezionata().isEmpty())
        lblClick->hide();
}

void frmFindFatt::List1_Click() { lblClick->show(); }

void frmFindFatt::List1_DblClick()
{
    const int i = shared::rigaSelezionata(List1);
    if (!m_modo || i < 0 || !m_editor)
        return;
    const qint64 n = fatturaDellaRiga(m_editor->archivioAperto(), *m_modo, m_model->righe().record(i),
                                      m_model->righe().riga(i));
    if (n == 0) {
        // The archive changed since the list was built: the editor is left as it is.
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione"),
                             QStringLiteral("La voce selezionata non corrisponde più a nessuna "
                                            "fattura dell'archivio.\r\n\r\nRipetere la ricerca."));
        return;
    }
    if (n < 0 || !m_editor->mostraRecord(n)) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             platform::failures::warningErrorTitle(),
                             platform::failures::fileNotOpened());
        return;
    }
    accept();
}

void frmFindFatt::picStampa_Click()
{
    const QStringList lines = m_model->righe().testi();
    if (lines.isEmpty()) {
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: stampa non applicabile"),
                             QStringLiteral("La lista non contiene alcuna voce."));
        return;
    }
    if (platform::messageBox(this, platform::Icon::None, platform::Buttons::OkCancel,
                             QStringLiteral("Stampa riepilogo fatture"),
                             QStringLiteral("Premere OK per dare inizio alla stampa.")) !=
        platform::Answer::Ok)
        return;
    const QString anno = m_editor ? m_editor->annoArchivio() : QString();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoStampa esito = stampaElencoFatture(anno, lines);
    QApplication::restoreOverrideCursor();
    if (esito == EsitoStampa::Fallita) {
        QApplication::beep();
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: stampa non riuscita"),
                             platform::printFailureText());
    }
}

void frmFindFatt::picChiudi01_Click() { reject(); }

bool frmFindFatt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == List1)) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // In the find box and on the list alike: the selected line is
            // recalled as a double click does; with none selected nothing
            // happens.
            List1_DblClick();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == lblClick) {
        List1_DblClick();
        return true;
    } else if (event->type() == QEvent::MouseMove && watched == List1->viewport()) {
        shared::suggerimentoRiga(List1, static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace queries
