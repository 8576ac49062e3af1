// The shell's services to the areas, and where the main menu's buttons lead.
#include "app/Servizi.h"

#include "app/frmCF.h"
#include "app/frmCalcIva.h"
#include "app/frmCarta.h"
#include "app/frmHelpForm.h"
#include "app/frmSelezione.h"
#include "app/frmVardelio.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <map>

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

namespace {
std::map<Area, ApriArea> &aree()
{
    // The invoices area is the shell's own: the year choice, then the editor.
    static std::map<Area, ApriArea> r{{Area::Fatture, [] { return static_cast<QWidget *>(showYearChoice()); }}};
    return r;
}
} // namespace

void registraArea(Area area, ApriArea apri)
{
    if (apri)
        aree()[area] = std::move(apri);
    else
        aree().erase(area);
}

ApriArea aperturaDi(Area area)
{
    const auto it = aree().find(area);
    return it == aree().end() ? ApriArea() : it->second;
}

QWidget *apriArea(Area area)
{
    const auto it = aree().find(area);
    if (it == aree().end())
        return nullptr;
    const ApriArea apri = it->second;
    return apri();
}

RegistraArea::RegistraArea(Area area, ApriArea apri) { registraArea(area, std::move(apri)); }

} // namespace app
