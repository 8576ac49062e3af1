// The shell's services to the areas: the main menu's area buttons open what
// their area registered, and stay on the menu while nothing is registered.
#include "app/frmVardelio.h"
#include "shared/AreeMenu.h"
#include "support/TestEnv.h"

#include <QPointer>

class ServiziTest : public testenv::AppTest {};

TEST_F(ServiziTest, MenuButtonsOpenWhatTheirAreaRegistered)
{
    struct Case {
        shared::Area area;
        const char *button; // clicked as a user does
    } cases[] = {{shared::Area::Fatture, "cmdFatture"},
                 {shared::Area::Clienti, "cmdClienti"},
                 {shared::Area::Magazzino, "cmdMagazzino"},
                 {shared::Area::Riepiloghi, "cmdRiepiloghi"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        const shared::ApriArea registered = shared::aperturaDi(c.area); // put back at the end
        // Nothing registered: the menu stays.
        shared::registraArea(c.area, {});
        QPointer<frmVardelio> menu = new frmVardelio;
        menu->show();
        EXPECT_TRUE(testenv::clicca(menu, c.button));
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isVisible());
        // An area that opens a window: the menu closes.
        QWidget area;
        int opened = 0;
        shared::registraArea(c.area, [&] { ++opened; return &area; });
        EXPECT_TRUE(testenv::clicca(menu, c.button));
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(!menu || !menu->isVisible());
        delete menu.data();
        shared::registraArea(c.area, registered);
    }
    EXPECT_TRUE(hooks.messages.empty());
}
