// The article area's windows of one fixed size keep their design: name,
// caption, title bar, size, colour and font; the list menus open in the
// middle of the screen, their pictures drawn to fill their places.
#include "articles/MenuElenchi.h"
#include "articles/frmEAN13.h"
#include "articles/frmFotoArticolo.h"
#include "articles/frmImposta.h"
#include "platform/Forms.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace articles;
using platform::px;

namespace {

// Title, window menu and close box.
constexpr Qt::WindowFlags kChiusura = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// The list menus: a title bar without any button.
constexpr Qt::WindowFlags kSoloTitolo =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// One row of the table below: how to build a window and what it must then look like. The function
// hands back a raw pointer that the caller owns, so a window exists only while its own row is
// checked.
struct Finestra {
    const char *nome;
    std::function<QWidget *()> crea;
    const char *titolo;
    Qt::WindowFlags flags;
    double larghezza, altezza; // twips
    QColor sfondo;
    double punti; // its Verdana's size; 0: the application's font
    bool centrata;
};

class FinestreFisse : public testenv::AppTest {};

TEST_F(FinestreFisse, KeepTheirDesign)
{
    // Must outlive the table: the frmFotoArticolo row captures this label by reference and passes
    // its address to the window.
    QLabel foto;
    const QColor grigio(192, 192, 192);
    // The frmFotoArticolo row passes the code " A1 " and expects " Foto articolo A1": the code is
    // trimmed, while the leading space belongs to the title.
    const Finestra finestre[] = {
        {"frmEAN13", [] { return new frmEAN13; }, " Crea codice a barre EAN13", kChiusura, 5295, 6735, Qt::black,
         8, false},
        {"frmFotoArticolo", [&] { return new frmFotoArticolo(QStringLiteral(" A1 "), &foto); }, " Foto articolo A1",
         kChiusura, 7845, 7410, Qt::black, 0, false},
        {"frmImposta", [] { return new frmImposta; }, " Impostazioni Slide Show", kChiusura, 6315, 5640, grigio, 8,
         false},
        {"frmInventari", [] { return new frmInventari; }, " Inventario articoli", kSoloTitolo, 6300, 6810, grigio, 0,
         true},
        {"frmListini", [] { return new frmListini; }, " Listino prezzi", kSoloTitolo, 6300, 6810, grigio, 0, true},
    };
    // The available area leaves out taskbars and docks, so "centred" means the middle of what
    // remains.
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        std::unique_ptr<QWidget> w(f.crea());
        // The unique_ptr owns the window. With this attribute left on, a close would delete it as
        // well, and it would be freed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(f.nome));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.titolo));
        EXPECT_EQ(w->windowFlags(), f.flags);
        const QSize misura(px(f.larghezza), px(f.altezza));
        EXPECT_EQ(w->size(), misura);
        EXPECT_EQ(w->minimumSize(), misura);
        EXPECT_EQ(w->maximumSize(), misura);
        EXPECT_TRUE(w->autoFillBackground());
        EXPECT_EQ(w->palette().color(QPalette::Window), f.sfondo);
        if (f.punti > 0) {
            EXPECT_EQ(w->font().family(), QStringLiteral("Verdana"));
            EXPECT_EQ(w->font().pointSizeF(), f.punti);
        } else {
            // Qt sets this attribute when a widget is given a font of its own, so its absence
            // shows that the window leaves the application's font alone, whatever that font is.
            EXPECT_FALSE(w->testAttribute(Qt::WA_SetFont));
        }
        if (f.centrata) {
            // QRect::center() rounds to whole pixels on each axis, so an offset of one pixel
            // across and one down, a length of 2, still counts as centred.
            EXPECT_LE((w->geometry().center() - schermo.center()).manhattanLength(), 2);
        }
    }
}

// The two buttons' pictures and captions and the words over the type list
// fill their places whatever their shape; help and close are icon buttons
// named by their tooltips.
TEST_F(FinestreFisse, MenuPicturesFillTheirPlaces)
{
    for (const bool inventario : {true, false}) {
        SCOPED_TRACE(inventario ? "frmInventari" : "frmListini");
        // The two classes are different pointer types, so one side is cast to the common base to
        // give the conditional expression a single type.
        std::unique_ptr<MenuElenchi> m(inventario ? static_cast<MenuElenchi *>(new frmInventari)
                                                  : new frmListini);
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        for (QLabel *l : std::initializer_list<QLabel *>{m->imgParziale, m->picParziale, m->imgSeleziona,
                                                         m->imgCompleto, m->picCompleto}) {
            ASSERT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
            // The device-independent size divides the pixels by the screen's scale: at scale 2, a
            // pixmap of 100 x 60 pixels fills a 50 x 30 label.
            EXPECT_EQ(l->pixmap().deviceIndependentSize().toSize(), l->size()) << l->objectName().toStdString();
        }
        // Unequal sides give the check above its force: a square picture scaled with its
        // proportions kept could not match this label.
        EXPECT_NE(m->imgSeleziona->width(), m->imgSeleziona->height());
        for (auto [b, parola] : {std::pair{m->cmdGuida, "Guida"}, std::pair{m->cmdChiudi, "Chiudi"}}) {
            EXPECT_EQ(b->size(), QSize(30, 30));
            EXPECT_EQ(b->iconSize(), QSize(22, 22));
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_EQ(b->toolTip(), QStringLiteral(" %1 ").arg(QLatin1String(parola)));
            EXPECT_EQ(b->accessibleName(), QLatin1String(parola));
            // Push buttons inside a QDialog have autoDefault on unless told otherwise, and Enter
            // could then press one of these.
            EXPECT_FALSE(b->autoDefault());
        }
        for (int i = 0; i < 7; ++i) {
            const QColor atteso = i == 6 ? QColor(160, 160, 160) : QColor(0, 0, 128);
            EXPECT_EQ(m->Line[size_t(i)]->palette().color(QPalette::Window), atteso) << i;
            EXPECT_TRUE(m->Line[size_t(i)]->autoFillBackground()) << i;
        }
    }
}

} // namespace
