#pragma once
// An event filter that every event of the application passes through,
// installed once however often the desktop is prepared.
#include <QCoreApplication>

namespace platform {

template <class Filter>
void installApplicationFilter()
{
    static Filter *filter = nullptr;
    if (filter)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace platform
