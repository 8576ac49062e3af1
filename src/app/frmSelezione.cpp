/*
 * Takes a four-digit year and opens the invoice editor on the archive whose path is built from it.
 * The constructor builds the controls, connects them and fills in the current year, so the window
 * is ready to open an archive at once. Keys typed in txtAnno pass through eventFilter first, and
 * cmdAnno_Click checks the whole year again before it creates the editor. The window then closes
 * and deletes itself; the close button shows the main menu instead. It must be created with new,
 * as showYearChoice does.
 */
#include "app/frmSelezione.h"

#include "app/frmChkDate.h"
#include "app/frmHelpForm.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "invoices/core/ArchivioAnnuale.h"
#include "invoices/frmFattura.h"
#include "platform/Canvas.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Controls.h"
#include "platform/EscCloses.h"
#include "platform/FixedDialog.h"
#include "platform/Forms.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ShowWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

using platform::PictureButton;

namespace {

// One title and one text for both refusals: a wrong key in eventFilter and a wrong year in
// cmdAnno_Click.
const QString kTitoloAnno = QStringLiteral("Attenzione: formato anno solare non valido");
const QString kTestoAnno = QStringLiteral("Indicare l'anno solare utilizzando quattro cifre.");

// The banner: invoices and a rubber stamp beside the words "Gestione fatture".
QPixmap banner(int w, int h)
{
    QPixmap pm = platform::canvas(QSize(w, h), QColor(0xF4, 0xF4, 0xF8));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn from the back sheet to the front one, each filled with white to cover part of the one
    // before. The back sheet (k = 2) starts at 28, 16 and the front one (k = 0) at 14, 8.
    for (int k = 2; k >= 0; --k) {
        QRectF sheet(14 + k * 7, 8 + k * 4, h * 0.55, h - 20);
        p.setPen(QColor(120, 120, 140));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.setPen(QColor(170, 170, 190));
        for (int l = 1; l < 6; ++l)
            p.drawLine(QPointF(sheet.left() + 4, sheet.top() + l * sheet.height() / 7),
                       QPointF(sheet.right() - 4, sheet.top() + l * sheet.height() / 7));
    }
    p.setPen(QPen(platform::kDarkRed, 2));
    p.setBrush(Qt::NoBrush);
    // With h = 50 the circle has its centre at 51.5, 31 and a radius of 10, so it ends just past
    // 61 and overlaps the sheets. The words start at 60 with letters 20 pixels high.
    p.drawEllipse(QPointF(14 + h * 0.55 + 10, h * 0.62), h * 0.2, h * 0.2);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(h * 2 / 5);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(platform::kNavy);
    p.drawText(QRect(int(h * 1.2), 0, w - int(h * 1.2), h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Gestione fatture"));
    return pm;
}

} // namespace

// The signals are connected before Form_Load() on purpose: setting the year there fires
// txtAnno_Change, which enables cmdAnno. In the other order the button would stay disabled until
// the user edited the year.
frmSelezione::frmSelezione(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setUpFixedWindow(
        this, {QStringLiteral("frmSelezione"), QStringLiteral(" Bolmeris - Selezione archivio annuale"),
               5550, 3600, std::nullopt,
               Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint,
               platform::makeFont(QStringLiteral("Arial"))});
    costruisciControlli();
    connect(txtAnno, &QLineEdit::textChanged, this, &frmSelezione::txtAnno_Change);
    // The lambda drops the editor pointer that cmdAnno_Click returns, which only direct callers
    // can use.
    connect(cmdAnno, &QPushButton::clicked, this, [this] { cmdAnno_Click(); });
    connect(cmdChiudi, &PictureButton::released, this, &frmSelezione::cmdChiudi_Click);
    connect(cmdGuida, &PictureButton::released, this, &frmSelezione::cmdGuida_Click);
    connect(cmdMargini, &PictureButton::released, this, &frmSelezione::cmdMargini_Click);
    connect(picSettings, &PictureButton::released, this, &frmSelezione::picSettings_Click);
    // Esc leaves as the close button does: back to the main menu.
    platform::closeOnEsc(this, [this] { cmdChiudi_Click(); });

    Form_Load();
    txtAnno->setFocus();
}

// The banner, the year frame, the picture buttons with their captions and
// "Apri archivio", where the design puts them.
void frmSelezione::costruisciControlli()
{
    using platform::makeFont;
    cmdLogo = platform::makeButton(this, QStringLiteral("cmdLogo"), QString(), {120, 120, 5310, 900});
    // Disabled because it is only a picture: it takes neither clicks nor the keyboard focus.
    cmdLogo->setEnabled(false);
    {
        QIcon icon;
        const QPixmap pm = banner(cmdLogo->width() - 8, cmdLogo->height() - 8);
        icon.addPixmap(pm, QIcon::Normal);
        icon.addPixmap(pm, QIcon::Disabled); // a banner, not a greyed button
        cmdLogo->setIcon(icon);
    }
    // The same 8 pixels are taken off here as for the drawing above, so the banner is shown at its
    // own size.
    cmdLogo->setIconSize(QSize(cmdLogo->width() - 8, cmdLogo->height() - 8));
    cmdLogo->setAccessibleName(QStringLiteral("Gestione fatture"));

    fraAnno = platform::makeFrame(this, QStringLiteral("fraAnno"),
                                  QStringLiteral(" Specificare un anno solare : "), {120, 1140, 3720, 1500});
    txtAnno = platform::makeLineEdit(fraAnno, QStringLiteral("txtAnno"), 4, {180, 360, 2400, 900},
                                     QStringLiteral("Anno solare"),
                                     makeFont(QStringLiteral("Arial"), 26.25));
    txtAnno->setAlignment(Qt::AlignCenter);
    platform::setForeground(txtAnno, platform::kNavy);
    // Exactly digits, typed or pasted: the archive path stays in the program folder.
    txtAnno->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), txtAnno));
    // The filter sees the keys before the box does, so a wrong key can be answered with a message
    // instead of being dropped in silence by the validator.
    txtAnno->installEventFilter(this);
    imgCalendario = platform::makePictureLabel(fraAnno, QStringLiteral("imgCalendario"), QStringLiteral("calendario"),
                                               platform::px(780), {2760, 390, 840, 840});
    imgCalendario->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // the picture keeps to its place's left

    const int icon = platform::px(480);
    auto picture = [&](const char *name, const QString &tip, const QString &meaning, double l,
                       double t) {
        return platform::makePictureButton(this, QString::fromLatin1(name), tip, meaning, icon,
                                           {l, t, 600, 600});
    };
    // Captions are centred under their pictures. "Imposta" is wider than its picture, so it starts
    // further left: 4710 + 720 / 2 and 4770 + 600 / 2 both give 5070.
    auto didascalia = [&](const char *name, const QString &text, platform::Twips at) {
        QLabel *l = platform::makeLabel(this, QString::fromLatin1(name), text, at);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    cmdMargini = picture("cmdMargini", QStringLiteral(" Controlla formato data "),
                         QStringLiteral("regionale"), 3990, 1230);
    lblMargini = didascalia("lblMargini", QStringLiteral("Data"), {3990, 1860, 600, 240});
    picSettings = picture("picSettings",
                          QStringLiteral(" Impostazioni separatore decimale e numerazione fatture "),
                          QStringLiteral("separatore decimale"), 4770, 1230);
    lblImposta = didascalia("lblImposta", QStringLiteral("Imposta"), {4710, 1860, 720, 240});

    cmdAnno = platform::makeButton(this, QStringLiteral("cmdAnno"), QStringLiteral("Apri archivio"),
                                   {120, 2820, 3720, 540}, makeFont(QStringLiteral("Verdana"), 9.75));
    cmdAnno->setEnabled(false);
    cmdAnno->setCursor(Qt::PointingHandCursor);

    cmdGuida = picture("cmdGuida", QStringLiteral(" Guida "), QStringLiteral("aiuto"), 3990, 2790);
    cmdChiudi = picture("cmdChiudi", QStringLiteral(" Chiudi "), QStringLiteral("chiudi"), 4770, 2790);
}

void frmSelezione::Form_Load()
{
    // The "yyyy" format gives the four digits that cmdAnno_Click asks for.
    txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
}

// Tests only for blank text. A short year such as "20" enables the button and is refused later by
// cmdAnno_Click.
void frmSelezione::txtAnno_Change() { cmdAnno->setEnabled(!txtAnno->text().trimmed().isEmpty()); }

// Works on txtAnno alone. Enter (13) opens the archive, digits and backspace (8) pass, and so do
// negative codes. A letter such as "a" (97) brings the message and is swallowed, so it never
// reaches the box. Focus changes repaint the box and then go on to their normal handling.
bool frmSelezione::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtAnno) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            platform::paintFocus(txtAnno, e->type() == QEvent::FocusIn,
                                 QApplication::palette().color(QPalette::Base));
        } else if (e->type() == QEvent::KeyPress) {
            const int c = platform::keyAscii(static_cast<QKeyEvent *>(e));
            if (c == 13) {
                cmdAnno_Click();
                return true;
            }
            if (c >= 0 && c != 8 && !(c >= '0' && c <= '9')) {
                platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                                     kTitoloAnno, kTestoAnno);
                txtAnno->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmSelezione::closeEvent(QCloseEvent *e)
{
    // No close box: the window is left only through "Apri archivio" or its
    // close button.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// Refuses any year that is not exactly four ASCII digits: "2024" goes on, while "24" brings the
// message, puts the focus back in the box and returns nullptr. On success it returns the editor it
// has shown.
frmFattura *frmSelezione::cmdAnno_Click()
{
    const QString anno = txtAnno->text().trimmed();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(anno).hasMatch()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok, kTitoloAnno,
                             kTestoAnno);
        txtAnno->setFocus();
        return nullptr;
    }
    const QString path = invoices::percorsoArchivio(platform::programFolder(), anno);
    // No parent, so the editor outlives this window, which is deleted after the close() below.
    auto *editor = new frmFattura;
    editor->apriArchivio(path);
    platform::showWindow(editor, platform::WindowSize::Maximized);
    m_editor = editor;
    // Deletion after close() waits for the event loop, and the pointer returned is a local one, so
    // it does not depend on this window.
    close();
    return editor;
}

void frmSelezione::cmdChiudi_Click()
{
    // The menu is shown before this window closes, so there is no moment without a visible window.
    showMainMenu();
    close();
}

void frmSelezione::cmdGuida_Click()
{
    frmHelpForm::showTopic(
        this, QStringLiteral("Accesso all'archivio delle fatture"),
        {QStringLiteral("Per accedere ad un archivio annuale delle fatture, bisogna indicare un anno "
                        "solare e premere il pulsante Apri archivio. Così facendo si entra "
                        "nell'ambiente di lavoro per la redazione delle fatture."),
         QStringLiteral("I pulsanti Data e Imposta permettono di verificare che il sistema riporti "
                        "le date nel formato italiano (giorno, mese, anno) e che come separatore "
                        "decimale sia impostata la virgola, secondo la convenzione italiana. Il "
                        "pulsante Imposta consente inoltre di stabilire il numero da cui parte la "
                        "numerazione automatica delle fatture.")});
}

// The dialog lives on the stack with this window as parent, and is destroyed as soon as execModal
// returns.
void frmSelezione::cmdMargini_Click()
{
    frmChkDate f(this);
    platform::execModal(&f);
}

void frmSelezione::picSettings_Click()
{
    frmSetNumFatt f(this);
    platform::execModal(&f);
}

// The window is placed before it is shown, so it does not jump on the screen. The caller may use
// the pointer only until the window closes, because it then deletes itself.
frmSelezione *showYearChoice()
{
    auto *w = new frmSelezione;
    platform::centreOnScreen(w);
    platform::showWindow(w);
    return w;
}
