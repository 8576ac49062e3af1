#include "ArticoliFixture.h"
#include "app/frmHelpForm.h"
#include "app/frmVardelio.h"
#include "articles/ElenchiArticoli.h"
#include "articles/MenuElenchi.h"
#include "articles/frmMag.h"
#include "platform/Forms.h"
#include "support/Clic.h"
#include "support/RapportoDue.h"
#include "support/Scelta.h"
#include "support/Tastiera.h"
#include "support/Windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace articles;
using namespace articoli_test;
using platform::px;

namespace {

// What a menu asked of its list windows.
struct Apertura {
    Elenco elenco;
    QWidget *menu;
    std::optional<QString> tipologia;
};

class MenuTest : public testenv::AppTest {
protected:
    std::vector<Apertura> aperte;
    ApriElenco inventari, listini; // the program's, put back at the end

    void SetUp() override
    {
        for (Elenco e : {Elenco::Inventario, Elenco::Listino})
            (e == Elenco::Inventario ? inventari : listini) =
                registraElenco(e, [this, e](QWidget *menu, const std::optional<QString> &tipo) {
                    aperte.push_back({e, menu, tipo});
                });
    }
    void TearDown() override
    {
        registraElenco(Elenco::Inventario, inventari);
        registraElenco(Elenco::Listino, listini);
    }
    static void tipi(const QStringList &t)
    {
        for (const QString &s : t)
            aggiungi(scheda({{campo::Tipologia, s}}));
    }
    static std::unique_ptr<MenuElenchi> menu(Elenco e)
    {
        std::unique_ptr<MenuElenchi> m;
        if (e == Elenco::Inventario)
            m.reset(new frmInventari);
        else
            m.reset(new frmListini);
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        m->show();
        return m;
    }
    static void clic(QWidget *w, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(w, b);
        QTest::mouseRelease(w, b);
    }
    // The menu `e` shown and active as it opens, the focus on its type list.
    static std::unique_ptr<MenuElenchi> menuAttivo(Elenco e)
    {
        auto m = menu(e);
        m->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m.get()));
        testenv::dipintoTutto();
        EXPECT_EQ(QApplication::focusWidget(), m->lstTipologia);
        return m;
    }
    void primeScelte();
    void tipologieTolte();
    void dalMenuPrincipale();
};

const Elenco kMenus[] = {Elenco::Inventario, Elenco::Listino};

TEST_F(MenuTest, TwoMenusOfOneDesign)
{
    struct Case {
        Elenco elenco;
        const char *nome, *titolo;
        int completoTop;
    };
    const Case cases[] = {{Elenco::Inventario, "frmInventari", " Inventario articoli", 540},
                          {Elenco::Listino, "frmListini", " Listino prezzi", 680}};
    tipi({"  viti", "Bulloni", "VITI", ""});
    for (const Case &k : cases) {
        auto m = menu(k.elenco);
        EXPECT_EQ(m->objectName(), QString::fromLatin1(k.nome));
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8(k.titolo));
        EXPECT_EQ(m->lstTipologia->count(), 2);
        EXPECT_EQ(m->lstTipologia->item(0)->text(), QStringLiteral("Bulloni"));
        EXPECT_EQ(m->lstTipologia->item(1)->text(), QStringLiteral("viti"));
        EXPECT_TRUE(m->lstTipologia->selectedItems().isEmpty());
        EXPECT_EQ(m->picCompleto->pos(), QPoint(px(1935), px(k.completoTop)));
        EXPECT_EQ(m->picParziale->pos(), QPoint(px(1935), px(315)));
        // Only cmdChiudi closes it.
        m->close();
        EXPECT_TRUE(m->isVisible()) << k.nome;
    }
}

TEST_F(MenuTest, ByTypeButtonRefusesWithoutATypeToOpen)
{
    struct Case {
        QStringList tipi;
        int scelta; // row selected, -1 for none
        const char *titolo, *testo;
    };
    const Case cases[] = {
        {{}, -1, "Operazione non applicabile", "Non è stata archiviata nessuna tipologia di articolo."},
        {{"", "   "}, -1, "Operazione non applicabile", "Non è stata archiviata nessuna tipologia di articolo."},
        {{"Viti"}, -1, "Nessuna tipologia specificata",
         "Selezionare una tipologia di articolo dall'elenco sottostante."},
        {{"Viti", "Chiodi"}, 1, nullptr, nullptr},
    };
    for (Elenco e : kMenus) {
        for (const Case &k : cases) {
            testenv::ProgramFolder folder;
            tipi(k.tipi);
            auto m = menu(e);
            m->lstTipologia->setCurrentRow(k.scelta);
            hooks.messages.clear();
            aperte.clear();
            hooks.answer(platform::Answer::Ok, k.titolo ? 1 : 0);
            clic(m->picParziale);
            EXPECT_EQ(hooks.pending(), 0u);
            if (k.titolo) {
                ASSERT_EQ(hooks.messages.size(), 1u);
                EXPECT_EQ(hooks.messages.back().icon, platform::Icon::Information);
                EXPECT_EQ(hooks.lastTitle(), QString::fromUtf8(k.titolo));
                EXPECT_EQ(hooks.lastText(), QString::fromUtf8(k.testo));
                EXPECT_TRUE(aperte.empty());
            } else {
                EXPECT_TRUE(hooks.messages.empty());
                ASSERT_EQ(aperte.size(), 1u);
                EXPECT_EQ(aperte.back().elenco, e);
                EXPECT_EQ(aperte.back().menu, m.get());
                EXPECT_EQ(aperte.back().tipologia, std::optional<QString>(QStringLiteral("Viti")));
            }
            // The full list opens whatever the file holds, and the selection stays.
            aperte.clear();
            clic(m->imgCompleto);
            ASSERT_EQ(aperte.size(), 1u);
            EXPECT_EQ(aperte.back().tipologia, std::nullopt);
            EXPECT_EQ(m->lstTipologia->currentRow(), k.scelta);
        }
    }
}

TEST_F(MenuTest, DoubleClickOpensTheListedTypeWithoutChecks)
{
    tipi({"Chiodi", "Viti"});
    for (Elenco e : kMenus) {
        auto m = menu(e);
        QWidget *vista = m->lstTipologia->viewport();
        // Nothing selected: the window of the empty type.
        aperte.clear();
        QTest::mouseDClick(vista, Qt::LeftButton, {}, QPoint(5, vista->height() - 3));
        ASSERT_EQ(aperte.size(), 1u);
        EXPECT_EQ(aperte.back().tipologia, std::optional<QString>(QString()));
        // A listed type.
        aperte.clear();
        const QRect riga = m->lstTipologia->visualItemRect(m->lstTipologia->item(1));
        QTest::mouseClick(vista, Qt::LeftButton, {}, riga.center());
        QTest::mouseDClick(vista, Qt::LeftButton, {}, riga.center());
        ASSERT_EQ(aperte.size(), 1u);
        EXPECT_EQ(aperte.back().tipologia, std::optional<QString>(QStringLiteral("Viti")));
        EXPECT_TRUE(hooks.messages.empty());
    }
}

TEST_F(MenuTest, AnyMouseButtonWorksThePictureButtons)
{
    tipi({"Viti"});
    for (Elenco e : kMenus) {
        auto m = menu(e);
        m->lstTipologia->setCurrentRow(0);
        struct Case {
            QLabel *premuto, *scritta, *immagine;
            std::optional<QString> tipologia;
        };
        const Case cases[] = {{m->picCompleto, m->picCompleto, m->imgCompleto, std::nullopt},
                              {m->imgCompleto, m->picCompleto, m->imgCompleto, std::nullopt},
                              {m->picParziale, m->picParziale, m->imgParziale, QStringLiteral("Viti")},
                              {m->imgParziale, m->picParziale, m->imgParziale, QStringLiteral("Viti")}};
        for (const Case &k : cases) {
            for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
                const QPoint riposo = k.scritta->pos(), foto = k.immagine->pos();
                aperte.clear();
                QTest::mousePress(k.premuto, b);
                EXPECT_EQ(k.scritta->pos(), riposo + QPoint(px(20), px(20)));
                EXPECT_EQ(k.immagine->pos(), foto);
                EXPECT_TRUE(aperte.empty());
                // Released away from the button: it acts all the same.
                QTest::mouseRelease(k.premuto, b, {}, QPoint(-50, -50));
                EXPECT_EQ(k.scritta->pos(), riposo);
                ASSERT_EQ(aperte.size(), 1u);
                EXPECT_EQ(aperte.back().tipologia, k.tipologia);
            }
        }
    }
}

// A day without a mouse: the menu opens on its type list; the first Down
// chooses the first type and Enter opens its list; Tab reaches the four
// pictures of the two buttons, and Enter or Space on each opens its list as
// a click does, the caption picture back in its place.
TEST_F(MenuTest, EveryListOpensFromTheKeyboard)
{
    tipi({"Viti", "Chiodi"});
    for (Elenco e : kMenus) {
        auto m = menu(e);
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
        QWindow *finestra = m->windowHandle();
        ASSERT_EQ(QApplication::focusWidget(), m->lstTipologia);
        // Enter with no type chosen opens nothing.
        aperte.clear();
        QTest::keyClick(finestra, Qt::Key_Return);
        EXPECT_TRUE(aperte.empty());
        QTest::keyClick(finestra, Qt::Key_Down);
        EXPECT_EQ(m->tipologiaSelezionata(), QStringLiteral("Chiodi"));
        QTest::keyClick(finestra, Qt::Key_Return);
        ASSERT_EQ(aperte.size(), 1u);
        EXPECT_EQ(aperte.back().tipologia, std::optional<QString>(QStringLiteral("Chiodi")));

        const QStringList visti = testenv::nomi(testenv::giroTab(m.get()));
        EXPECT_EQ(visti, QStringList({"lstTipologia", "imgCompleto", "picCompleto", "cmdGuida", "cmdChiudi",
                                      "imgParziale", "picParziale"}));
        struct Caso {
            QLabel *pulsante;
            QLabel *scritta;
            std::optional<QString> tipologia;
        };
        const Caso casi[] = {{m->imgCompleto, m->picCompleto, std::nullopt},
                             {m->picCompleto, m->picCompleto, std::nullopt},
                             {m->imgParziale, m->picParziale, QStringLiteral("Chiodi")},
                             {m->picParziale, m->picParziale, QStringLiteral("Chiodi")}};
        for (const Caso &k : casi) {
            for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                SCOPED_TRACE(k.pulsante->objectName().toStdString() + " " + std::to_string(tasto));
                k.pulsante->setFocus(Qt::TabFocusReason);
                const QPoint riposo = k.scritta->pos(), foto = k.pulsante->pos();
                aperte.clear();
                QTest::keyClick(finestra, tasto);
                ASSERT_EQ(aperte.size(), 1u);
                EXPECT_EQ(aperte.back().tipologia, k.tipologia);
                EXPECT_EQ(k.scritta->pos(), riposo);
                EXPECT_EQ(k.pulsante->pos(), foto);
            }
        }
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    }
}

// Where the focus shows in `lista`, which has the focus and no current row:
// the pixels of its inside drawn otherwise than without the focus, counted
// on its rows and on the band round its edges.
struct MarcaDelFuoco {
    int sulleRighe = 0, sulBordo = 0;
};
MarcaDelFuoco marcaDelFuoco(QAbstractItemView *lista)
{
    constexpr int bordo = 2; // the frame round the list's inside
    QWidget *dentro = lista->viewport();
    const QImage con = dentro->grab().toImage();
    lista->clearFocus();
    const QImage senza = dentro->grab().toImage();
    lista->setFocus(Qt::TabFocusReason);
    MarcaDelFuoco m;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            if (con.pixel(x, y) == senza.pixel(x, y))
                continue;
            const bool sulBordo = x < bordo || y < bordo || x >= con.width() - bordo || y >= con.height() - bordo;
            ++(sulBordo ? m.sulBordo : m.sulleRighe);
        }
    return m;
}

// The menu opens on its type list with no type chosen: the list shows the
// focus round its inside and marks no type, so a user counting the Downs from
// a marked type is never one short; the first Down chooses the first type.
TEST_F(MenuTest, TheTypeListShowsTheFocusBeforeATypeIsChosen)
{
    tipi({"Viti", "Chiodi"});
    for (Elenco e : kMenus) {
        auto m = menu(e);
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
        ASSERT_EQ(QApplication::focusWidget(), m->lstTipologia);
        QCoreApplication::processEvents();
        EXPECT_FALSE(m->lstTipologia->currentIndex().isValid());
        EXPECT_GT(testenv::pixelDelFuoco(m->lstTipologia), 20);
        MarcaDelFuoco marca = marcaDelFuoco(m->lstTipologia);
        EXPECT_GT(marca.sulBordo, 20);
        EXPECT_EQ(marca.sulleRighe, 0);
        // Reached again by Tab, the same.
        m->picParziale->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), m->lstTipologia);
        EXPECT_GT(testenv::pixelDelFuoco(m->lstTipologia), 20);
        marca = marcaDelFuoco(m->lstTipologia);
        EXPECT_GT(marca.sulBordo, 20);
        EXPECT_EQ(marca.sulleRighe, 0);
        EXPECT_TRUE(m->tipologiaSelezionata().isEmpty());
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(m->tipologiaSelezionata(), QStringLiteral("Chiodi"));
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// The menu opens on its type list with no type chosen; the first key moves
// as in a Windows list box from its caret on the first type: End to the last
// type, Page Down a page down, the other keys to the first type.
TEST_F(MenuTest, TheFirstKeyInTheTypeListMovesFromTheFirstType)
{
    QStringList nomi;
    for (int i = 0; i < 30; ++i)
        nomi << QStringLiteral("Tipo %1").arg(i, 2, 10, QLatin1Char('0'));
    tipi(nomi);
    for (Elenco e : kMenus) {
        // Where Page Down goes from the first type chosen.
        QString paginaGiu;
        {
            auto m = menu(e);
            m->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
            QTest::keyClick(m->windowHandle(), Qt::Key_Home);
            ASSERT_EQ(m->tipologiaSelezionata(), QStringLiteral("Tipo 00"));
            QTest::keyClick(m->windowHandle(), Qt::Key_PageDown);
            paginaGiu = m->tipologiaSelezionata();
            ASSERT_GT(paginaGiu, QStringLiteral("Tipo 03"));
        }
        const struct {
            Qt::Key tasto;
            QString tipo;
        } tasti[] = {{Qt::Key_End, QStringLiteral("Tipo 29")},  {Qt::Key_PageDown, paginaGiu},
                     {Qt::Key_Home, QStringLiteral("Tipo 00")}, {Qt::Key_PageUp, QStringLiteral("Tipo 00")},
                     {Qt::Key_Up, QStringLiteral("Tipo 00")},   {Qt::Key_Down, QStringLiteral("Tipo 00")}};
        for (const auto &k : tasti) {
            SCOPED_TRACE(std::to_string(int(e)) + " key " + std::to_string(int(k.tasto)));
            auto m = menu(e);
            m->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
            ASSERT_EQ(QApplication::focusWidget(), m->lstTipologia);
            ASSERT_FALSE(m->lstTipologia->currentIndex().isValid());
            QTest::keyClick(m->windowHandle(), k.tasto);
            EXPECT_EQ(m->tipologiaSelezionata(), k.tipo);
        }
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(MenuTest, HelpShowsTheListsTopic)
{
    for (Elenco e : kMenus) {
        auto m = menu(e);
        QString titolo;
        hooks.onModal = [&](QDialog *d) {
            if (auto *h = qobject_cast<frmHelpForm *>(d))
                titolo = h->lblTitolo->text();
            return 0;
        };
        hooks.expectModal(QStringLiteral("frmHelpForm"));
        QTest::mouseClick(m->cmdGuida, Qt::LeftButton);
        EXPECT_EQ(titolo, titoloGuidaElenco(e));
    }
}

TEST_F(MenuTest, CardToMenuAndBackToAFreshCard)
{
    struct Case {
        void (frmMag::*pulsante)();
        Elenco elenco;
    };
    const Case cases[] = {{&frmMag::cmdInventario_Click, Elenco::Inventario},
                          {&frmMag::cmdListino_Click, Elenco::Listino}};
    tipi({"Viti"});
    for (const Case &k : cases) {
        QPointer<frmMag> scheda = qobject_cast<frmMag *>(apriDaMenu());
        ASSERT_NE(scheda, nullptr);
        (scheda->*k.pulsante)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(scheda.isNull());
        QPointer<MenuElenchi> m = k.elenco == Elenco::Inventario
                                      ? static_cast<MenuElenchi *>(testenv::visibleWindow<frmInventari>())
                                      : testenv::visibleWindow<frmListini>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->lstTipologia->count(), 1);
        EXPECT_EQ(testenv::visibleWindow<frmMag>(), nullptr);

        QTest::mouseClick(m->cmdChiudi, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m.isNull());
        frmMag *nuova = testenv::visibleWindow<frmMag>();
        ASSERT_NE(nuova, nullptr);
        EXPECT_EQ(nuova->lblUnload->text(), QStringLiteral("menu"));
        EXPECT_TRUE(nuova->lblPosizione->text().isEmpty());
        delete nuova;
    }
}

// ------------------------------------------------------------ the first choice

using testenv::Prima;
using testenv::Scelta;

const char *nome(Elenco e) { return e == Elenco::Inventario ? "inventory menu" : "price-list menu"; }

// A type as long as a type may be, wider than the list.
const QString kTipoLungo = QStringLiteral("ATTREZZATURE PER LA LAVORAZIONE DEL LEGNO MASSELLO");

// Thirty types, the first the long one: the list scrolls down and sideways.
QStringList tipiDaScorrere()
{
    QStringList t{kTipoLungo};
    for (int i = 0; i < 29; ++i)
        t << QStringLiteral("Tipo %1").arg(i, 2, 10, QLatin1Char('0'));
    return t;
}

// The menus open on their type list with no type chosen, the focus round the
// list's inside. From there, after a scroll by its bars, or after Right and
// Left, a first type chosen by any key or a click: the screen shows the list
// as painted whole, no frame left beside the chosen type.
void MenuTest::primeScelte()
{
    for (Elenco e : kMenus)
        for (const Prima p : testenv::kOgniPrima)
            for (const Scelta s : testenv::kOgniScelta) {
                SCOPED_TRACE(std::string(nome(e)) + ", " + ::testing::PrintToString(p) + ", " +
                             ::testing::PrintToString(s));
                auto m = menuAttivo(e);
                ASSERT_TRUE(testenv::fai(m->lstTipologia, p));
                ASSERT_FALSE(m->lstTipologia->currentIndex().isValid());
                EXPECT_EQ(testenv::restiDellaScelta(m->lstTipologia, s), 0);
            }
}

// A type chosen by a click on the second type in view, then no type current
// any more, as the menu's loading leaves the list (its loading again, or the
// current row set to none): the screen shows the list as painted whole, the
// chosen type's mark gone, the frame back. From the list's top and scrolled.
void MenuTest::tipologieTolte()
{
    for (Elenco e : kMenus)
        for (const bool scorsa : {false, true})
            for (const bool caricata : {false, true}) {
                SCOPED_TRACE(std::string(nome(e)) + (scorsa ? ", scrolled" : ", at its top") +
                             (caricata ? ", loaded again" : ", no current row"));
                auto m = menuAttivo(e);
                ASSERT_TRUE(testenv::fai(m->lstTipologia, scorsa ? Prima::Barra : Prima::Niente));
                ASSERT_TRUE(testenv::scegli(m->lstTipologia, Scelta::ClicSeconda));
                const auto togli = [&] {
                    if (caricata)
                        m->Form_Load();
                    else
                        m->lstTipologia->setCurrentRow(-1);
                };
                EXPECT_EQ(testenv::restiDelTogliere(m->lstTipologia, togli), 0);
            }
}

// The way a user most often meets the type list: Magazzino clicked in the main
// menu, Inventario (or Listino prezzi) on the article card, then Down in the
// menu. The first type is chosen and nothing of the frame stays on the screen.
void MenuTest::dalMenuPrincipale()
{
    for (const char *pulsante : {"cmdInventario", "cmdListino"}) {
        SCOPED_TRACE(pulsante);
        QPointer<frmVardelio> principale = new frmVardelio;
        ASSERT_TRUE(testenv::clicca(principale, "cmdMagazzino"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(principale.isNull());
        QPointer<frmMag> scheda = testenv::visibleWindow<frmMag>();
        ASSERT_NE(scheda, nullptr);
        ASSERT_TRUE(testenv::clicca(scheda, pulsante));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(scheda.isNull());
        QPointer<MenuElenchi> m = testenv::visibleWindow<MenuElenchi>();
        ASSERT_NE(m, nullptr);
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.data()));
        testenv::dipintoTutto();
        ASSERT_EQ(QApplication::focusWidget(), m->lstTipologia);
        EXPECT_EQ(testenv::restiDellaScelta(m->lstTipologia, Scelta::Giu), 0);
        EXPECT_EQ(m->tipologiaSelezionata(), kTipoLungo);

        QTest::mouseClick(m->cmdChiudi, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m.isNull());
        delete testenv::visibleWindow<frmMag>();
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(MenuTest, TheFirstChoiceInTheTypeListLeavesNoFrame)
{
    tipi(tipiDaScorrere());
    primeScelte();
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(MenuTest, NoChosenTypeMarkStaysWhenTheFrameComesBack)
{
    tipi(tipiDaScorrere());
    tipologieTolte();
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

TEST_F(MenuTest, MagazzinoInventarioDownLeavesNoFrame)
{
    tipi(tipiDaScorrere());
    dalMenuPrincipale();
}

// Run by the test below in a process of its own, at scale factor 2.
TEST_F(MenuTest, DISABLED_TheFirstChoiceLeavesNoFrameAtScaleFactorTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    tipi(tipiDaScorrere());
    primeScelte();
    tipologieTolte();
    dalMenuPrincipale();
}

TEST(MenuARapportoDue, TheFirstChoiceLeavesNoFrame)
{
    testenv::eseguiARapportoDue(QStringLiteral("MenuTest.DISABLED_TheFirstChoiceLeavesNoFrameAtScaleFactorTwo"));
}

} // namespace
