/*
 * Fills the table of libcups functions by looking each one up by name, through the shared
 * late-loading helper.
 */
#include "platform/CupsLibrary.h"

#include "platform/LateLibrary.h"

namespace platform {

const CupsLibrary *cupsLibrary()
{
    return lateFunctions<CupsLibrary>(QStringLiteral(BOLMERIS_CUPS_LIBRARY), [](LateLibrary &l, CupsLibrary &f) {
        // The string must be the exported name of the function its field is declared from; a field
        // added to CupsLibrary needs its own line here.
        l.resolve(f.cupsGetDests2, "cupsGetDests2");
        l.resolve(f.cupsFreeDests, "cupsFreeDests");
        l.resolve(f.cupsAddOption, "cupsAddOption");
        l.resolve(f.cupsFreeOptions, "cupsFreeOptions");
        l.resolve(f.cupsCreateJob, "cupsCreateJob");
        l.resolve(f.cupsStartDocument, "cupsStartDocument");
        l.resolve(f.cupsWriteRequestData, "cupsWriteRequestData");
        l.resolve(f.cupsFinishDocument, "cupsFinishDocument");
        l.resolve(f.cupsCancelJob2, "cupsCancelJob2");
    });
}

} // namespace platform
