#include "summaries/RiepilogoPeriodico.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "summaries/Immagini.h"
#include "summaries/SceltaArchivio.h"
#include "summaries/Servizi.h"
#include "summaries/frmManagerFatt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using platform::place;

namespace summaries {

namespace {

const QColor kGrigioChiaro(224, 224, 224);
const QColor kArgento(192, 192, 192);
const QColor kBlu(0, 0, 128);

QFont verdana(double punti, bool grassetto = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// A text that the design draws as a picture (column heads, row captions).
QLabel *scritta(const QString &testo, QWidget *parent, double left, double top, double width,
                Qt::Alignment allineamento = Qt::AlignLeft)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(verdana(8.25, true));
    platform::setForeground(l, kBlu);
    l->setAlignment(allineamento | Qt::AlignVCenter);
    place(l, left, top, width, 285);
    return l;
}

QFrame *riquadro(QWidget *parent, double left, double top, double width, double height)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    platform::setBackground(f, kGrigioChiaro);
    place(f, left, top, width, height);
    return f;
}

void linea(QWidget *parent, double x1, double y1, double x2, double y2)
{
    auto *l = new QFrame(parent);
    platform::setBackground(l, Qt::white);
    l->move(platform::px(x1), platform::px(y1));
    l->resize(qMax(1, platform::px(x2 - x1)), qMax(1, platform::px(y2 - y1)));
}

} // namespace

const RiepilogoPeriodico::Disposizione RiepilogoPeriodico::kAnnuale = {
    1275, 1530, 5865, 90, 3510, 4725, 135, 7515, 465, 6255, 675, 7605, 285};
const RiepilogoPeriodico::Disposizione RiepilogoPeriodico::kPeriodo = {
    1365, 1620, 5730, 45, 3465, 4635, 135, 7560, 375, 6345, 765, 7740, 240};

RiepilogoPeriodico::RiepilogoPeriodico(const QString &nome, const QString &titolo,
                                       const Disposizione &d)
{
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titolo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(platform::px(6900), platform::px(8130));
    platform::setBackground(this, kGrigioChiaro);
    setFont(verdana(8.25));

    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    platform::setBackground(picContainer, Qt::white);
    place(picContainer, 135, 135, 6585, d.contenitoreAltezza);

    imgCalender = new QLabel(picContainer);
    imgCalender->setObjectName(QStringLiteral("imgCalender"));
    imgCalender->setAlignment(Qt::AlignCenter);
    lblAnno = new QLabel(QStringLiteral("Nessun anno solare selezionato"), picContainer);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblAnno, QColor(128, 0, 0));
    lblFile = new QLabel(picContainer);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    cmdSeleziona = new QPushButton(QStringLiteral("Seleziona anno solare"), picContainer);
    cmdSeleziona->setObjectName(QStringLiteral("cmdSeleziona"));
    cmdSeleziona->setAccessibleName(cmdSeleziona->text());
    cmdSeleziona->setFont(verdana(8.25, true));

    picRiepilogo = new QWidget(this);
    picRiepilogo->setObjectName(QStringLiteral("picRiepilogo"));
    platform::setBackground(picRiepilogo, kGrigioChiaro);
    place(picRiepilogo, 135, d.riepilogoTop, 6585, d.riepilogoAltezza);
    costruisciTabella(d);

    auto pulsante = [this](QPushButton *b, const char *nome) {
        b->setObjectName(QString::fromLatin1(nome));
        b->setCursor(Qt::PointingHandCursor);
        platform::setBackground(b, kArgento);
    };
    cmdGuida = new QPushButton(this);
    pulsante(cmdGuida, "cmdGuida");
    cmdGuida->setIcon(immagini::iconaGuida());
    cmdGuida->setToolTip(QStringLiteral(" Guida "));
    cmdGuida->setAccessibleName(QStringLiteral("Guida"));
    place(cmdGuida, d.guidaLeft, d.guidaTop, d.guidaLato, d.guidaLato);
    cmdGuida->setIconSize(cmdGuida->size() - QSize(8, 8));
    cmdStampa = new QPushButton(QStringLiteral("Stampa"), this);
    pulsante(cmdStampa, "cmdStampa");
    cmdStampa->setFont(verdana(9.75, true));
    cmdStampa->setAccessibleName(QStringLiteral("Stampa"));
    cmdStampa->setIcon(immagini::iconaStampa());
    cmdStampa->setEnabled(false);
    place(cmdStampa, 2070, 7515, 2715, 465);
    cmdChiudi = new QPushButton(this);
    pulsante(cmdChiudi, "cmdChiudi");
    cmdChiudi->setIcon(immagini::iconaChiudi());
    cmdChiudi->setToolTip(QStringLiteral(" Chiudi "));
    cmdChiudi->setAccessibleName(QStringLiteral("Chiudi"));
    place(cmdChiudi, d.chiudiLeft, d.guidaTop, d.guidaLato, d.guidaLato);
    cmdChiudi->setIconSize(cmdChiudi->size() - QSize(8, 8));
    pulsante(cmdSeleziona, "cmdSeleziona");

    lblEmesse = new QLabel(this);
    lblEmesse->setObjectName(QStringLiteral("lblEmesse"));
    place(lblEmesse, d.emesseLeft, d.emesseTop, d.emesseLato, d.emesseLato);
    lblEmesse->hide();

    connect(cmdGuida, &QPushButton::clicked, this, &RiepilogoPeriodico::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &RiepilogoPeriodico::cmdChiudi_Click);
}

void RiepilogoPeriodico::costruisciTabella(const Disposizione &d)
{
    fraAliquote = riquadro(picRiepilogo, 180, d.aliquoteTop, 6180, 3390);
    fraAliquote->setObjectName(QStringLiteral("fraAliquote"));
    for (double x : {1530, 3060, 4590})
        linea(fraAliquote, x, 135, x + 15, 3330);
    for (double y : {585, 1125, 1665, 2205, 2745})
        linea(fraAliquote, 45, y, 6120, y + 15);
    scritta(QStringLiteral("Aliquota IVA"), fraAliquote, 90, 240, 1395, Qt::AlignHCenter);
    scritta(QStringLiteral("Imponibile"), fraAliquote, 1665, 240, 1275, Qt::AlignHCenter);
    scritta(QStringLiteral("Imposta"), fraAliquote, 3195, 240, 1275, Qt::AlignHCenter);
    scritta(QStringLiteral("Totale"), fraAliquote, 4725, 240, 1275, Qt::AlignHCenter);

    auto valore = [this](Etichetta e, QWidget *parent, double left, double top, double width,
                         bool grassetto, const QColor &fondo) {
        auto *l = new QLabel(parent);
        l->setObjectName(nomeEtichetta(e));
        l->setFrameShape(QFrame::Box);
        l->setFont(verdana(8.25, grassetto));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setIndent(4);
        platform::setBackground(l, fondo);
        platform::setForeground(l, Qt::black);
        place(l, left, top, width, 285);
        m_etichette[e] = l;
    };
    struct Riga {
        const char *aliquota;
        double top;
        Etichetta impone, imposta, tot;
    };
    const Riga righe[] = {
        {"22%", 720, Impone20, Imposta20, Tot20}, {"10%", 1260, Impone10, Imposta10, Tot10},
        {"4%", 1800, Impone04, Imposta04, Tot04}, {"2%", 2340, Impone02, Imposta02, Tot02},
        {"0%", 2925, Impone00, Imposta00, Tot00},
    };
    for (const Riga &r : righe) {
        scritta(QString::fromLatin1(r.aliquota), fraAliquote, 90, r.top, 1395, Qt::AlignHCenter);
        valore(r.impone, fraAliquote, 1665, r.top, 1275, false, Qt::white);
        valore(r.imposta, fraAliquote, 3195, r.top, 1275, false, Qt::white);
        valore(r.tot, fraAliquote, 4725, r.top, 1275, false, Qt::white);
    }

    fraTotali = riquadro(picRiepilogo, 180, d.totaliTop, 6180, 1095);
    fraTotali->setObjectName(QStringLiteral("fraTotali"));
    const std::pair<const char *, Etichetta> totali[] = {
        {"Totale netto", TotNetto}, {"Totale IVA", TotIva}, {"Totale lordo", TotLordo}};
    double left = 225;
    for (const auto &[testo, e] : totali) {
        scritta(QString::fromUtf8(testo), fraTotali, left, 270, 1545);
        valore(e, fraTotali, left, 630, 1545, true, Qt::white);
        left += 2070;
    }

    picRA = new QWidget(picRiepilogo);
    picRA->setObjectName(QStringLiteral("picRA"));
    platform::setBackground(picRA, Qt::white);
    place(picRA, 180, d.raTop, 6180, 915);
    scritta(QStringLiteral("Totale ritenuta d'acconto"), picRA, 90, 135, 4000);
    valore(TotRA, picRA, 4365, 135, 1680, true, kGrigioChiaro);
    scritta(QStringLiteral("Totale pagato"), picRA, 90, 540, 4000);
    valore(TotPagato, picRA, 4365, 495, 1680, true, kGrigioChiaro);
}

void RiepilogoPeriodico::costruisciCornici(QGroupBox *&fraAnno, QGroupBox *&fraPeriodo,
                                           const QString &titoloPeriodo)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    auto *anno = new QGroupBox(picContainer);
    anno->setObjectName(QStringLiteral("fraAnno"));
    platform::setBackground(anno, Qt::white);
    place(anno, 135, 90, 3930, 1095);
    imgCalender->setParent(anno);
    place(imgCalender, 90, 225, 960, 750);
    imgCalender->setPixmap(immagini::calendario(imgCalender->height()));
    lblAnno->setParent(anno);
    lblAnno->setFont(arial);
    place(lblAnno, 1305, 225, 2340, 210);
    cmdSeleziona->setParent(anno);
    place(cmdSeleziona, 1170, 495, 2625, 465);
    place(lblFile, 1305, 990);

    auto *periodo = new QGroupBox(titoloPeriodo, picContainer);
    periodo->setObjectName(QStringLiteral("fraTrimIVA"));
    periodo->setFont(arial);
    platform::setBackground(periodo, Qt::white);
    platform::setForeground(periodo, QColor(128, 0, 0));
    place(periodo, 4230, 90, 2175, 1095);
    fraAnno = anno;
    fraPeriodo = periodo;
}

void RiepilogoPeriodico::coloriNormali(QWidget *w)
{
    const QPalette app = QApplication::palette(w);
    QPalette p = w->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, r, app.color(g, r));
    w->setPalette(p);
}

void RiepilogoPeriodico::impostaAnno(const QString &percorso)
{
    lblAnno->setText(testoAnno(percorso));
    lblFile->setText(percorso);
}

bool RiepilogoPeriodico::mostraRiepilogo(const Riepilogo &r)
{
    if (r.esito == Esito::ArchivioIlleggibile) {
        segnalaArchivioNonValido(this);
        return false;
    }
    for (int e = 0; e < NumEtichette; ++e)
        m_etichette[e]->setText(r.testi[e]);
    lblEmesse->setText(QString::number(r.emesse));
    cmdStampa->setEnabled(r.esito == Esito::Completo);
    if (r.esito == Esito::ImportiNonValidi)
        platform::messageBox(this, platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Attenzione: importi non validi"),
                             QStringLiteral("Impossibile calcolare il totale."));
    return true;
}

bool RiepilogoPeriodico::aggiornaRiepilogo(const Periodo &periodo)
{
    return mostraRiepilogo(calcolaRiepilogo(lblFile->text(), periodo));
}

void RiepilogoPeriodico::svuotaTabella()
{
    for (QLabel *l : m_etichette)
        l->clear();
    cmdStampa->setEnabled(false);
}

void RiepilogoPeriodico::cmdGuida_Click() { mostraGuida(this, titoloGuida(), paragrafiGuida()); }

void RiepilogoPeriodico::cmdChiudi_Click() { close(); }

void RiepilogoPeriodico::closeEvent(QCloseEvent *e)
{
    // Whatever closes the window, the summaries menu comes back.
    mostraMenuRiepiloghi();
    e->accept();
}

void mostraCentrata(QWidget *w)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
    w->show();
}

} // namespace summaries
