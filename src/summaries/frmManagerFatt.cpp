/*
 * Builds the menu from which one of four invoice summaries is opened, and runs its buttons. A
 * summary button creates and shows the new window first, then hands it to passaA, which closes the
 * menu; a null window leaves the menu open. The handlers and closeEvent share m_chiusura: a close
 * is ignored until a handler has set it.
 */
#include "summaries/frmManagerFatt.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/ShellServices.h"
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


namespace summaries {

frmManagerFatt::frmManagerFatt(QWidget *parent) : QWidget(parent)
{
    // An accepted close also deletes the menu, so it must live on the heap; an ignored close
    // deletes nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog border without any title-bar button.
    platform::setUpFixedWindow(this, {QStringLiteral("frmManagerFatt"), QStringLiteral("Riepiloghi fatture emesse"),
                                      8055, 6255, QColor(Qt::white),
                                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::MSWindowsFixedSizeDialogHint,
                                      std::nullopt});
    const QFont verdana = platform::verdana(9.75);

    imgCompleto0 = platform::makeLabel(this, QStringLiteral("imgCompleto_0"), {}, {225, 180, 1635, 1560});
    // Drawn to the label's own size, so the label has to exist with its geometry first.
    imgCompleto0->setPixmap(immagini::ventaglioBanconote(imgCompleto0->width(), imgCompleto0->height()));
    imgCompleto1 = platform::makeLabel(this, QStringLiteral("imgCompleto_1"), {}, {2025, 630, 5565, 810});
    imgCompleto1->setPixmap(immagini::intestazione(imgCompleto1->width(), imgCompleto1->height(),
                                                   QStringLiteral("Riepiloghi fatture")));
    // The heading is a picture, so its words are given separately to assistive tools.
    imgCompleto1->setAccessibleName(QStringLiteral("Riepiloghi fatture"));

    lblIstruzioni = platform::makeLabel(this, QStringLiteral("lblIstruzioni"),
                                        QStringLiteral(" Selezionare un riepilogo:"),
                                        {225, 1845, 7575, 330}, verdana);
    lblIstruzioni->setFrameShape(QFrame::Box);
    platform::setBackground(lblIstruzioni, QColor(0, 0, 128));
    platform::setForeground(lblIstruzioni, Qt::white);

    picContainer = platform::makePanel(this, QStringLiteral("picContainer"), {225, 2295, 7575, 3165},
                                       QColor(224, 224, 224));

    // The four buttons step down by 720 (135, 855, 1575, 2295); at 615 high, each leaves a gap of
    // 105 before the next.
    cmdMese = pulsante(picContainer, "cmdMese", QStringLiteral("Riepilogo mensile"),
                       {135, 135, 7275, 615}, verdana);
    cmdTrimestre = pulsante(picContainer, "cmdTrimestre", QStringLiteral("Riepilogo per trimestre IVA"),
                            {135, 855, 7275, 615}, verdana);
    cmdSlide = pulsante(picContainer, "cmdSlide", QStringLiteral("Riepilogo annuale"),
                        {135, 1575, 7275, 615}, verdana);
    cmdCliente = pulsante(picContainer, "cmdCliente", QStringLiteral("Riepilogo per cliente"),
                          {135, 2295, 7275, 615}, verdana);
    // Enabled once the per-customer summary is connected.
    cmdCliente->setEnabled(bool(azioni().apriRiepilogoCliente));
    cmdGuida = pulsanteConFaccia(this, "cmdGuida", QStringLiteral(" Guida "), QStringLiteral("aiuto"),
                                 {225, 5670, 375, 375});
    cmdChiudi = pulsanteConFaccia(this, "cmdChiudi", QStringLiteral(" Chiudi "), QStringLiteral("chiudi"),
                                  {7425, 5670, 375, 375});

    connect(cmdMese, &QPushButton::clicked, this, [this] { cmdMese_Click(); });
    connect(cmdTrimestre, &QPushButton::clicked, this, [this] { cmdTrimestre_Click(); });
    connect(cmdSlide, &QPushButton::clicked, this, [this] { cmdSlide_Click(); });
    connect(cmdCliente, &QPushButton::clicked, this, [this] { cmdCliente_Click(); });
    connect(cmdGuida, &QPushButton::clicked, this, &frmManagerFatt::cmdGuida_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmManagerFatt::cmdChiudi_Click);
}

// Closes the menu in favour of `w` and returns `w` unchanged. On null the menu stays open, so the
// user can choose again.
QWidget *frmManagerFatt::passaA(QWidget *w)
{
    if (!w)
        return nullptr;
    // Must precede close(), which calls closeEvent before it returns; with the flag still false
    // the close would be refused.
    m_chiusura = true;
    close();
    return w;
}

// Returns its argument so that creating, showing and handing over fit in one expression, with the
// showing done before the menu closes.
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
    // The action supplies the window itself, so it does not go through mostra; if it returns null,
    // the menu remains.
    return passaA(azioni().apriRiepilogoCliente());
}

void frmManagerFatt::cmdChiudi_Click()
{
    platform::openMainMenu();
    m_chiusura = true;
    close();
}

void frmManagerFatt::cmdGuida_Click() { platform::showHelp(this, titoloGuida(), paragrafiGuida()); }

// A close requested by the system, such as Alt+F4, arrives with m_chiusura false and is ignored.
void frmManagerFatt::closeEvent(QCloseEvent *e)
{
    // No close box: only the menu's own buttons close it.
    if (!m_chiusura) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// The menu has no parent and deletes itself on closing, so the returned pointer is valid only
// until then and the caller must not delete it afterwards.
frmManagerFatt *mostraMenuRiepiloghi()
{
    auto *m = new frmManagerFatt;
    mostraCentrata(m);
    return m;
}

} // namespace summaries
