// The shell's services to the areas, and where the main menu's buttons lead.
#include "app/Servizi.h"

#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCarta.h"
#include "app/frmEmail.h"
#include "app/frmHelpForm.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "platform/Dialogs.h"
#include "platform/core/Registry.h"

#include <QLineEdit>

namespace app {

void mostraGuida(QWidget *parent, const QString &titolo, const QStringList &paragrafi)
{
    frmHelpForm::showTopic(parent, titolo, paragrafi);
}

QWidget *mostraMenuPrincipale() { return showMainMenu(); }

void controllaCodiceFiscale(QWidget *parent, const QString &testo)
{
    frmCF f(parent);
    f.txtCarta->setText(testo);
    platform::execModal(&f);
}

void controllaPartitaIva(QWidget *parent, const QString &testo)
{
    frmCalcIva f(parent);
    f.txtIva->setText(testo);
    platform::execModal(&f);
}

void controllaCartaDiCredito(QWidget *parent, const QString &testo)
{
    frmCarta f(parent);
    f.txtCarta->setText(testo);
    platform::execModal(&f);
}

void scriviEmail(QWidget *parent, const QString &indirizzo)
{
    frmEmail f(parent);
    f.txtIndirizzo->setText(indirizzo);
    platform::execModal(&f);
}

namespace {
// Built on first use, so that registrars of any file find it ready. The
// invoices area is the shell's own: the year choice, then the editor.
platform::Registry<Area, ApriArea> &aree()
{
    static platform::Registry<Area, ApriArea> r = [] {
        platform::Registry<Area, ApriArea> fatture;
        fatture.set(Area::Fatture, [] { return static_cast<QWidget *>(showYearChoice()); });
        return fatture;
    }();
    return r;
}
} // namespace

void registraArea(Area area, ApriArea apri) { aree().set(area, std::move(apri)); }

ApriArea aperturaDi(Area area) { return aree().get(area); }

QWidget *apriArea(Area area)
{
    const ApriArea apri = aperturaDi(area);
    return apri ? apri() : nullptr;
}

RegistraArea::RegistraArea(Area area, ApriArea apri) { registraArea(area, std::move(apri)); }

} // namespace app
