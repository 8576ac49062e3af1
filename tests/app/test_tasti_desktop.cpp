// A keyboard user's Enter and Esc, the same on every desktop: whatever order
// the desktop's theme lays a box's buttons in, Enter on "Premere OK per dare
// inizio alla stampa." prints and Enter on the slide show's last question
// ends the show; the colour choice is Qt's own dialog, in which Enter takes
// the colour clicked; the program's own dialogs keep their keys. Each walk
// runs here, under no theme, and in a process of its own under each desktop
// theme, with real keys in the windows and boxes shown and active.
#include "app/frmSetNumFatt.h"
#include "articles/ArticoliFixture.h"
#include "articles/frmImposta.h"
#include "articles/frmSlide.h"
#include "customers/frmScheda.h"
#include "customers/frmStampa.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/core/SettingsKeys.h"
#include "summaries/core/ArchivioProva.h"
#include "summaries/frmRiepMensFatt.h"
#include "support/TemiDesktop.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "tools/Logo.h"
#include "tools/frmLogo.h"
#include "tools/frmScritta.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

struct Tasto {
    Qt::Key tasto;
    bool ok; // the key takes the box's first button, or the dialog's OK
};
constexpr Tasto kInvioEdEsc[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};

// The monthly summary: Enter on the question prints the page, Esc prints
// nothing.
void stampaRiepilogo()
{
    ASSERT_NO_FATAL_FAILURE(testenv::controllaTema());
    for (const Tasto &t : kInvioEdEsc) {
        SCOPED_TRACE(QTest::toString(t.tasto));
        testenv::Hooks hooks;
        testenv::ProgramFolder folder;
        const QString archivio = folder.file(QStringLiteral("2024.iva"));
        ASSERT_TRUE(prova::scrivi(archivio, prova::kAnno));
        const QString pdf = folder.file(QStringLiteral("riepilogo.pdf"));
        platform::setPrintToPdfFile(pdf);
        summaries::frmRiepMensFatt mese;
        ASSERT_NO_FATAL_FAILURE(testenv::showActive(mese));
        hooks.files.push_back(archivio);
        EXPECT_TRUE(testenv::clicca(&mese, "cmdSeleziona"));
        mese.cboMese->setCurrentIndex(3);
        EXPECT_TRUE(testenv::clicca(&mese, "cmdMostra"));
        hooks.pressInBox(t.tasto);
        EXPECT_TRUE(testenv::clicca(&mese, "cmdStampa"));
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Riepilogo fatture mensile"));
        EXPECT_EQ(hooks.lastText(), QStringLiteral("Premere OK per dare inizio alla stampa."));
        EXPECT_EQ(QFile::exists(pdf), t.ok);
        if (t.ok) {
            const QString testo = testenv::pdfText(pdf);
            EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo fatture mese di aprile anno solare 2024")))
                << testo.toStdString();
            EXPECT_TRUE(testo.contains(QStringLiteral("1000,00"))) << testo.toStdString();
        }
        platform::setPrintToPdfFile(QString());
    }
}

// The slide show's last question: Enter ends the show, Esc starts it again.
void fineSlideShow()
{
    ASSERT_NO_FATAL_FAILURE(testenv::controllaTema());
    for (const Tasto &t : kInvioEdEsc) {
        SCOPED_TRACE(QTest::toString(t.tasto));
        testenv::Hooks hooks;
        testenv::ProgramFolder folder;
        articoli_test::aggiungi(articoli_test::scheda({{articles::campo::CodiceArticolo, QStringLiteral("A1")}}));
        articles::frmSlide s;
        ASSERT_NO_FATAL_FAILURE(testenv::showActive(s));
        EXPECT_TRUE(testenv::clicca(&s, "Picture1")); // the show starts
        s.Timer1_Timer();
        ASSERT_EQ(s.windowTitle(), QStringLiteral(" Slide Show - A1"));
        hooks.pressInBox(t.tasto);
        s.Timer1_Timer();
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.lastTitle(), QStringLiteral("Slide Show terminato"));
        EXPECT_EQ(s.isVisible(), !t.ok);
        EXPECT_EQ(s.Timer1->isActive(), !t.ok);
        if (!t.ok) {
            EXPECT_EQ(s.lblPosizione->text(), QString());
        }
    }
}

// The two windows that offer the colour choice, and the colour each shows.
struct Aperta {
    std::unique_ptr<QWidget> sotto; // the window it opens over, if any
    std::unique_ptr<QWidget> finestra;
};

struct FinestraColore {
    const char *nome;
    std::function<Aperta()> apri;
    std::function<QWidget *(QWidget *)> pulsante;
    std::function<QColor(QWidget *)> colore;
};

const FinestraColore kFinestreColore[] = {
    {"frmImposta", [] { return Aperta{nullptr, std::make_unique<articles::frmImposta>()}; },
     [](QWidget *w) -> QWidget * { return static_cast<articles::frmImposta *>(w)->cmdPersonalColors; },
     [](QWidget *w) {
         return static_cast<articles::frmImposta *>(w)->picSfondoCorrente->palette().color(QPalette::Window);
     }},
    {"frmScritta",
     [] {
         // The designer draws into the logo window's box.
         auto logo = std::make_unique<tools::frmLogo>(nullptr);
         auto scritta = std::make_unique<tools::frmScritta>(logo.get(), logo->picCorrente);
         return Aperta{std::move(logo), std::move(scritta)};
     },
     [](QWidget *w) -> QWidget * { return static_cast<tools::frmScritta *>(w)->cmdColor[2]; },
     [](QWidget *w) { return static_cast<tools::frmScritta *>(w)->riga(2).colore; }},
};

// Qt's colour wells in the dialog: its 48 basic colours and its 16 custom
// ones, the taller first.
QList<QWidget *> pozzi(QColorDialog *d)
{
    QList<QWidget *> trovati;
    for (QWidget *c : d->findChildren<QWidget *>())
        if (c->isVisible() && c->inherits("QWellArray"))
            trovati << c;
    std::sort(trovati.begin(), trovati.end(), [](QWidget *a, QWidget *b) { return a->height() > b->height(); });
    return trovati;
}

// The colour choice: Qt's own dialog with its 16 black custom colours; a
// click on a basic colour, then Enter takes it, Esc takes none.
void sceltaColore()
{
    ASSERT_NO_FATAL_FAILURE(testenv::controllaTema());
    for (const FinestraColore &f : kFinestreColore)
        for (const Tasto &t : kInvioEdEsc) {
            SCOPED_TRACE(testing::Message() << f.nome << ", " << QTest::toString(t.tasto));
            testenv::Hooks hooks;
            testenv::ProgramFolder folder;
            const Aperta aperta = f.apri();
            QWidget *w = aperta.finestra.get();
            ASSERT_NO_FATAL_FAILURE(testenv::showActive(*w));
            const QColor prima = f.colore(w);
            QColor cliccato;
            hooks.expectColourChooser([&](QColorDialog *d) {
                const QList<QWidget *> p = pozzi(d);
                ASSERT_EQ(p.size(), 2);
                // 6 rows of basic colours, 2 of custom ones, 8 a row.
                EXPECT_EQ(p[0]->width(), p[1]->width());
                EXPECT_NEAR(double(p[0]->height()) / p[1]->height(), 3.0, 0.2);
                EXPECT_EQ(QColorDialog::customCount(), 16);
                for (int i = 0; i < QColorDialog::customCount(); ++i)
                    EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::black)) << i;
                // The basic colour in the third row, sixth column.
                const QPoint cella(p[0]->width() * 11 / 16, p[0]->height() * 5 / 12);
                QTest::mouseClick(p[0], Qt::LeftButton, {}, cella);
                cliccato = d->currentColor();
                EXPECT_NE(cliccato, prima);
                QTest::keyClick(d->windowHandle(), t.tasto);
            });
            EXPECT_TRUE(testenv::clicca(f.pulsante(w)));
            EXPECT_EQ(f.colore(w), t.ok ? cliccato : prima);
        }
}

// The program's own dialogs with an OK and a cancel: each lays its buttons at
// its design's places on every desktop; Enter presses its OK where its
// design says, Esc closes it with nothing done.
struct DialogoProprio {
    const char *nome;
    std::function<Aperta()> apri;
    std::function<void(QWidget *)> fuoco; // where the user is when the key comes
    int invii;                            // the Enters that reach OK from there
    std::size_t riquadri;                 // the boxes OK brings
    std::function<bool(const QString &pdf)> premutoOk; // read from what OK leaves
};

const DialogoProprio kDialoghiPropri[] = {
    // The first invoice's number: Enter in the number box moves to "OK",
    // the next Enter presses it.
    {"frmSetNumFatt", [] { return Aperta{nullptr, std::make_unique<frmSetNumFatt>()}; },
     [](QWidget *w) { static_cast<frmSetNumFatt *>(w)->txtCopie->setFocus(Qt::MouseFocusReason); }, 2, 1,
     [](const QString &) {
         return platform::readSetting(platform::settings::kNumeroPrimaFattura) == QStringLiteral("1");
     }},
    // The slide show's settings: no default; Enter on "Applica e chiudi"
    // presses it.
    {"frmImposta", [] { return Aperta{nullptr, std::make_unique<articles::frmImposta>()}; },
     [](QWidget *w) { static_cast<articles::frmImposta *>(w)->cmdOK->setFocus(Qt::TabFocusReason); }, 1, 0,
     [](const QString &) {
         return platform::readSetting(platform::settings::kSlideIntervallo) == QStringLiteral("5");
     }},
    // The customer card's print: "Stampa" is its default.
    {"frmStampa",
     [] {
         auto scheda = std::make_unique<customers::frmScheda>();
         scheda->txtCog->setText(QStringLiteral("Rossi"));
         scheda->txtNom->setText(QStringLiteral("Mario"));
         auto stampa = std::make_unique<customers::frmStampa>(scheda.get());
         return Aperta{std::move(scheda), std::move(stampa)};
     },
     nullptr, 1, 0,
     [](const QString &pdf) {
         return QFile::exists(pdf) &&
                testenv::pdfText(pdf).contains(QStringLiteral("Scheda del cliente Mario Rossi"));
     }},
};

void dialoghiPropri()
{
    ASSERT_NO_FATAL_FAILURE(testenv::controllaTema());
    for (const DialogoProprio &d : kDialoghiPropri)
        for (const Tasto &t : kInvioEdEsc) {
            SCOPED_TRACE(testing::Message() << d.nome << ", " << QTest::toString(t.tasto));
            testenv::Hooks hooks;
            testenv::ProgramFolder folder;
            const QString pdf = folder.file(QStringLiteral("stampa.pdf"));
            platform::setPrintToPdfFile(pdf);
            const Aperta aperta = d.apri();
            QWidget *w = aperta.finestra.get();
            ASSERT_NO_FATAL_FAILURE(testenv::showActive(*w));
            if (d.fuoco)
                d.fuoco(w);
            if (t.ok)
                hooks.answer(platform::Answer::Ok, d.riquadri);
            for (int i = 0; i < (t.ok ? d.invii : 1); ++i)
                QTest::keyClick(w->windowHandle(), t.tasto);
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(d.premutoOk(pdf), t.ok);
            platform::setPrintToPdfFile(QString());
        }
}

struct Giro {
    const char *nome;
    void (*esegui)();
};
const Giro kGiri[] = {{"StampaRiepilogo", stampaRiepilogo},
                      {"FineSlideShow", fineSlideShow},
                      {"SceltaColore", sceltaColore},
                      {"DialoghiPropri", dialoghiPropri}};

TEST(TastiDesktop, EnterPrintsTheMonthlySummary) { stampaRiepilogo(); }
TEST(TastiDesktop, EnterEndsTheSlideShow) { fineSlideShow(); }
TEST(TastiDesktop, EnterTakesTheColourClicked) { sceltaColore(); }
TEST(TastiDesktop, OwnDialogsKeepTheirKeys) { dialoghiPropri(); }

// Run in a process of its own under the theme: the walk BOLMERIS_GIRO names.
TEST(TastiDesktop, DISABLED_SottoTema)
{
    const QString nome = qEnvironmentVariable("BOLMERIS_GIRO");
    for (const Giro &g : kGiri)
        if (nome == QLatin1String(g.nome))
            return g.esegui();
    FAIL() << "no walk named " << nome.toStdString();
}

struct Caso {
    testenv::TemaDesktop tema;
    Giro giro;
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.tema.nome << ", " << c.giro.nome; }

std::vector<Caso> casi()
{
    std::vector<Caso> v;
    for (const testenv::TemaDesktop &t : testenv::kTemiDesktop)
        for (const Giro &g : kGiri)
            v.push_back({t, g});
    return v;
}

class TastiSottoTema : public ::testing::TestWithParam<Caso> {};

TEST_P(TastiSottoTema, AsWithNoTheme)
{
    testenv::eseguiSottoTema(QStringLiteral("TastiDesktop.DISABLED_SottoTema"), GetParam().tema,
                             {{QStringLiteral("BOLMERIS_GIRO"), QString::fromLatin1(GetParam().giro.nome)}});
}

INSTANTIATE_TEST_SUITE_P(Temi, TastiSottoTema, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             return std::string(i.param.tema.nome) + "_" + i.param.giro.nome;
                         });

} // namespace
