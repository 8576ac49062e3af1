#include "invoices/frmNote.h"

#include "platform/ShellServices.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Forms.h"
#include "platform/core/SettingsKeys.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using platform::PictureButton;
using platform::place;


frmNote::frmNote(frmFattura *editor) : platform::Dialog(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("frmNote"));
    setWindowTitle(QStringLiteral(" Importa note"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(platform::px(4980 - 90), platform::px(5385 - 60)); // without the frame
    platform::setBackground(this, platform::bgr(0xC0C0C0));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picContainer"));
    place(panel, 225, 225, 4515, 4380);

    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgLogo"));
    platform::setPicture(logo, QStringLiteral("note"), platform::px(600));
    place(logo, 180, 360, 690, 705);
    auto *img = new QLabel(QStringLiteral("Annotazioni\nin fattura"), panel);
    img->setObjectName(QStringLiteral("img02"));
    QFont f = platform::makeFont(QStringLiteral("Verdana"), 12, true);
    img->setFont(f);
    platform::setForeground(img, platform::kNavy);
    img->setAlignment(Qt::AlignCenter);
    place(img, 1170, 135, 2850, 1350);

    QLineEdit **boxes[] = {&txtNote01, &txtNote02, &txtNote03};
    PictureButton **buttons[] = {&cmdImp01, &cmdImp02, &cmdImp03};
    for (int k = 0; k < 3; ++k) {
        auto *fr = new QGroupBox(panel);
        fr->setObjectName(QStringLiteral("fraNota%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        place(fr, 180, 1530 + 900 * k, 4110, 780);
        auto *e = new QLineEdit(fr);
        e->setObjectName(QStringLiteral("txtNote%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        e->setMaxLength(120);
        QFont vf = platform::makeFont(QStringLiteral("Verdana"), 8.25);
        e->setFont(vf);
        e->setAccessibleName(QStringLiteral("Nota %1").arg(k + 1));
        {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, Qt::white);
            p.setColor(QPalette::Text, Qt::black);
            e->setPalette(p);
        }
        place(e, 180, 270, 3300, 330);
        e->installEventFilter(this);
        *boxes[k] = e;
        auto *b = new PictureButton(QStringLiteral("cmdImp%1").arg(k + 1, 2, 10, QLatin1Char('0')),
                                    QStringLiteral(" Esporta "), fr);
        platform::setPicture(b, QStringLiteral("successivo"), platform::px(300));
        b->resize(platform::px(345), platform::px(360));
        b->setDesignPlace(3600, 270);
        b->setAccessibleName(QStringLiteral("Esporta nota %1").arg(k + 1));
        *buttons[k] = b;
        connect(b, &PictureButton::released, this, [this, k] { cmdImp_Click(k + 1); });
    }
    cmdGuida = new PictureButton(QStringLiteral("cmdGuida"), QStringLiteral(" Guida "), this);
    platform::setPicture(cmdGuida, QStringLiteral("aiuto"), platform::px(360));
    cmdGuida->resize(platform::px(375), platform::px(375));
    cmdGuida->setDesignPlace(225, 4815);
    cmdChiudi = new PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "), this);
    platform::setPicture(cmdChiudi, QStringLiteral("chiudi"), platform::px(360));
    cmdChiudi->resize(platform::px(375), platform::px(375));
    cmdChiudi->setDesignPlace(4365, 4815);
    connect(cmdGuida, &PictureButton::released, this, &frmNote::cmdGuida_Click);
    connect(cmdChiudi, &PictureButton::released, this, &frmNote::cmdChiudi_Click);

    platform::keepBoxesSingleLine(this);
    Form_Load();
}

QLineEdit *frmNote::box(int note) const
{
    return note == 1 ? txtNote01 : note == 2 ? txtNote02 : txtNote03;
}

void frmNote::Form_Load()
{
    for (int k = 1; k <= 3; ++k)
        frmFattura::impostaTesto(box(k), platform::readSetting(platform::settings::kNote[k - 1]));
}

void frmNote::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    bool saved = true;
    for (int k = 1; k <= 3; ++k)
        saved = platform::writeSetting(platform::settings::kNote[k - 1], box(k)->text().trimmed()) && saved;
    if (!saved)
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                             QStringLiteral("Annotazioni non salvate"),
                             QStringLiteral("Non è stato possibile salvare le annotazioni nel file "
                                            "Soluzione.ini.\r\n\r\nVerificare che la cartella del "
                                            "programma sia accessibile in scrittura e che il disco "
                                            "non sia pieno."));
}

void frmNote::cmdImp_Click(int note)
{
    if (m_editor)
        frmFattura::impostaTesto(m_editor->txtNote, box(note)->text());
    close();
}

void frmNote::cmdChiudi_Click() { close(); }

void frmNote::cmdGuida_Click()
{
    platform::showHelp(
        this, QStringLiteral("Aggiunta di annotazioni ad una fattura"),
        {QStringLiteral(
            "Nell'ambiente per la redazione delle fatture, sotto le caselle per il numero e la data "
            "della fattura compaiono i campi di testo dove vanno indicati i riferimenti e le note. "
            "Quest'ultimo campo è fornito di un pulsante che permette di importare il testo di "
            "eventuali annotazioni usate di frequente. Tale funzione risulta particolarmente utile "
            "se si fa uso ricorrente di espressioni per le quali non si dispone di campi di testo "
            "dedicati.")});
}

void frmNote::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void frmNote::closeEvent(QCloseEvent *e)
{
    Form_Unload();
    QDialog::closeEvent(e);
}

bool frmNote::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QLineEdit *>(o);
    if (w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        platform::paintFocus(w, e->type() == QEvent::FocusIn);
    } else if (w && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QLineEdit *next = w == txtNote01 ? txtNote02 : w == txtNote02 ? txtNote03 : txtNote01;
            next->setFocus();
            // Enter must not reach the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
