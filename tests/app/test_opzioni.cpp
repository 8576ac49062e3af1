// The arrows among option buttons, as a user presses them on shown, active
// windows: Right and Down choose the group's next option, Left and Up the one
// before, round the group, running the window's handler; the focus never
// leaves the group. The VAT-quarter summary's figures, and every option group
// of every window.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "articles/frmImpArt.h"
#include "articles/frmMag.h"
#include "articles/BackupMagazzino.h"
#include "customers/BackupClienti.h"
#include "customers/frmScheda.h"
#include "invoices/frmFattura.h"
#include "shared/ProceduraGuidataBackup.h"
#include "summaries/core/ArchivioProva.h"
#include "summaries/frmRiepClienteDif.h"
#include "summaries/frmRiepTrimFatt.h"
#include "support/FinestreProgramma.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"
#include "tools/BackupFatture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>

namespace {

// A failed ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well. The wait is needed because a key press goes to the focused widget of an active
// window.
void mostra(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// ---- The VAT-quarter summary --------------------------------------------------

class OpzioniTrimestre : public prova::ArchivioTest {};

TEST_F(OpzioniTrimestre, AnArrowChoosesTheNextQuarterAndTheWindowShowsIt)
{
    // The gross total of each quarter of the year archive.
    const std::map<int, QString> lordo = {
        {1, QStringLiteral("415,95")}, {2, QStringLiteral("1543,65")}, {3, QStringLiteral("-44,00")}, {4, QStringLiteral("26,00")}};
    // Starting quarter, key, and quarter expected. The last four rows go over the ends: Right or
    // Down from 4 gives 1, Left or Up from 1 gives 4.
    const struct {
        int da;
        Qt::Key tasto;
        int a;
    } casi[] = {
        {1, Qt::Key_Right, 2}, {2, Qt::Key_Left, 1}, {1, Qt::Key_Down, 2}, {2, Qt::Key_Up, 1},
        {2, Qt::Key_Right, 3}, {3, Qt::Key_Down, 4}, {4, Qt::Key_Left, 3}, {3, Qt::Key_Up, 2},
        {4, Qt::Key_Right, 1}, {4, Qt::Key_Down, 1}, {1, Qt::Key_Left, 4}, {1, Qt::Key_Up, 4},
    };
    summaries::frmRiepTrimFatt t;
    ASSERT_NO_FATAL_FAILURE(mostra(&t));
    // The file chooser takes its answer from this list, so the archive is queued before the click
    // that opens the chooser.
    hooks.files.push_back(archivio);
    ASSERT_TRUE(testenv::clicca(&t, "cmdSeleziona"));
    for (const auto &c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + " key " + std::to_string(c.tasto) + " to " + std::to_string(c.a));
        // Each row begins with its own click, so it does not depend on where the row before ended.
        // The total is checked at the start as well, to be sure the key is what changes it.
        ASSERT_TRUE(testenv::clicca(t.optTrim[c.da]));
        ASSERT_EQ(t.etichetta(summaries::TotLordo)->text(), lordo.at(c.da));
        // Sent to the native window and not to the button, so Qt passes it to whichever widget has
        // the focus, as with a real key.
        QTest::keyClick(t.windowHandle(), c.tasto);
        EXPECT_EQ(QApplication::focusWidget(), t.optTrim[c.a]);
        for (int q = 1; q <= 4; ++q)
            EXPECT_EQ(t.optTrim[q]->isChecked(), q == c.a) << q;
        EXPECT_EQ(t.windowTitle(), summaries::frmRiepTrimFatt::titoloTrimestre(c.a));
        EXPECT_EQ(t.etichetta(summaries::TotLordo)->text(), lordo.at(c.a));
        EXPECT_TRUE(t.cmdStampa->isEnabled());
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// ---- Every option group ---------------------------------------------------------

class OgniGruppo;

// A group of option buttons, in the window state that shows it: the options
// in Tab order, and what the window shows once each is chosen.
struct Gruppo {
    // Also becomes the end of the test's name, so it must be unique and made of characters
    // googletest accepts there.
    const char *nome;
    // Builds the window and brings it to the state that shows the group, without showing it. The
    // test deletes the window returned; others it depends on go into owner.
    std::function<QWidget *(OgniGruppo &)> apri;
    std::vector<const char *> opzioni;
    std::function<void(QWidget *, const QString &)> mostra; // checks the window after a choice
};

class OgniGruppo : public testenv::AppTest, public ::testing::WithParamInterface<Gruppo> {
public:
    // Public, like annoScelto, because the functions in the table are not members and reach the
    // test through a reference.
    std::vector<std::unique_ptr<QWidget>> owner;
    // A year archive of the test's folder, chosen in the window's next chooser.
    void annoScelto()
    {
        const QString archivio = folder.file(QStringLiteral("2024.iva"));
        ASSERT_TRUE(prova::scrivi(archivio, prova::kAnno));
        hooks.files.push_back(archivio);
    }

protected:
    std::unique_ptr<testenv::SchermoPulito> schermo;
    // Becomes null by itself if the window is destroyed by something else, such as a parent, and
    // deleting null in TearDown does nothing.
    QPointer<QWidget> w;
    void SetUp() override { schermo = std::make_unique<testenv::SchermoPulito>(); }
    void TearDown() override
    {
        // The window under test goes first because it may have been built on windows in owner, as
        // frmImpArt is on the invoice editor. schermo, made before all of them, goes last.
        delete w.data();
        owner.clear();
        schermo.reset();
    }
};

// googletest finds this by its name and prints the group's name in its messages in place of the
// raw bytes of the structure.
void PrintTo(const Gruppo &g, std::ostream *os) { *os << g.nome; }

// The backup wizard's first page: Avanti waits for a choice, then the choice
// is shown in red.
void avantiDopoScelta(QWidget *w, const QString &scelta)
{
    auto *p = qobject_cast<shared::PaginaInizialeBackup *>(w);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->cmdAvanti->isEnabled());
    EXPECT_TRUE(p->imgDex->isVisible());
    EXPECT_EQ(p->ripristino(), scelta == QStringLiteral("optRipDDT"));
    // Compares two yes-or-no answers, so it fails both when the chosen option is not red and when
    // the other one is.
    for (QRadioButton *o : {p->optBakDDT, p->optRipDDT})
        EXPECT_EQ(o->palette().color(QPalette::WindowText) == QColor(Qt::red), o->objectName() == scelta)
            << o->objectName().toStdString();
}

shared::PaginaInizialeBackup *paginaBackup(const shared::ParametriBackup &p)
{
    // The argument can be a temporary that is gone once the caller returns, while this copy stays
    // for a page that goes on referring to it. The next call overwrites it, so use one page at a
    // time.
    static shared::ParametriBackup tenuti;
    tenuti = p;
    return new shared::PaginaInizialeBackup(tenuti, nullptr);
}

// Leaves the summary on its second page. The archive must be queued first, since
// cmdSeleziona_Click asks for a file, and Avanti is clicked once the year has been chosen.
summaries::frmRiepClienteDif *riepilogoCliente(OgniGruppo &t)
{
    auto *r = new summaries::frmRiepClienteDif;
    t.annoScelto();
    r->cmdSeleziona_Click();
    r->cmdAvanti->click();
    return r;
}

// Read when the tests are registered, before any of them runs. That is why it holds functions that
// open windows and not the windows themselves.
const std::vector<Gruppo> &gruppi()
{
    static const std::vector<Gruppo> all = {
        {"BackupClienti",
         [](OgniGruppo &t) -> QWidget * {
             return paginaBackup(customers::parametriBackupClienti(testenv::scheda(t.owner)));
         },
         {"optBakDDT", "optRipDDT"}, avantiDopoScelta},
        {"BackupMagazzino",
         [](OgniGruppo &t) -> QWidget * {
             return paginaBackup(articles::parametriBackupMagazzino(testenv::magazzino(t.owner)));
         },
         {"optBakDDT", "optRipDDT"}, avantiDopoScelta},
        {"BackupFatture",
         [](OgniGruppo &t) -> QWidget * {
             return paginaBackup(tools::parametriBackupFatture(*testenv::editore(t.owner)));
         },
         {"optBakDDT", "optRipDDT"}, avantiDopoScelta},
        {"frmImpArt",
         [](OgniGruppo &t) -> QWidget * {
             articles::ValoriArticolo v = articles::kLayoutArticolo.blankValues();
             // Field numbers start at 1 and the array at 0, hence the minus one.
             v[articles::campo::CodiceArticolo - 1] = QStringLiteral("A1");
             v[articles::campo::Giacenza - 1] = QStringLiteral("10");
             // The window needs an article to find: record 1 gets code A1, the search for A below
             // lists it, and choosing row 0 brings up the option buttons.
             EXPECT_EQ(articles::scriviScheda(1, v), articles::Esito::Fatto);
             frmFattura *f = testenv::editore(t.owner);
             auto *imp = new articles::frmImpArt(f, f);
             imp->caselle[0]->setText(QStringLiteral("A"));
             imp->cerca(0);
             imp->selezionaRiga(0);
             return imp;
         },
         {"optNo", "optSi"},
         [](QWidget *w, const QString &scelta) {
             auto *imp = qobject_cast<articles::frmImpArt *>(w);
             EXPECT_EQ(imp->optSi->isChecked(), scelta == QStringLiteral("optSi"));
         }},
        {"frmRiepTrimFatt",
         [](OgniGruppo &t) -> QWidget * {
             auto *q = new summaries::frmRiepTrimFatt;
             t.annoScelto();
             q->cmdSeleziona_Click();
             return q;
         },
         {"optTrim01", "optTrim02", "optTrim03", "optTrim04"},
         [](QWidget *w, const QString &scelta) {
             EXPECT_EQ(w->windowTitle(), summaries::frmRiepTrimFatt::titoloTrimestre(scelta.right(1).toInt()));
         }},
        {"frmRiepClienteDifPagina2", [](OgniGruppo &t) -> QWidget * { return riepilogoCliente(t); },
         {"optAnnuale", "optMensile"},
         [](QWidget *w, const QString &scelta) {
             auto *r = qobject_cast<summaries::frmRiepClienteDif *>(w);
             // A monthly summary waits for its month.
             EXPECT_EQ(r->cmdAvanti->isEnabled(), scelta == QStringLiteral("optAnnuale"));
         }},
        {"frmRiepClienteDifPagina3",
         [](OgniGruppo &t) -> QWidget * {
             auto *r = riepilogoCliente(t);
             // The yearly summary lets Avanti go on at once; a monthly one would first want a
             // month and stay on the second page.
             r->optAnnuale->click();
             r->cmdAvanti->click();
             r->txtIva->setText(QStringLiteral("01234567890")); // the fiscal code stays empty
             return r;
         },
         {"optCodice", "optIva"},
         [](QWidget *w, const QString &scelta) {
             auto *r = qobject_cast<summaries::frmRiepClienteDif *>(w);
             EXPECT_EQ(r->pagina(), 3);
             EXPECT_EQ(r->cmdAvanti->isEnabled(), scelta == QStringLiteral("optIva"));
         }},
    };
    return all;
}

// The group's options found in `w` by name, in order.
QList<QRadioButton *> opzioniDi(QWidget *w, const Gruppo &g)
{
    QList<QRadioButton *> out;
    for (const char *nome : g.opzioni) {
        auto *o = w->findChild<QRadioButton *>(QString::fromLatin1(nome));
        // A missing option is reported by name and left out, so the list never holds null. The
        // caller then stops on the wrong size.
        EXPECT_NE(o, nullptr) << nome;
        if (o)
            out.append(o);
    }
    return out;
}

TEST_P(OgniGruppo, ArrowsChooseTheNextOptionRoundTheGroup)
{
    const Gruppo &g = GetParam();
    w = g.apri(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(mostra(w));
    const QList<QRadioButton *> opzioni = opzioniDi(w, g);
    ASSERT_EQ(opzioni.size(), qsizetype(g.opzioni.size()));
    const qsizetype n = opzioni.size();
    // The step in the group's order for each key: forward for Right and Down, back for Left and
    // Up.
    const struct {
        Qt::Key tasto;
        int passo;
    } tasti[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 1}, {Qt::Key_Left, -1}, {Qt::Key_Up, -1}};
    for (const auto &t : tasti) {
        // From the first option, chosen by a click, once round the group.
        ASSERT_TRUE(testenv::clicca(opzioni[0]));
        qsizetype at = 0;
        for (qsizetype giro = 0; giro < n; ++giro) {
            // Adding n keeps the sum from going negative, as % in C++ keeps the sign. With four
            // options, Left from the first gives (0 - 1 + 4) % 4 = 3, the last. With two options
            // both directions lead to the other one.
            const qsizetype dopo = (at + t.passo + n) % n;
            SCOPED_TRACE(opzioni[at]->objectName().toStdString() + " key " + std::to_string(t.tasto));
            // Set up before the key is pressed. A count of exactly 1 shows that the arrow acts as
            // a click, so the window's handler runs, and runs once.
            QSignalSpy clic(opzioni[dopo], &QAbstractButton::clicked);
            QTest::keyClick(w->windowHandle(), t.tasto);
            EXPECT_EQ(QApplication::focusWidget(), opzioni[dopo]) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            for (qsizetype k = 0; k < n; ++k)
                EXPECT_EQ(opzioni[k]->isChecked(), k == dopo) << opzioni[k]->objectName().toStdString();
            EXPECT_EQ(clic.count(), 1);
            // Checked after every step and not just at the end, so the window must follow the
            // choice each time, also when an option is reached from the other side.
            g.mostra(w, opzioni[dopo]->objectName());
            at = dopo;
        }
    }
    EXPECT_TRUE(hooks.messages.empty()) << hooks.lastText().toStdString();
}

// Makes one test for each row and names it after the group, so a failure shows the window and not
// just a row number.
INSTANTIATE_TEST_SUITE_P(Gruppi, OgniGruppo, ::testing::ValuesIn(gruppi()),
                         [](const ::testing::TestParamInfo<Gruppo> &i) { return std::string(i.param.nome); });

} // namespace
