#include "summaries/frmManagerFatt.h"

#include "platform/Forms.h"
#include "summaries/Immagini.h"
#include "summaries/RiepilogoPeriodico.h"
#include "summaries/Servizi.h"
#include "summaries/frmRiepAnnFatt.h"
#include "summaries/frmRiepMensFatt.h"
#include "summaries/frmRiepTrimFatt.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using platform::place;

namespace summaries {

frmManagerFatt::frmManagerFatt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmManagerFatt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Riepiloghi fatture emesse"));
    // A fixed dialog border without any title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(platform::px(8055), platform::px(6255));
    platform::setBackground(this, Qt::white);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);

    imgCompleto0 = new QLabel(this);
    imgCompleto0->setObjectName(QStringLiteral("imgCompleto_0"));
    place(imgCompleto0, 225, 180, 1635, 1560);
    imgCompleto0->setPixmap(immagini::ventaglioBanconote(imgCompleto0->width(), imgCompleto0->height()));
    imgCompleto1 = new QLabel(this);
    imgCompleto1->setObjectName(QStringLiteral("imgCompleto_1"));
    place(imgCompleto1, 2025, 630, 5565, 810);
    imgCompleto1->setPixmap(immagini::intestazione(imgCompleto1->width(), imgCompleto1->height(),
                                                   QStringLiteral("Riepiloghi fatture")));
    imgCompleto1->setAccessibleName(QStringLiteral("Riepiloghi fatture"));

    lblIstruzioni = new QLabel(QStringLiteral(" Selezionare un riepilogo:"), this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setFont(verdana);
    lblIstruzioni->setFrameShape(QFrame::Box);
    platform::setBackground(lblIstruzioni, QColor(0, 0, 128));
    platform::setForeground(lblIstruzioni, Qt::white);
    place(lblIstruzioni, 225, 1845, 7575, 330);

    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    platform::setBackground(picContainer, QColor(224, 224, 224));
    place(picContainer, 225, 2295, 7575, 3165);

    auto pulsante = [&](QPushButton **slot, const char *nome, const QString &testo, QWidget *parent,
                        double l, double t, double w, double h) {
        auto *b = new QPushButton(testo, parent);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFont(verdana);
        b->setCursor(Qt::PointingHandCursor);
        platform::setBackground(b, QColor(192, 192, 192));
        place(b, l, t, w, h);
        *slot = b;
    };
    pulsante(&cmdMese, "cmdMese", QStringLiteral("Riepilogo mensile"), picContainer, 135, 135, 7275, 615);
    pulsante(&cmdTrimestre, "cmdTrimestre", QStringLiteral("Riepilogo per trimestre IVA"), picContainer,
             135, 855, 7275, 615);
    pulsante(&cmdSlide, "cmdSlide", QStringLiteral("Riepilogo annuale"), picContainer, 135, 1575, 7275, 615);
    pulsante(&cmdCliente, "cmdCliente", QStringLiteral("Riepilogo per cliente"), picContainer, 135, 2295,
             7275, 615);
    // Enabled once the per-customer summary is connected.
    cmdCliente->setEnabled(bool(azioni().apriRiepilogoCliente));
    pulsante(&cmdGuida, "cmdGuida", QString(), this, 225, 5670, 375, 375);
    cmdGuida->setIcon(immagini::iconaGuida());
    cmdGuida->setToolTip(QStringLiteral(" Guida "));
    pulsante(&cmdChiudi, "cmdChiudi", QString(), this, 7425, 5670, 375, 375);
    cmdChiudi->setIcon(immagini::iconaChiudi());
    cmdChiudi->setToolTip(QStringLiteral(" Chiudi "));
    cmdGuida->setIconSize(cmdGuida->size() - QSize(8, 8));
    cmdChiudi->setIconSize(cmdChiudi->size() - QSize(8, 8));
    for (QPushButton *b : {cmdMese, cmdTrimestre, cmdSlide, cmdCliente})
        b->setAccessibleName(b->text());
    cmdGuida->setAccessibleName(QStringLiteral("Guida"));
    cmdChiudi->setAccessibleName(QStringLiteral("Chiudi"));

    connect(cmdMese, &QPushButton::clicked, this, [this] { cmdMese_Click(); });
    connect(cmdTrimestre, &QPushButton::clicked, this, [this] { cmdTrimestre_Click(); });
    connect(cmdSlide, &QPushButton::clicked, this, [this] { cmdSlide_Click(); });
    connect(cmdCliente, &QPushButton::clicked, this, [this] { cmdCliente_Click(); });
    connect(cmdGuida, &QPushButton::clicked, this, &frmManagerFatt::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmManagerFatt::cmdChiudi_Click);
}

QWidget *frmManagerFatt::passaA(QWidget *w)
{
    if (!w)
        return nullptr;
    m_chiusura = true;
    close();
    return w;
}

static QWidget *mostra(QWidget *w)
{
    mostraCentrata(w);
    return w;
}

QWidget *frmManagerFatt::cmdMese_Click() { return passaA(mostra(new frmRiepMensFatt)); }
QWidget *frmManagerFatt::cmdTrimestre_Click() { return passaA(mostra(new frmRiepTrimFatt)); }
QWidget *frmManagerFatt::cmdSlide_Click() { return passaA(mostra(new frmRiepAnnFatt)); }

QWidget *frmManagerFatt::cmdCliente_Click()
{
    if (!azioni().apriRiepilogoCliente)
        return nullptr;
    return passaA(azioni().apriRiepilogoCliente());
}

void frmManagerFatt::cmdChiudi_Click()
{
    mostraMenuPrincipale();
    m_chiusura = true;
    close();
}

void frmManagerFatt::cmdGuida_Click() { mostraGuida(this, titoloGuida(), paragrafiGuida()); }

void frmManagerFatt::closeEvent(QCloseEvent *e)
{
    // No close box: only the menu's own buttons close it.
    if (!m_chiusura) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

frmManagerFatt *mostraMenuRiepiloghi()
{
    auto *m = new frmManagerFatt;
    mostraCentrata(m);
    return m;
}

} // namespace summaries
