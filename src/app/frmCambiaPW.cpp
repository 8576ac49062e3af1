/*
 * Changes the access password, which is stored scrambled with itself as the key. The constructor
 * builds the three boxes and reads the stored value into m_pwDark; if that fails, the program
 * ends. cmdOK_Click then compares the new password with its confirmation, proves the old one by
 * unscrambling m_pwDark with it, checks the new one and writes it. Except after a failed read,
 * closing the window brings up a new log-in window, whether or not the password was changed.
 */
#include "app/frmCambiaPW.h"

#include "app/core/PasswordStore.h"
#include "app/Pictures.h"
#include "app/frmHelpForm.h"
#include "app/frmPassword.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/FixedDialog.h"
#include "platform/Forms.h"
#include "platform/core/FailureTexts.h"
#include "platform/Shell.h"
#include "platform/ShowWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::place;

// A caller must ask loaded() before showing the window: it stays false when the store could not be
// read, and the window is then already closed.
frmCambiaPW::frmCambiaPW(QWidget *parent) : QWidget(parent)
{
    // Closing the window also deletes it, so it has to be created with new and not used by its
    // creator after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setUpFixedWindow(this, {QStringLiteral("frmCambiaPW"), QStringLiteral(" Cambia password"), 6555,
                                      3555, QColor(192, 192, 192), platform::kTitleAndCloseFlags,
                                      std::nullopt, true});

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {90, 90, 6375, 2880}, Qt::white);

    platform::makePictureLabel(picContainer, QStringLiteral("imgKey_01"), QStringLiteral("chiave"),
                               platform::px(480), {90, 90, 480, 480});

    lblInfo = platform::makeLabel(picContainer, QStringLiteral("lblInfo"),
                                  QStringLiteral("Compilare le caselle sottostanti e premere Accetta."),
                                  {720, 225, 5500, 300}, platform::verdana(8.25, true));

    QFrame *line = platform::makeOutline(picContainer, QStringLiteral("Line1"), {90, 675, 6195, 30},
                                         QFrame::HLine | QFrame::Plain);
    platform::setForeground(line, QColor(224, 224, 224));

    const QFont verdana = platform::verdana(8.25);
    const QFont boxFont = platform::arial(12, true);
    // Makes one label and box pair, 540 twips below the last (900, 1440, 1980). The signal is
    // connected after the box is made, and no text may be set here: txtChange uses all three boxes
    // and cmdOK, which don't exist yet.
    auto makeRow = [&](const char *labelName, const QString &caption, const char *boxName, double top) {
        QLabel *l = platform::makeLabel(picContainer, QString::fromLatin1(labelName), caption,
                                        {90, top, 2535, 375}, verdana);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The box accepts far more than the 255 characters allowed, so a password that is too long
        // is refused with a message by newPasswordProblem instead of being cut without notice.
        QLineEdit *b = platform::makeLineEdit(picContainer, QString::fromLatin1(boxName), 32767,
                                              {2745, top, 3420, 375}, QString(), boxFont);
        b->setEchoMode(QLineEdit::Password);
        platform::setBuddy(l, b);
        platform::paintOnFocus(b, Qt::white);
        // Sends the box's keys through eventFilter, which makes Enter move from box to box.
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, &frmCambiaPW::txtChange);
        return b;
    };
    txtOldPW = makeRow("lblOldPW", QStringLiteral("Vecchia password"), "txtOldPW", 900);
    txtNewPW = makeRow("lblNewPW", QStringLiteral("Nuova password"), "txtNewPW", 1440);
    txtConfirmNew = makeRow("lblConfirmNew", QStringLiteral("Conferma nuova password"), "txtConfirmNew", 1980);

    picAsterischi = platform::makePictureButton(this, QStringLiteral("picAsterischi"),
                                                QStringLiteral(" Mostra / Nascondi password "),
                                                QStringLiteral("password"), platform::px(360),
                                                {270, 3090, 360, 360});
    connect(picAsterischi, &platform::PictureButton::released, this, &frmCambiaPW::picAsterischi_MouseUp);

    cmdOK = platform::makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("Accetta"),
                                 {2520, 3030, 1500, 420}, platform::verdana(9));
    cmdOK->setCursor(Qt::PointingHandCursor);
    // Set by hand because txtChange runs only when a text changes, and the boxes start empty.
    cmdOK->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmCambiaPW::cmdOK_Click);

    picGuida = new platform::PictureButton(QStringLiteral("picGuida"), QStringLiteral(" Guida "), this);
    picGuida->setPixmap(app::questionMark(QColor(128, 0, 128), QColor(192, 192, 192), 2));
    // The size in device-independent pixels, so the button keeps its measure on a screen with a
    // scale factor, where the pixmap holds more physical pixels.
    picGuida->resize(picGuida->pixmap().deviceIndependentSize().toSize());
    picGuida->setDesignPlace(6120, 3090);
    connect(picGuida, &platform::PictureButton::released, this, &frmCambiaPW::picGuida_MouseUp);

    if (!frmPassword::readStore(this, &m_pwDark)) {
        // Has to be set before close(), because closeEvent opens the log-in window while this flag
        // is false.
        m_unloaded = true; // the program ends: no log-in window comes back
        close();
        platform::endProgram();
        return;
    }
    m_loaded = true;
}

// Only asks that no box is empty or blank. Length, allowed characters and matching texts are left
// to cmdOK_Click, which can explain a refusal.
void frmCambiaPW::txtChange()
{
    cmdOK->setEnabled(!txtOldPW->text().trimmed().isEmpty() && !txtNewPW->text().trimmed().isEmpty() &&
                      !txtConfirmNew->text().trimmed().isEmpty());
}

// The order matters: the new password is examined only once the old one has proved right, and
// nothing is written until every test has passed. A mismatch, an unfit password or a failed write
// leaves the window open; a wrong old password closes it.
void frmCambiaPW::cmdOK_Click()
{
    m_pwClear.clear();
    const QString oldPassword = app::preparePassword(txtOldPW->text());

    // Compares the texts exactly as typed, before trimming and upper case, so "segreta1" and
    // "SEGRETA1" don't match here although both would be stored alike.
    if (txtConfirmNew->text() != txtNewPW->text()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Aggiornamento non consentito"),
                             QStringLiteral("Attenzione: il valore immesso nella casella di conferma "
                                            "non coincide con quello della nuova password.\r\n\r\n"
                                            "Si prega di digitare nuovamente entrambi i valori."));
        txtNewPW->clear();
        txtConfirmNew->clear();
        txtNewPW->setFocus();
        return;
    }

    // The right password is the key that turns the stored value back into itself. With a shift of
    // 70, 'A' (65) was stored as (33 + 70) % 95 + 32 = 40; going back, 8 - 70 = -62, plus 95 is
    // 33, which is 'A' again.
    m_pwClear = app::DecodificaPassword(oldPassword, m_pwDark);
    const bool oldRight = app::preparePassword(m_pwClear) == oldPassword;
    // The plain text is dropped as soon as it has been compared, before a message box can keep
    // this method waiting.
    m_pwClear.clear();
    if (!oldRight) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Modifica password non consentita"),
                             QStringLiteral("Vecchia password errata."));
        // The deletion that close() brings about is deferred until control is back in the event
        // loop, so returning through this method is still sound.
        close();
        return;
    }

    const QString problem = app::newPasswordProblem(txtNewPW->text());
    if (!problem.isEmpty()) {
        platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Password non valida"), problem);
        txtNewPW->setFocus();
        return;
    }

    const QString prepared = app::preparePassword(txtNewPW->text());
    // Text and key are the same prepared form, as the test of the old password expects. The
    // trimming and upper case must therefore match in both places.
    const QString scrambled = app::CodificaPassword(prepared, prepared);
    if (const storage::IoResult written = app::writePasswordStore(scrambled); !written) {
        platform::messageBox(
            this, platform::Icon::Critical, platform::Buttons::Ok,
            platform::failures::passwordNotChangedTitle(),
            platform::failures::passwordNotChanged(app::passwordStorePath(), written.error()));
        return;
    }
    txtNewPW->setText(prepared);
    // Replaced only after the write has succeeded; after a failed one, a new attempt is still
    // tested against the value read at the start.
    m_pwDark = scrambled;
    platform::messageBox(this, platform::Icon::Information, platform::Buttons::Ok,
                         QStringLiteral("Modifica completata"),
                         QStringLiteral("Password aggiornata con successo."));
    close();
}

void frmCambiaPW::picAsterischi_MouseUp()
{
    // The first box decides for all three, so they are always shown or hidden together.
    const QLineEdit::EchoMode mode =
        txtOldPW->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit *b : {txtOldPW, txtNewPW, txtConfirmNew})
        b->setEchoMode(mode);
}

void frmCambiaPW::picGuida_MouseUp()
{
    frmHelpForm::showTopic(this, frmPassword::helpTitle(), frmPassword::helpParagraphs());
}

// Enter leads from the old password to the new one, then to the confirmation, and from there to
// cmdOK_Click. Both the main Enter key and the one on the number pad count.
bool frmCambiaPW::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == txtOldPW)
                txtNewPW->setFocus();
            else if (o == txtNewPW)
                txtConfirmNew->setFocus();
            else if (o == txtConfirmNew) {
                // The button's state is asked because this call goes round the button, which would
                // ignore a click while disabled. With a box still blank, the round starts again at
                // the first.
                if (cmdOK->isEnabled())
                    cmdOK_Click();
                else
                    txtOldPW->setFocus();
            }
            // The key stops here and the box never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmCambiaPW::closeEvent(QCloseEvent *e)
{
    // Guards against a second close event, which would otherwise open a second log-in window.
    if (!m_unloaded) {
        m_unloaded = true;
        // Created without a parent, since a child of this window would be deleted along with it.
        // It is shown only if its own loading succeeded.
        auto *login = new frmPassword;
        if (login->loaded())
            platform::showWindow(login);
    }
    e->accept();
}
