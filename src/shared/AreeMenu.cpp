#include "shared/AreeMenu.h"

#include "platform/core/Registry.h"

namespace shared {

namespace {
// Built on first use, so that registrars of any file find it ready.
platform::Registry<Area, ApriArea> &aree()
{
    static platform::Registry<Area, ApriArea> r;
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

} // namespace shared
