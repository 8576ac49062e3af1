/*
 * Builds the window that shows invoice totals for one VAT quarter, with four options driven by a
 * table of texts. The options stay disabled until a year archive has been chosen; that choice also
 * switches them off and empties the table. A click on an option marks it, sets the title and asks
 * the inherited aggiornaRiepilogo() for the quarter's totals, and a failure returns the window to
 * its state after the year choice.
 */
#include "summaries/frmRiepTrimFatt.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "summaries/Immagini.h"
#include "summaries/Servizi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using platform::place;

namespace summaries {

namespace {

struct Trimestre {
    const char *faccia, *suggerimento, *titolo;
};
// Entry 0 is blank so that the quarter number is the index, as in optTrim. The texts hold
// non-ASCII characters such as the degree sign, hence fromUtf8() wherever they are read.
const Trimestre kTrimestri[5] = {
    {},
    {"1°", " Trimestre gennaio, febbraio, marzo ",
     " Riepilogo fatture 1° trimestre IVA (gennaio, febbraio, marzo)"},
    {"2°", " Trimestre aprile, maggio, giugno ",
     " Riepilogo fatture 2° trimestre IVA (aprile, maggio, giugno)"},
    {"3°", " Trimestre luglio, agosto, settembre ",
     " Riepilogo fatture 3° trimestre IVA (luglio, agosto, settembre)"},
    {"4°", " Trimestre ottobre, novembre, dicembre ",
     " Riepilogo fatture 4° trimestre IVA (ottobre, novembre, dicembre)"},
};

} // namespace

// The year frame and the period frame of the two period windows.
frmRiepTrimFatt::frmRiepTrimFatt()
    : RiepilogoPeriodico(QStringLiteral("frmRiepTrimFatt"),
                         QStringLiteral(" Riepilogo fatture per trimestre IVA"), kPeriodo)
{
    costruisciCornici(fraAnno, fraTrimIVA, QStringLiteral(" Seleziona trimestre IVA "));
    fraTrimIVA->setEnabled(false);
    const QFont f = platform::arial(9.75, true);
    // Positions by quarter, two by two: 1 and 2 in the upper row, 3 and 4 in the lower.
    const double posti[5][2] = {{}, {180, 270}, {1350, 270}, {180, 765}, {1350, 765}};
    for (int q = 1; q <= 4; ++q) {
        QRadioButton *o = platform::makeOptionButton(fraTrimIVA, QStringLiteral("optTrim0%1").arg(q),
                                                     QString::fromUtf8(kTrimestri[q].faccia),
                                                     {posti[q][0], posti[q][1], 700, 240}, f);
        o->setToolTip(QString::fromUtf8(kTrimestri[q].suggerimento));
        o->setAccessibleName(QString::fromUtf8(kTrimestri[q].suggerimento).trimmed());
        // The frame's dark red is for its caption: the options keep the
        // usual colours, greyed while disabled.
        coloriNormali(o);
        platform::setBackground(o, Qt::white);
        o->setCursor(Qt::PointingHandCursor);
        // The window switches the options itself: after an archive choice
        // none of them is on, which an exclusive group would not allow.
        o->setAutoExclusive(false);
        o->setEnabled(false);
        // q is captured by value because the loop variable is gone by the time of a click.
        connect(o, &QRadioButton::clicked, this, [this, q] { optTrim_Click(q); });
        optTrim[q] = o;
    }
    ordinaPeriodo({optTrim[1], optTrim[2], optTrim[3], optTrim[4]});
    // The rules run between the options: the first column ends at 180 + 700 = 880 and the second
    // starts at 1350, the upper row ends at 270 + 240 = 510 and the lower starts at 765.
    linea(fraTrimIVA, 1035, 225, 1050, 1080, QColor(160, 160, 160));
    linea(fraTrimIVA, 0, 585, 2160, 600, QColor(160, 160, 160));

    connect(cmdSeleziona, &QPushButton::clicked, this, &frmRiepTrimFatt::cmdSeleziona_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmRiepTrimFatt::cmdStampa_Click);
}

// q must be 1 to 4, since the table is indexed without a check.
QString frmRiepTrimFatt::titoloTrimestre(int q) { return QString::fromUtf8(kTrimestri[q].titolo); }

void frmRiepTrimFatt::cmdSeleziona_Click()
{
    if (scegliAnno())
        AzzeraRiepilogo();
}

void frmRiepTrimFatt::AzzeraRiepilogo()
{
    fraTrimIVA->setEnabled(true);
    // Enabling the frame is not enough: the constructor disabled the options one by one, and Qt
    // keeps such a state until it is lifted on the widget itself.
    for (int q = 1; q <= 4; ++q)
        optTrim[q]->setEnabled(true);
    for (int q = 1; q <= 4; ++q)
        optTrim[q]->setChecked(false);
    svuotaTabella();
    setWindowTitle(QStringLiteral(" Riepilogo fatture differite per trimestre IVA"));
}

void frmRiepTrimFatt::optTrim_Click(int q)
{
    // Without auto-exclusion, a click on the option already on would turn it off; this loop turns
    // it on again and clears the others. setChecked() does not emit clicked(), so the handler is
    // not re-entered.
    for (int k = 1; k <= 4; ++k)
        optTrim[k]->setChecked(k == q);
    setWindowTitle(titoloTrimestre(q));
    AggiornaRiepilogo(q);
}

void frmRiepTrimFatt::AggiornaRiepilogo(int q)
{
    // An archive that can no longer be read leaves no quarter on screen.
    if (!aggiornaRiepilogo(Periodo::trimestre(q)))
        AzzeraRiepilogo();
}

void frmRiepTrimFatt::cmdStampa_Click() { esegui(azioni().stampaTrimestrale, *this); }

} // namespace summaries
