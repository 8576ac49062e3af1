// Enter, Space and Esc in a message box, as a keyboard user presses them the
// moment it opens, whatever order the desktop lays its buttons in: Enter and
// Space press its first button (OK, Sì, Riprova), Esc answers as it always
// did. Under no theme here, and in a process of its own under each desktop
// theme.
#include "platform/Dialogs.h"
#include "support/TemiDesktop.h"
#include "support/TestEnv.h"

#include <QTest>
#include <QWidget>

namespace {

using platform::Answer;
using platform::Buttons;

struct Caso {
    Buttons pulsanti;
    Qt::Key tasto;
    Answer attesa;
};

const Caso kCasi[] = {
    {Buttons::Ok, Qt::Key_Return, Answer::Ok},
    {Buttons::Ok, Qt::Key_Escape, Answer::Ok},
    {Buttons::OkCancel, Qt::Key_Return, Answer::Ok},
    {Buttons::OkCancel, Qt::Key_Enter, Answer::Ok},
    {Buttons::OkCancel, Qt::Key_Space, Answer::Ok},
    {Buttons::OkCancel, Qt::Key_Escape, Answer::Cancel},
    {Buttons::YesNo, Qt::Key_Return, Answer::Yes},
    {Buttons::YesNo, Qt::Key_Space, Answer::Yes},
    {Buttons::YesNo, Qt::Key_Escape, Answer::No},
    {Buttons::YesNoCancel, Qt::Key_Return, Answer::Yes},
    {Buttons::YesNoCancel, Qt::Key_Space, Answer::Yes},
    {Buttons::YesNoCancel, Qt::Key_Escape, Answer::Cancel},
    {Buttons::RetryCancel, Qt::Key_Return, Answer::Retry},
    {Buttons::RetryCancel, Qt::Key_Space, Answer::Retry},
    {Buttons::RetryCancel, Qt::Key_Escape, Answer::Cancel},
};

void tastiDeiRiquadri()
{
    ASSERT_NO_FATAL_FAILURE(testenv::controllaTema());
    QWidget finestra;
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(testing::Message() << "buttons " << int(c.pulsanti) << ", key "
                                        << QTest::toString(c.tasto));
        testenv::Hooks hooks;
        hooks.pressInBox(c.tasto);
        EXPECT_EQ(platform::messageBox(&finestra, platform::Icon::Question, c.pulsanti,
                                       QStringLiteral("Conferma"), QStringLiteral("Premere OK per continuare.")),
                  c.attesa);
        EXPECT_EQ(hooks.keyAnswers.size(), 1u);
    }
}

TEST(TastiDeiRiquadri, EnterPressesTheFirstButtonEscAnswersAsBefore) { tastiDeiRiquadri(); }
TEST(TastiDeiRiquadri, DISABLED_SottoTema) { tastiDeiRiquadri(); }

class TastiDeiRiquadriSottoTema : public ::testing::TestWithParam<testenv::TemaDesktop> {};

TEST_P(TastiDeiRiquadriSottoTema, EnterPressesTheFirstButtonEscAnswersAsBefore)
{
    testenv::eseguiSottoTema(QStringLiteral("TastiDeiRiquadri.DISABLED_SottoTema"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Temi, TastiDeiRiquadriSottoTema, ::testing::ValuesIn(testenv::kTemiDesktop),
                         testenv::nomeDelTema);

} // namespace
