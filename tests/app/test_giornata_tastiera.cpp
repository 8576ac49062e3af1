// A working day by keyboard alone: keys held with Alt or Ctrl type nothing
// and are not refused in the number boxes; boxes the program fills show the
// start of a long text; a message box shows its whole title.
#include "app/frmSelezione.h"
#include "articles/frmEAN13.h"
#include "articles/frmImposta.h"
#include "articles/frmMag.h"
#include "customers/ClientiFixture.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "invoices/frmNote.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/core/SettingsKeys.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

class GiornataTastiera : public testenv::AppTest {
protected:
    std::unique_ptr<testenv::SchermoPulito> schermo = std::make_unique<testenv::SchermoPulito>();
    void TearDown() override { schermo.reset(); }
    static void mostra(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// Alt with a letter is a menu key, Ctrl with a letter a shortcut (letters
// that no box uses here): in a box that takes digits only neither is refused,
// and neither types the letter.
TEST_F(GiornataTastiera, KeysHeldWithAltOrCtrlAreNotRefusedInNumberBoxes)
{
    struct Caso {
        const char *finestra, *casella;
        std::function<QWidget *()> apri;
    };
    const Caso casi[] = {
        {"frmFattura", "txtAnno", [] { return new frmFattura; }},
        {"frmFattura", "txtGiorno", [] { return new frmFattura; }},
        {"frmFattura", "txtPercRA", [] { return new frmFattura; }},
        {"frmFattura", "txtQuanto_1", [] { return new frmFattura; }},
        {"frmFattura", "txtSconto_1", [] { return new frmFattura; }},
        {"frmSelezione", "txtAnno", [] { return new frmSelezione; }},
        {"frmImposta", "txtInterval", [] { return new articles::frmImposta; }},
        {"frmMag", "txtCosto", [] { return new articles::frmMag; }},
        {"frmMag", "txtGiace", [] { return new articles::frmMag; }},
        {"frmEAN13", "numeroCodice", [] { return new articles::frmEAN13; }},
    };
    for (const Caso &c : casi) {
        for (Qt::KeyboardModifier tasto : {Qt::AltModifier, Qt::ControlModifier}) {
            SCOPED_TRACE(std::string(c.finestra) + " " + c.casella + (tasto == Qt::AltModifier ? " Alt" : " Ctrl"));
            std::unique_ptr<QWidget> w(c.apri());
            ASSERT_NO_FATAL_FAILURE(mostra(w.get()));
            auto *box = w->findChild<QWidget *>(QString::fromLatin1(c.casella));
            ASSERT_NE(box, nullptr);
            box->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(box->hasFocus());
            const QString prima = platform::controlText(box);
            for (Qt::Key k : {Qt::Key_G, Qt::Key_J, Qt::Key_Q})
                QTest::keyClick(w->windowHandle(), k, tasto);
            EXPECT_EQ(platform::controlText(box), prima);
            EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
            hooks.messages.clear();
            // A letter typed alone is still refused.
            hooks.answer(platform::Answer::Ok);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->windowHandle(), Qt::Key_X);
            EXPECT_EQ(hooks.pending(), 0u);
            hooks.messages.clear();
        }
    }
}

// Boxes the program fills show the start of a long text: the customer's bank
// on the card a user browses to, the notes the editor takes from the notes
// window.
TEST_F(GiornataTastiera, FilledBoxesShowTheStartOfALongText)
{
    namespace cc = customers::campo;
    const QString banca = QStringLiteral("Banca Popolare di Sondrio, filiale di Milano Porta Romana, "
                                         "IBAN IT60X0542811101000000123456");
    clienti_test::aggiungi(clienti_test::scheda({{cc::Cognome, QStringLiteral("Rossi")}, {cc::Banca, banca}}));
    {
        customers::frmScheda w;
        ASSERT_NO_FATAL_FAILURE(mostra(&w));
        w.cmdPrimo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        ASSERT_EQ(w.txtLuogo->text(), banca);
        EXPECT_EQ(w.txtLuogo->cursorPosition(), 0);
        // The box the user types in keeps the caret after the typing.
        w.txtLuogo->setFocus(Qt::MouseFocusReason);
        w.txtLuogo->setCursorPosition(banca.size());
        QTest::keyClicks(w.txtLuogo, QStringLiteral("X"));
        EXPECT_EQ(w.txtLuogo->cursorPosition(), banca.size() + 1);
    }
    {
        const QString nota = QStringLiteral("Pagamento a trenta giorni data fattura fine mese, salvo diversi "
                                            "accordi scritti");
        ASSERT_TRUE(platform::writeSetting(platform::settings::kNote[0], nota));
        frmFattura editor;
        ASSERT_NO_FATAL_FAILURE(mostra(&editor));
        hooks.onModal = [&](QDialog *d) {
            if (auto *n = qobject_cast<frmNote *>(d)) {
                n->cmdImp01->setFocus(Qt::TabFocusReason);
                QTest::keyClick(n->windowHandle(), Qt::Key_Return);
            }
            return int(QDialog::Rejected);
        };
        hooks.expectModal(QStringLiteral("frmNote"));
        editor.cmdImportaNote->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor.windowHandle(), Qt::Key_Return);
        ASSERT_EQ(editor.txtNote->text(), nota);
        EXPECT_EQ(editor.txtNote->cursorPosition(), 0);
    }
}

// A message box is wide enough for its whole title.
TEST_F(GiornataTastiera, MessageBoxIsWideEnoughForItsTitle)
{
    const platform::MessageHook hook = platform::messageHook();
    platform::setMessageHook(nullptr);
    struct Caso {
        const char *titolo, *testo;
    };
    const Caso casi[] = {
        {"Accesso negato", "No."},
        {"Risultato controllo codice fiscale", "Codice ESATTO."},
        {"Attenzione: formato anno solare non valido", "Indicare l'anno solare utilizzando quattro cifre."},
    };
    for (const Caso &c : casi) {
        int larghezza = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            larghezza = box->width();
            box->accept();
        });
        hooks.expectModal(QString::fromUtf8(c.titolo)); // the desktop's own box, opened here
        platform::messageBox(nullptr, platform::Icon::Information, platform::Buttons::Ok,
                             QString::fromUtf8(c.titolo), QString::fromUtf8(c.testo));
        QFont grassetto = QApplication::font();
        grassetto.setBold(true);
        EXPECT_GT(larghezza, QFontMetrics(grassetto).horizontalAdvance(QString::fromUtf8(c.titolo)) + 60)
            << c.titolo;
    }
    platform::setMessageHook(hook);
}

} // namespace
