// Qt's painter and its image routines hand a large piece of work (a fill of
// many pieces of lines: a style's gradient down a tall scroll bar, a thick
// outline at ratio 2; an image's conversion or smooth scaling) to the
// threads of a Qt pool and wait for them, unless the calling thread is one of
// that pool's own. On a busy desktop those threads wait for a processor, and
// a window's paint waits with them, a scan window's first paint for longer
// than the scan itself. Clipping the work into small pieces does not stop
// it: the rasterizer hands the whole outline over before it clips.
//
// So the program's main thread counts as one of every pool's threads: Qt
// then does such work on it at once, as it does on a pool's own thread. Qt's
// libraries reach this definition before QtCore's, as they reach any
// function the program defines (the program is first in the order the
// system looks names up in); every other thread is answered by QtCore's own.
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

bool QThreadPool::contains(const QThread *thread) const
{
    if (thread) {
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && thread == app->thread())
            return true;
    }
    using Contains = bool (*)(const QThreadPool *, const QThread *);
    static const auto qtCore =
        reinterpret_cast<Contains>(::dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtCore && qtCore(this, thread);
}
