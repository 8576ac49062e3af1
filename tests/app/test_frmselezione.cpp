/*
 * Drives the year choice and the date check through real clicks and keys, with message boxes,
 * modal dialogs and started programs answered by the hooks of the test environment. An answer or
 * an expected dialog is queued before the action that needs it, and what was shown is read back
 * afterwards. The year typed in the choice must reach the invoice editor as title, year and
 * archive path, after which the choice is gone. Windows that close are destroyed through deferred
 * deletion, so the tests flush those events before they look at the pointer.
 */
#include "app/frmChkDate.h"
#include "app/frmSelezione.h"
#include "app/frmSetNumFatt.h"
#include "app/frmVardelio.h"
#include "invoices/frmFattura.h"
#include "platform/core/Locale.h"
#include "platform/core/ProgramFolder.h"
#include "support/TestEnv.h"
#include "support/Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class YearChoiceTest : public testenv::AppTest {
protected:
    // A QPointer because the window deletes itself in some tests: it then reads null, and
    // TearDown's delete does nothing.
    QPointer<frmSelezione> s;
    void SetUp() override
    {
        s = showYearChoice();
        s->activateWindow();
        // Key clicks and the focus checks depend on an active window, so the test stops here if
        // the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        s->txtAnno->setFocus();
    }
    void TearDown() override
    {
        delete s.data();
        // The menu and the editor are opened by the program, not held by the fixture; left alive,
        // they would be counted by the next test.
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *t : tops)
            if (qobject_cast<frmVardelio *>(t) || qobject_cast<frmFattura *>(t))
                delete t;
    }
    // Hidden windows are left out, so a window closed but not yet deleted does not count.
    template <class T> static int count()
    {
        int n = 0;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *t : tops)
            if (qobject_cast<T *>(t) && t->isVisible())
                ++n;
        return n;
    }
};

TEST_F(YearChoiceTest, OpensWithTheCurrentYearAndRefusesAnythingButFourDigits)
{
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" Bolmeris - Selezione archivio annuale"));
    EXPECT_EQ(s->txtAnno->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
    EXPECT_TRUE(s->cmdAnno->isEnabled());
    s->txtAnno->clear();
    EXPECT_FALSE(s->cmdAnno->isEnabled());

    hooks.answer(platform::Answer::Ok);
    // Return must answer with the box even though the button is disabled, as the field is empty.
    QTest::keyClick(s->txtAnno, Qt::Key_Return);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione: formato anno solare non valido"));
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Indicare l'anno solare utilizzando quattro cifre."));

    // Each key is refused with one box of its own: "20" stays as it was and the field keeps the
    // focus for the next try.
    for (const char *key : {"a", " ", ",", ".", "-"}) {
        hooks.messages.clear();
        s->txtAnno->setText(QStringLiteral("20"));
        hooks.answer(platform::Answer::Ok);
        QTest::keyClicks(s->txtAnno, QString::fromLatin1(key));
        EXPECT_EQ(s->txtAnno->text(), QStringLiteral("20")) << key;
        EXPECT_EQ(hooks.messages.size(), 1u) << key;
        EXPECT_EQ(QApplication::focusWidget(), s->txtAnno);
    }

    // Pasted text holds to the same rule.
    hooks.messages.clear();
    s->txtAnno->clear();
    // The year becomes part of a file name, so a path separator must not get in by way of the
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("../x"));
    s->txtAnno->paste();
    EXPECT_EQ(s->txtAnno->text(), QString());

    // Three digits, one short: the click opens no editor and returns null. The one box counted
    // below covers the paste too, since the messages were cleared before it.
    s->txtAnno->setText(QStringLiteral("201"));
    hooks.answer(platform::Answer::Ok);
    EXPECT_EQ(s->cmdAnno_Click(), nullptr);
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(count<frmFattura>(), 0);
    EXPECT_FALSE(s.isNull());
}

TEST_F(YearChoiceTest, OpenArchiveHandsThePathAndYearToTheEditor)
{
    // Both ends of the four-digit range and an ordinary year; 0000 must keep its zeros and give
    // 0000.iva.
    for (const char *year : {"0000", "9999", "2014"}) {
        // Opening an archive closes the choice, so each turn after the first needs a new one.
        if (s.isNull())
            s = showYearChoice();
        s->txtAnno->setText(QString::fromLatin1(year));
        EXPECT_TRUE(testenv::clicca(s, "cmdAnno"));
        frmFattura *f = testenv::visibleWindow<frmFattura>();
        ASSERT_NE(f, nullptr);
        const QString path = platform::joinPath(folder.path(), QString::fromLatin1(year) + ".iva");
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione fatture - Anno solare ") + year);
        EXPECT_EQ(f->annoArchivio(), QString::fromLatin1(year));
        EXPECT_EQ(f->lblFile->text(), path);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(QFile::exists(path)); // choosing a year creates nothing
        // Runs the pending deletion now; without it the pointer would not be null yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull());
        // Otherwise the next turn's search for a visible editor could find this one.
        delete f;
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(YearChoiceTest, CloseShowsTheMenuAndDialogsLeaveTheYearAlone)
{
    // A year that is not the current one, so that a dialog resetting the field would show.
    s->txtAnno->setText(QStringLiteral("1999"));
    hooks.expectModal(QStringLiteral("frmChkDate"), [](QDialog *) { return int(QDialog::Rejected); });
    hooks.expectModal(QStringLiteral("frmSetNumFatt"), [](QDialog *) { return int(QDialog::Rejected); });
    hooks.expectModal(QStringLiteral("frmHelpForm"));
    EXPECT_TRUE(testenv::clicca(s, "cmdMargini"));
    EXPECT_TRUE(testenv::clicca(s, "picSettings"));
    EXPECT_TRUE(testenv::clicca(s, "cmdGuida"));
    // The titles are compared in the order of the three clicks, with the leading blank each one
    // has.
    EXPECT_EQ(hooks.modalTitles,
              (std::vector<QString>{QStringLiteral(" Controllo formato data"),
                                    QStringLiteral(" Impostazioni archivio fatture"),
                                    QStringLiteral(" Guida in linea")}));
    EXPECT_EQ(s->txtAnno->text(), QStringLiteral("1999"));

    EXPECT_TRUE(testenv::clicca(s, "cmdChiudi"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(count<frmVardelio>(), 1);
    // Opened again, the choice starts from the current year: the 1999 typed before is not kept.
    s = showYearChoice();
    EXPECT_EQ(s->txtAnno->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
}

class DateCheckTest : public testenv::AppTest {};

TEST_F(DateCheckTest, ShowsTodayInTheRegionalFormatsAndStartsThePanel)
{
    frmChkDate d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Controllo formato data"));
    // The desktop's own formats, not the Italian dates Qt's dialogs are given.
    EXPECT_EQ(d.lblBreve->text(), platform::desktopDates().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(d.lblEstesa->text(), platform::desktopDates().toString(QDate::currentDate(), QLocale::LongFormat));
    hooks.expectStart(QString());
    EXPECT_TRUE(testenv::clicca(&d, "imgLogo"));
    EXPECT_EQ(hooks.started.size(), 1u);
    EXPECT_TRUE(hooks.messages.empty());
    // The same click with a start set up to fail: the list of messages was empty just above, so
    // the single box comes from this failure.
    hooks.expectStart(QString(), false);
    hooks.answer(platform::Answer::Ok);
    EXPECT_TRUE(testenv::clicca(&d, "imgLogo"));
    ASSERT_EQ(hooks.messages.size(), 1u); // the window stays usable
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Attenzione!"));
}

} // namespace
