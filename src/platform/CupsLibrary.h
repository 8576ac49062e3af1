#pragma once
// libcups, the system's print queues, loaded the first time the program asks
// for the system's printers or hands a job to a queue rather than when it
// starts: the program starts without it (and without the network,
// cryptography and service-discovery libraries it brings).
//
//     const platform::CupsLibrary *cups = platform::cupsLibrary();
//     if (!cups)
//         return false;                      // not installed: no queue reached
//     cups->cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title, 0, nullptr);
#include <cups/cups.h>

namespace platform {

// The functions the program uses, as the library's header declares them.
struct CupsLibrary {
    decltype(&::cupsGetDests2) cupsGetDests2;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
};

// The library, loaded on the first call and kept; null when it cannot be
// loaded or lacks one of the functions.
const CupsLibrary *cupsLibrary();

} // namespace platform
