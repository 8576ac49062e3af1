#include "platform/EscCloses.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

// Sees the keys the window's boxes and buttons left to the window.
class EscCloses : public QObject {
public:
    EscCloses(QWidget *window, std::function<void()> close) : QObject(window), m_close(std::move(close)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != parent() || e->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent *>(e)->matches(QKeySequence::Cancel))
            return false;
        m_close();
        return true;
    }

private:
    std::function<void()> m_close;
};

} // namespace

void closeOnEsc(QWidget *window, std::function<void()> close)
{
    window->installEventFilter(new EscCloses(window, std::move(close)));
}

} // namespace platform
