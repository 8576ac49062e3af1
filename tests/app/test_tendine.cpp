// Drop-down lists by keyboard, as a user opens them (Alt+Down or F4) on shown,
// active windows: with nothing chosen the first Down takes the first entry; a
// list opens on the entry its box's text names and moves on from it. The
// invoice's VAT box, the monthly summary's month list, and every drop-down
// list of every window.
#include "app/core/PasswordStore.h"
#include "platform/Controls.h"
#include "invoices/frmFattura.h"
#include "summaries/core/ArchivioProva.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepMensFatt.h"
#include "support/FinestreProgramma.h"
#include "support/LimiteBlocco.h"
#include "support/ProvaFinestre.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

using testenv::Finestra;

// How a user opens a drop-down list from the keyboard.
struct Apertura {
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    const char *nome;
};
const Apertura kAperture[] = {{Qt::Key_Down, Qt::AltModifier, "Alt+Down"}, {Qt::Key_F4, Qt::NoModifier, "F4"}};

void mostra(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Opens the list of `box` (which has the focus) in window `w` as `a` says,
// presses `tasti` in it, then Enter, as a user does.
void scegli(QWidget *w, QComboBox *box, const Apertura &a, const std::vector<Qt::Key> &tasti)
{
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    QTest::keyClick(w->windowHandle(), a.tasto, a.modificatori);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, testenv::kLimiteBlocco))
        << box->objectName().toStdString() << " " << a.nome;
    QCoreApplication::processEvents();
    // With nothing chosen, the open list marks no entry.
    if (platform::entryNamedBy(box) < 0) {
        EXPECT_FALSE(box->view()->currentIndex().isValid()) << box->objectName().toStdString();
        EXPECT_FALSE(box->view()->selectionModel()->hasSelection()) << box->objectName().toStdString();
    }
    for (Qt::Key k : tasti)
        QTest::keyClick(w->windowHandle(), k);
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, testenv::kLimiteBlocco));
}

// ---- The invoice's VAT box -------------------------------------------------

using TendinaIva = testenv::AppTest;

TEST_F(TendinaIva, TheFirstDownInTheOpenListOfANewLineTakesTheFirstRate)
{
    const struct {
        const char *scritto; // typed in the box before the list opens
        std::vector<Qt::Key> tasti;
        const char *aliquota;
    } casi[] = {
        {"", {Qt::Key_Down}, "22"},
        {"", {Qt::Key_Down, Qt::Key_Down}, "10"},
        {"", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "4"},
        {"", {Qt::Key_Up}, "22"},
        {"10", {Qt::Key_Down}, "4"},
        {"10", {Qt::Key_Up}, "22"},
        {"10", {}, "10"},
    };
    for (const Apertura &a : kAperture)
        for (const auto &c : casi) {
            SCOPED_TRACE(std::string(a.nome) + " after '" + c.scritto + "' to " + c.aliquota);
            frmFattura w;
            ASSERT_NO_FATAL_FAILURE(mostra(&w));
            w.cmdNuovo_Click();
            QComboBox *iva = w.findChild<QComboBox *>(QStringLiteral("txtIva_1"));
            ASSERT_NE(iva, nullptr);
            iva->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(iva->currentText(), QString());
            for (const char *k = c.scritto; *k; ++k)
                QTest::keyClick(w.windowHandle(), *k);
            ASSERT_EQ(iva->currentText(), QString::fromLatin1(c.scritto));
            ASSERT_NO_FATAL_FAILURE(scegli(&w, iva, a, c.tasti));
            EXPECT_EQ(iva->currentText(), QString::fromLatin1(c.aliquota));
            EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
        }
}

// The open list of an empty VAT box marks no rate: its first rate is drawn
// as its last, neither framed nor tinted, where the text leaves the row
// blank; Home and End move from the first rate, and Enter with no rate
// marked closes the list and leaves the box empty.
TEST_F(TendinaIva, TheOpenListOfAnEmptyBoxMarksNoRate)
{
    for (const Apertura &a : kAperture) {
        SCOPED_TRACE(a.nome);
        frmFattura w;
        ASSERT_NO_FATAL_FAILURE(mostra(&w));
        w.cmdNuovo_Click();
        QComboBox *iva = w.findChild<QComboBox *>(QStringLiteral("txtIva_1"));
        ASSERT_NE(iva, nullptr);
        QAbstractItemView *lista = iva->view();
        iva->setFocus(Qt::TabFocusReason);
        iva->setEditText(QString());
        QTest::keyClick(w.windowHandle(), a.tasto, a.modificatori);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }, testenv::kLimiteBlocco));
        QCoreApplication::processEvents();
        EXPECT_FALSE(lista->currentIndex().isValid());
        // The right half of the first and of the last row, blank in both.
        const QImage img = lista->viewport()->grab().toImage();
        auto metaDestra = [&](int riga) {
            const QRect r = lista->visualRect(iva->model()->index(riga, iva->modelColumn()));
            return img.copy(QRect(r.center().x(), r.top(), r.right() - r.center().x() + 1, r.height()));
        };
        const QImage prima = metaDestra(0), ultima = metaDestra(iva->count() - 1);
        ASSERT_FALSE(prima.isNull());
        EXPECT_TRUE(prima == ultima) << "the first rate is marked";
        QTest::keyClick(lista, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lista->isVisible(); }, testenv::kLimiteBlocco));
        // The keys that move from the first rate, and Enter alone.
        const struct {
            std::vector<Qt::Key> tasti;
            QString aliquota;
        } casi[] = {{{Qt::Key_Home}, iva->itemText(0)},
                    {{Qt::Key_End}, iva->itemText(iva->count() - 1)},
                    {{Qt::Key_End, Qt::Key_Up}, iva->itemText(iva->count() - 2)},
                    {{}, QString()}};
        for (const auto &c : casi) {
            SCOPED_TRACE("to '" + c.aliquota.toStdString() + "'");
            iva->setFocus(Qt::TabFocusReason);
            iva->setEditText(QString());
            ASSERT_NO_FATAL_FAILURE(scegli(&w, iva, a, c.tasti));
            EXPECT_EQ(iva->currentText(), c.aliquota);
        }
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    }
}

// ---- The monthly summary's month list ---------------------------------------

class TendinaMese : public prova::ArchivioTest {};

TEST_F(TendinaMese, ThreeDownsTakeMarchOpenOrClosed)
{
    const struct {
        const char *nome;
        const Apertura *apertura; // nullptr: the list stays closed
    } modi[] = {{"open by Alt+Down", &kAperture[0]}, {"open by F4", &kAperture[1]}, {"closed", nullptr}};
    for (const auto &modo : modi) {
        SCOPED_TRACE(modo.nome);
        summaries::frmRiepMensFatt m;
        ASSERT_NO_FATAL_FAILURE(mostra(&m));
        hooks.files.push_back(archivio);
        ASSERT_TRUE(testenv::clicca(&m, "cmdSeleziona"));
        m.cboMese->setFocus(Qt::TabFocusReason);
        const std::vector<Qt::Key> tre(3, Qt::Key_Down);
        if (modo.apertura) {
            ASSERT_NO_FATAL_FAILURE(scegli(&m, m.cboMese, *modo.apertura, tre));
        } else {
            for (Qt::Key k : tre)
                QTest::keyClick(m.windowHandle(), k);
        }
        EXPECT_EQ(m.cboMese->currentText(), QStringLiteral("Marzo"));
        // Tab to "Mostra Riepilogo" and Enter: the window shows March.
        QTest::keyClick(m.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), m.cmdMostra);
        QTest::keyClick(m.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(m.windowTitle(), QStringLiteral(" Riepilogo fatture mese di marzo anno solare 2024"));
        EXPECT_EQ(m.etichetta(summaries::TotPagato)->text(), QStringLiteral("281,45"));
        EXPECT_EQ(m.etichetta(summaries::Tot00)->text(), QStringLiteral("12,34"));
        EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
    }
}

// ---- Every drop-down list of every window -----------------------------------

class OgniTendina : public testenv::ProvaFinestre<OgniTendina> {
public:
    // A year archive of the test's folder, chosen in the window's next chooser.
    QString annoScelto()
    {
        const QString archivio = folder.file(QStringLiteral("2024.iva"));
        EXPECT_TRUE(prova::scrivi(archivio, prova::kAnno));
        hooks.files.push_back(archivio);
        return archivio;
    }
};

// The windows of the program, and the states that show a drop-down list the
// opening does not: the monthly summary with a year chosen, the per-customer
// summary's second page.
std::vector<Finestra> finestreConTendine()
{
    using O = std::vector<std::unique_ptr<QWidget>>;
    std::vector<Finestra> all = testenv::finestre();
    const std::vector<Finestra> altre = {
        {"frmRiepMensFattAnno",
         [](O &) -> QWidget * {
             auto *m = new summaries::frmRiepMensFatt;
             OgniTendina::attuale->annoScelto();
             m->cmdSeleziona_Click();
             return m;
         }},
        {"frmRiepClienteDifPagina2",
         [](O &) -> QWidget * {
             auto *r = new summaries::frmRiepClienteDif;
             OgniTendina::attuale->annoScelto();
             r->cmdSeleziona_Click();
             r->cmdAvanti->click();
             return r;
         }},
    };
    all.insert(all.end(), altre.begin(), altre.end());
    return all;
}

// The drop-down lists a user reaches in `w` with two entries or more.
QList<QComboBox *> tendine(QWidget *w)
{
    QList<QComboBox *> out;
    for (QComboBox *c : w->findChildren<QComboBox *>())
        if (c->window() == w && c->isVisible() && c->isEnabled() && c->count() >= 2)
            out.append(c);
    return out;
}

// Makes `box` show nothing chosen, or entry `voce`: typed when the box takes
// typing, chosen from its list when it does not.
void preparaTendina(QComboBox *box, int voce)
{
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(voce < 0 ? QString() : box->itemText(voce));
    else if (voce >= 0)
        box->setCurrentIndex(voce);
}

TEST_P(OgniTendina, TheFirstDownInAnOpenListWithNothingChosenTakesTheFirstEntry)
{
    const struct {
        int prima; // the entry shown before the list opens; -1: none
        std::vector<Qt::Key> tasti;
        int attesa;
    } casi[] = {
        {-1, {Qt::Key_Down}, 0},
        {-1, {Qt::Key_Down, Qt::Key_Down}, 1},
        {-1, {Qt::Key_Up}, 0},
        {1, {Qt::Key_Down}, 2},
        {1, {Qt::Key_Up}, 0},
        {1, {}, 1},
    };
    w = GetParam().apri(owner);
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(mostra(w));
    for (QComboBox *box : tendine(w)) {
        for (const Apertura &a : kAperture)
            for (const auto &c : casi) {
                if (c.attesa >= box->count())
                    continue;
                SCOPED_TRACE(box->objectName().toStdString() + " " + a.nome + " from " +
                             std::to_string(c.prima) + " to " + std::to_string(c.attesa));
                preparaTendina(box, c.prima);
                box->setFocus(Qt::TabFocusReason);
                ASSERT_NO_FATAL_FAILURE(scegli(w, box, a, c.tasti));
                EXPECT_EQ(box->currentText(), box->itemText(c.attesa));
                EXPECT_TRUE(w->isVisible());
            }
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Finestre, OgniTendina, ::testing::ValuesIn(finestreConTendine()),
                         [](const ::testing::TestParamInfo<Finestra> &i) {
                             QString n = QString::fromLatin1(i.param.nome);
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

} // namespace
