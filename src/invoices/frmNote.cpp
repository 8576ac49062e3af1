/*
 * Keeps three reusable notes in the settings and copies a chosen one into the notes box of the
 * invoice editor. The constructor builds three rows of box and button and then loads the stored
 * texts. Both closeEvent and done ask Form_Unload whether the window may go; it saves the notes
 * and can refuse after a failed write. Two members carry state between attempts: m_unloaded
 * prevents a second save, and m_nonSalvate remembers the typing that could not be saved.
 */
#include "invoices/frmNote.h"

#include "platform/ShellServices.h"
#include "invoices/frmFattura.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/core/Profile.h"
#include "platform/core/SettingsKeys.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using platform::PictureButton;

frmNote::frmNote(frmFattura *editor)
    : platform::FixedDialog({QStringLiteral("frmNote"), QStringLiteral(" Importa note"),
                             4980 - 90, 5385 - 60, // without the frame
                             platform::bgr(0xC0C0C0), platform::kFixedDialogFlags, std::nullopt},
                            editor),
      m_editor(editor)
{
    using platform::makePictureButton;
    using platform::verdana;
    QWidget *panel = platform::makePanel(this, QStringLiteral("picContainer"), {225, 225, 4515, 4380});

    QLabel *logo = platform::makePictureLabel(panel, QStringLiteral("imgLogo"), QStringLiteral("note"),
                                              platform::px(600), {180, 360, 690, 705});
    QLabel *img = platform::makeLabel(panel, QStringLiteral("img02"), QStringLiteral("Annotazioni\nin fattura"),
                                      {1170, 135, 2850, 1350}, verdana(12, true));
    platform::setForeground(img, platform::kNavy);
    img->setAlignment(Qt::AlignCenter);

    // Addresses of the members, so that the loop can fill the numbered fields by index: k = 0 sets
    // txtNote01 and cmdImp01.
    QLineEdit **boxes[] = {&txtNote01, &txtNote02, &txtNote03};
    PictureButton **buttons[] = {&cmdImp01, &cmdImp02, &cmdImp03};
    for (int k = 0; k < 3; ++k) {
        // Two digits padded with a zero, so k = 0 gives "01" and the object names match the member
        // names.
        const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        // Frames start 900 apart, at 1530, 2430 and 3330; each is 780 high, which leaves a gap of
        // 120.
        QGroupBox *fr = platform::makeFrame(panel, QStringLiteral("fraNota") + n, QString(),
                                            {180, 1530 + 900.0 * k, 4110, 780});
        QLineEdit *e = platform::makeLineEdit(fr, QStringLiteral("txtNote") + n, 120,
                                              {180, 270, 3300, 330},
                                              QStringLiteral("Nota %1").arg(k + 1), verdana(8.25));
        {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, Qt::white);
            p.setColor(QPalette::Text, Qt::black);
            e->setPalette(p);
        }
        // Routes the box's focus and key events through eventFilter, which colours it and handles
        // Enter.
        e->installEventFilter(this);
        *boxes[k] = e;
        PictureButton *b = makePictureButton(fr, QStringLiteral("cmdImp") + n, QStringLiteral(" Esporta "),
                                             QStringLiteral("successivo"), platform::px(300),
                                             {3600, 270, 345, 360});
        b->setAccessibleName(QStringLiteral("Esporta nota %1").arg(k + 1));
        *buttons[k] = b;
        // k is captured by value, since the loop variable is gone by the time the button is
        // released. Notes are numbered from 1 outside the loop.
        connect(b, &PictureButton::released, this, [this, k] { cmdImp_Click(k + 1); });
    }
    cmdGuida = makePictureButton(this, QStringLiteral("cmdGuida"), QStringLiteral(" Guida "),
                                 QStringLiteral("aiuto"), platform::px(360), {225, 4815, 375, 375});
    cmdChiudi = makePictureButton(this, QStringLiteral("cmdChiudi"), QStringLiteral(" Chiudi "),
                                  QStringLiteral("chiudi"), platform::px(360), {4365, 4815, 375, 375});
    // Their pictures sit at their left, as these are drawn; so does the emblem's.
    for (QLabel *l : std::initializer_list<QLabel *>{cmdImp01, cmdImp02, cmdImp03, cmdGuida, cmdChiudi, logo})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(cmdGuida, &PictureButton::released, this, &frmNote::cmdGuida_Click);
    connect(cmdChiudi, &PictureButton::released, this, &frmNote::cmdChiudi_Click);

    platform::keepBoxesSingleLine(this);
    // Comes last because it writes into the boxes created above.
    Form_Load();
}

// Expects 1 to 3; any number other than 1 or 2 gives the third box.
QLineEdit *frmNote::box(int note) const
{
    return note == 1 ? txtNote01 : note == 2 ? txtNote02 : txtNote03;
}

void frmNote::Form_Load()
{
    // Boxes count from 1 and the keys from 0, hence k - 1.
    for (int k = 1; k <= 3; ++k)
        frmFattura::impostaTesto(box(k), platform::readSetting(platform::settings::kNote[k - 1]));
}

// Saves the notes and returns true when the window may close. One close can ask twice, from
// closeEvent and then from done, so a finished save answers at once.
bool frmNote::Form_Unload()
{
    if (m_unloaded)
        return true;
    QList<platform::SettingValue> valori;
    QStringList digitate;
    for (int k = 1; k <= 3; ++k) {
        valori.append({platform::settings::kNote[k - 1], box(k)->text().trimmed()});
        // Takes the trimmed text just queued for writing, so the comparisons below use exactly
        // what would have been stored.
        digitate.append(valori.last().value);
    }
    // The three notes go in one replacement of the settings file.
    const storage::IoResult salvate = platform::writeSettings(valori);
    // A file told already (one whose text the program cannot read: the user
    // was told that the program changes nothing in it) closes the window.
    if (salvate || salvate.kind() == storage::IoResult::Kind::ToldAlready) {
        m_unloaded = true;
        return true;
    }
    // A failed write keeps the window open with the typing, so that it can be
    // copied or saved again; once. Closing again with the same typing after a
    // second failure closes it, as the message said: nobody is held in it.
    bool daPerdere = false;
    // Typing is at risk only if some note differs from what the settings still hold; with nothing
    // changed, the window closes despite the failure.
    for (int k = 1; k <= 3; ++k)
        daPerdere = daPerdere || digitate.at(k - 1) != platform::readSetting(platform::settings::kNote[k - 1]);
    // Suppose the file holds "A" and "B" is typed. The first failure keeps the window open and
    // records "B"; closing again with "B" lets it go. Changing it to "C" in between earns one more
    // stay.
    const bool resta = daPerdere && digitate != m_nonSalvate;
    platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok,
                         platform::failures::notesNotSavedTitle(),
                         platform::failures::notesNotSaved(QString::fromLatin1(platform::kSettingsFile), resta,
                                                           salvate.error()));
    if (!resta) {
        m_unloaded = true;
        return true;
    }
    m_nonSalvate = digitate;
    return false;
}

void frmNote::cmdImp_Click(int note)
{
    // The copy is made before closing, so the note is already in the editor even if a failed save
    // keeps this window open. It is the text as typed, not trimmed.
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

// Esc and the other ways a dialog ends without a close event come through here. Skipping
// QDialog::done leaves the dialog open and its modal call running.
void frmNote::done(int r)
{
    if (Form_Unload())
        QDialog::done(r);
}

void frmNote::closeEvent(QCloseEvent *e)
{
    // QDialog::closeEvent rejects the dialog, which leads to done and a second Form_Unload;
    // m_unloaded makes that one return true without writing again.
    if (Form_Unload())
        QDialog::closeEvent(e);
    else
        e->ignore();
}

bool frmNote::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QLineEdit *>(o);
    if (w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // Focus events are only used for the colour and then passed on, as the box still needs
        // them.
        platform::paintFocus(w, e->type() == QEvent::FocusIn);
    } else if (w && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter goes round the boxes: first, second, third and back to the first.
            QLineEdit *next = w == txtNote01 ? txtNote02 : w == txtNote02 ? txtNote03 : txtNote01;
            next->setFocus();
            // Enter must not reach the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
