#include "platform/Dialogs.h"

#include "platform/core/FailureTexts.h"
#include "platform/core/QtState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeView>
#include <QWindow>
#include <memory>
#include <utility>

namespace platform {
namespace {
MessageHook g_message;
ModalHook g_modal;
FileHook g_file;
ColorHook g_color;
// What putting the state of the last of Qt's dialogs to go back came to
// (keepQtState()), told by the routine that showed the dialog once it is gone.
storage::IoResult g_qtStateKept;
} // namespace

namespace {
// The title bar shows a title only as wide as its window, cut in the middle
// ("Acce…egato"): a message box is made wide enough for its whole title, in
// the bold face title bars use, beside the window's icon and close box.
void widenForTitle(QMessageBox &box, const QString &title)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont face = QApplication::font();
    face.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int need = QFontMetrics(face).horizontalAdvance(title) + 4 * qMax(bar, 20);
    grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
} // namespace

void setMessageHook(MessageHook hook) { g_message = std::move(hook); }
void setModalHook(ModalHook hook) { g_modal = std::move(hook); }
void setFileHook(FileHook hook) { g_file = std::move(hook); }
void setColorHook(ColorHook hook) { g_color = std::move(hook); }
MessageHook messageHook() { return g_message; }

Answer messageBox(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                  const QString &text)
{
    const MessageRecord message{icon, buttons, title, text};
    if (g_message)
        return g_message(message);
    return showMessageBox(parent, message);
}

Answer showMessageBox(QWidget *parent, const MessageRecord &message)
{
    const auto &[icon, buttons, title, text] = message;
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QPushButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr, *retry = nullptr;
    switch (buttons) {
    case Buttons::Ok: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
    case Buttons::OkCancel:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case Buttons::YesNo:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        break;
    case Buttons::YesNoCancel:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case Buttons::RetryCancel:
        retry = box.addButton(QStringLiteral("Riprova"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    }
    // The first button (OK, Sì, Riprova) is the default and has the focus,
    // wherever the desktop lays it: GNOME's order puts Annulla and No before
    // it, and the first button in the desktop's order would take Enter.
    box.setDefaultButton(ok ? ok : yes ? yes : retry);
    if (cancel)
        box.setEscapeButton(cancel);
    else if (no)
        box.setEscapeButton(no);
    widenForTitle(box, title);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == ok && ok) return Answer::Ok;
    if (clicked == yes && yes) return Answer::Yes;
    if (clicked == no && no) return Answer::No;
    if (clicked == retry && retry) return Answer::Retry;
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (buttons == Buttons::YesNo) return Answer::No;
    return Answer::Cancel;
}

void reportNotSaved(QWidget *parent, const QString &what, const QString &fileName, int error)
{
    messageBox(parent, Icon::Critical, Buttons::Ok, failures::errorTitleCapitalised(),
               failures::notSaved(what, fileName, error));
}

int execModal(QDialog *dialog)
{
    const int result = g_modal ? g_modal(dialog) : dialog->exec();
    // The window it was opened over takes the keyboard back. The window
    // manager does not always give it: a window that closes right after a
    // message box of its own left the focus with nobody, and the user's next
    // key went nowhere. (Not activateWindow(): Qt counts the caller as active
    // while the focus is still on the closed window, its transient.)
    QWidget *caller = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (caller && caller->isVisible() && caller->windowHandle() && !dialog->isVisible())
        caller->windowHandle()->requestActivate();
    return result;
}

namespace {
// Qt's chooser selects in its list every file or folder the typed name passes
// through ("/", "/home", ... on the way to an absolute path) and drops the
// one before only while the name box has the application's focus. Keys reach
// the box while Qt counts another window as the active one: real typing under
// a window manager, where the completion list takes the keyboard and the
// chooser's window is told it lost the focus. The folders then stayed
// selected out of sight; Enter, Enter on a file of the list and "Apri" took
// the first of them, emptied the box and left the chooser open for good.
// So a key for the name box makes the chooser the active window first, and
// Qt's own rule follows the typing again.
class TypingActivates : public QObject {
public:
    TypingActivates(QFileDialog *chooser, QLineEdit *box) : QObject(chooser), m_chooser(chooser), m_box(box) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && m_chooser->isVisible() && m_chooser->focusWidget() == m_box &&
            !m_box->hasFocus()) {
            QApplication::setActiveWindow(m_chooser);
            m_box->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QFileDialog *m_chooser;
    QLineEdit *m_box;
};

void activateOnTyping(QFileDialog *d)
{
    auto *box = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!box)
        return;
    auto *filter = new TypingActivates(d, box);
    box->installEventFilter(filter);
    // With the completion list open, the keys go to the list, which hands
    // them to the box.
    if (box->completer() && box->completer()->popup())
        box->completer()->popup()->installEventFilter(filter);
}
} // namespace

QFileDialog *newFileChooser(QWidget *parent, ChooserKind kind, const QString &title,
                            const QString &path, const QString &filter)
{
    bringQtStateIn();
    auto *d = new QFileDialog(parent, title, path, filter);
    // Qt writes the chooser's state as it is destroyed, before this.
    QObject::connect(d, &QObject::destroyed, [] { g_qtStateKept = keepQtState(); });
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setViewMode(QFileDialog::Detail);
    switch (kind) {
    case ChooserKind::Open:
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
        break;
    case ChooserKind::Save:
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        break;
    case ChooserKind::Folder:
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::Directory);
        d->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // Room for the four columns on a 1024 x 768 screen, less on a smaller one.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    d->resize(qMin(900, area.width() - 40), qMin(560, area.height() - 60));
    if (auto *tree = d->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < header->count(); ++c)
            header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    activateOnTyping(d);
    return d;
}

namespace {
// A state of Qt's dialog just gone that the program folder could not take,
// told once until a write of it succeeds again (keepQtState()).
void tellQtStateNotKept(QWidget *parent)
{
    const storage::IoResult kept = std::exchange(g_qtStateKept, storage::IoResult());
    if (kept || kept.kind() == storage::IoResult::Kind::ToldAlready)
        return;
    messageBox(parent, Icon::Critical, Buttons::Ok, failures::errorTitleCapitalised(),
               failures::dialogStateNotSaved(QString::fromLatin1(kQtStateFile), kept.error()));
}

QString runChooser(QWidget *parent, ChooserKind kind, const QString &title, const QString &path,
                   const QString &filter)
{
    std::unique_ptr<QFileDialog> d(newFileChooser(parent, kind, title, path, filter));
    const bool chosen = d->exec() == QDialog::Accepted;
    const QString file = chosen ? d->selectedFiles().value(0) : QString();
    d.reset();
    tellQtStateNotKept(parent);
    return file;
}
} // namespace

QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                     const QString &filter)
{
    if (g_file)
        return g_file(QStringLiteral("open"), title, folder);
    return runChooser(parent, ChooserKind::Open, title, folder, filter);
}

QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                     const QString &filter)
{
    if (g_file)
        return g_file(QStringLiteral("save"), title, suggested);
    return runChooser(parent, ChooserKind::Save, title, suggested, filter);
}

QString existingFolder(QWidget *parent, const QString &title, const QString &folder)
{
    if (g_file)
        return g_file(QStringLiteral("folder"), title, folder);
    return runChooser(parent, ChooserKind::Folder, title, folder, QString());
}

QColor chooseColor(QWidget *parent, const QColor &initial)
{
    // Every opening offers 16 black custom colours: the ones a user defined
    // last time are not kept.
    pointQtSettingsAway();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    if (g_color)
        return g_color(initial);
    return showColorChooser(parent, initial);
}

QColor showColorChooser(QWidget *parent, const QColor &initial)
{
    bringQtStateIn();
    // Qt's own dialog on every desktop: the desktop's (GTK's under GNOME)
    // takes Enter for the swatch that has the focus, not the colour chosen,
    // and offers no custom colours.
    const QColor chosen =
        QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    g_qtStateKept = keepQtState();
    tellQtStateNotKept(parent);
    return chosen;
}

} // namespace platform
