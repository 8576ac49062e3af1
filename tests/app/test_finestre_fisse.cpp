// The fixed windows of the searches, the backups, the print dialog, the
// export and the summaries keep their design: name, size, title bar, colour,
// font, place on the screen, and where each picture sits in its label.
#include "articles/BackupMagazzino.h"
#include "articles/frmMag.h"
#include "customers/BackupClienti.h"
#include "customers/RicercaClienti.h"
#include "customers/frmScheda.h"
#include "invoices/EditorFixture.h"
#include "platform/Forms.h"
#include "printing/frmStampaFatt.h"
#include "queries/frmFindFatt.h"
#include "queries/frmToExcel01.h"
#include "shared/FinestraRicerca.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/frmManagerFatt.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <functional>
#include <memory>
#include <optional>

using namespace customers;
using namespace printing;
using namespace queries;
using namespace summaries;

namespace {

// CustomizeWindowHint tells Qt to drop its default title bar, so the window gets just the parts
// named beside it: here the title and the close button.
constexpr Qt::WindowFlags kTitoloEChiusura =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Where a picture's top left corner falls inside its label, in pixels.
struct Figura {
    // Object name of the label, looked up with findChild; the picture is not shown to be checked
    // if this name changes in the form.
    const char *etichetta;
    // Counted from the label's own corner; a coordinate is negative when the picture is larger
    // than the space it is centred in, as with imgPrinter at {0, -1}.
    QPoint angolo;
};

// One row of the table below: how to make a window and what it must look like. The rows are filled
// by position, so a member added or moved here shifts the meaning of each row.
struct Finestra {
    const char *nome;
    // Returns a new window without a parent window to delete it; the loop takes it over.
    std::function<QWidget *()> crea;
    double larghezza, altezza; // twips
    Qt::WindowFlags barra;
    std::optional<QColor> sfondo;       // the window's colour; none: the system's
    std::optional<double> punti;        // the Verdana of its controls
    bool centrata;
    std::vector<Figura> figure;
};

// Computes the corner from the label's alignment instead of painting. Halves are rounded down one
// by one: a picture 37 px high centred in 35 px starts at 17 - 18 = -1, and one 36 px wide in 40
// px starts at 20 - 18 = 2.
QPoint angoloFigura(const QLabel *l)
{
    // A pixmap for a scaled screen holds more pixels than it covers; the label's rectangle is in
    // device-independent units, so the picture must be measured in them too.
    const QSize lato = l->pixmap().deviceIndependentSize().toSize();
    return QStyle::alignedRect(l->layoutDirection(),
                               QStyle::visualAlignment(l->layoutDirection(), l->alignment()), lato,
                               l->contentsRect())
        .topLeft();
}

class FinestreFisseCondivise : public EditorTest {};

TEST_F(FinestreFisseCondivise, KeepTheirDesign)
{
    // A local copy, so that the [=] lambdas below capture the pointer itself.
    frmFattura *editor = w;
    // The form, the stock window and the backup parameters are declared ahead of the table because
    // its lambdas refer to them when the loop calls them; they must outlive each window made
    // there.
    frmScheda scheda;
    articles::frmMag magazzino;
    const shared::ParametriBackup copie = articles::parametriBackupMagazzino(&magazzino);
    const QColor grigio(192, 192, 192), grigioChiaro(224, 224, 224);
    const Qt::WindowFlags riepilogo = kTitoloEChiusura | Qt::MSWindowsFixedSizeDialogHint;
    // Sizes are the design's twips, 1440 to the inch: at 96 dots an inch, 15 to a pixel, so 6885
    // by 6000 would be 459 by 400. A nullopt colour or font and an empty picture list mean that
    // the check is skipped.
    const Finestra finestre[] = {
        {"frmFindInviata",
         [&] { return new shared::FinestraRicerca(parametriTrovaCliente(&scheda), nullptr); }, 6885, 6000,
         kTitoloEChiusura, grigio, std::nullopt, false,
         {{"imgInfo", {0, 2}}, {"imgNome", {0, 2}}, {"imgCit", {0, 2}}}},
        {"frmBakMag", [&] { return new shared::PaginaInizialeBackup(copie, nullptr); }, 9270, 5790,
         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, grigio, std::nullopt, false,
         {{"imgLogo", {8, 8}}, {"imgGuida", {0, 3}}, {"imgDex", {0, 2}}}},
        {"frmRipMag01", [&] { return new shared::PaginaCopiaBackup(copie, true, nullptr); }, 9270, 5790,
         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, grigio, std::nullopt, false,
         {{"imgLogo", {8, 8}}, {"imgMano01", {4, 2}}, {"imgMano02", {4, 2}}}},
        {"frmStampaFatt", [=] { return new frmStampaFatt(*editor); }, 7260, 4050,
         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         grigio, std::nullopt, true, {{"imgPrinter", {0, -1}}}},
        {"frmFindFatt", [=] { return new frmFindFatt(editor); }, 7815, 5460, kTitoloEChiusura, QColor(Qt::black),
         std::nullopt, false, {{"imgInfo", {0, 1}}}},
        {"frmToExcel01", [=] { return new frmToExcel01(editor); }, 6300, 4560, kTitoloEChiusura, grigioChiaro,
         std::nullopt, false, {{"imgExcel", {2, 2}}, {"imgHourglass", {2, 2}}, {"imgFoglio", {2, 2}}}},
        {"frmManagerFatt", [] { return new frmManagerFatt; }, 8055, 6255,
         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint,
         QColor(Qt::white), std::nullopt, false, {}},
        {"frmRiepAnnFatt", [] { return new frmRiepAnnFatt; }, 6900, 8130, riepilogo, grigioChiaro, 8.25, false,
         {}},
        {"frmRiepTrimFatt", [] { return new frmRiepTrimFatt; }, 6900, 8130, riepilogo, grigioChiaro, 8.25,
         false, {}},
        {"frmRiepMensFatt", [] { return new frmRiepMensFatt; }, 6900, 8130, riepilogo, grigioChiaro, 8.25,
         false, {}},
        {"frmRiepClienteDif", [] { return new frmRiepClienteDif; }, 9240, 6720, riepilogo, grigioChiaro,
         std::nullopt, false, {{"imgMano01", {8, 4}}, {"imgMano02", {6, 4}}, {"imgMano03", {8, 4}}}},
    };
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        // Deleted at the end of each turn, before the next window is made and before the objects
        // it was built from.
        std::unique_ptr<QWidget> finestra(f.crea());
        EXPECT_EQ(finestra->objectName(), QString::fromLatin1(f.nome));
        const QSize lato(platform::px(f.larghezza), platform::px(f.altezza));
        EXPECT_EQ(finestra->size(), lato);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(finestra->minimumSize(), lato);
        EXPECT_EQ(finestra->maximumSize(), lato);
        // Qt may adjust the flags a widget is given, so the expected ones go through a plain
        // widget first and both sides carry the same adjustments.
        QWidget campione;
        campione.setWindowFlags(f.barra);
        EXPECT_EQ(finestra->windowFlags(), campione.windowFlags());
        if (f.sfondo) {
            EXPECT_EQ(finestra->palette().color(QPalette::Window), *f.sfondo);
            // The palette holds the colour, but a widget fills its background with it by itself
            // only when this is set.
            EXPECT_TRUE(finestra->autoFillBackground());
        }
        if (f.punti) {
            EXPECT_EQ(finestra->font().family(), QStringLiteral("Verdana"));
            EXPECT_EQ(finestra->font().pointSizeF(), *f.punti);
        }
        if (f.centrata) {
            const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
            // QRect::center() rounds to whole pixels, so one pixel of difference is allowed, over
            // both axes together.
            EXPECT_LE((finestra->geometry().center() - schermo.center()).manhattanLength(), 1);
        }
        for (const Figura &g : f.figure) {
            const auto *l = finestra->findChild<QLabel *>(QString::fromLatin1(g.etichetta));
            // An ASSERT, since the pointer is used next; it ends the whole test, so the windows
            // further down the table go unchecked.
            ASSERT_NE(l, nullptr) << g.etichetta;
            ASSERT_FALSE(l->pixmap().isNull()) << g.etichetta;
            EXPECT_EQ(angoloFigura(l), g.angolo) << g.etichetta;
        }
    }
}

// Black shows only behind the invoice search's controls: its boxes, buttons
// and list keep the colours of their own.
TEST_F(FinestreFisseCondivise, TheInvoiceSearchPaintsOnlyItsBackgroundBlack)
{
    frmFindFatt f(w);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(Qt::black));
    // Child controls inherit the form's palette: were Base or Button black here, fields and
    // buttons without colours of their own would turn black too.
    EXPECT_NE(f.palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_NE(f.palette().color(QPalette::Button), QColor(Qt::black));
    // Asked of a field itself as well, since a control's own palette can differ from the form's.
    EXPECT_NE(f.Text1->palette().color(QPalette::Base), QColor(Qt::black));
}

} // namespace
