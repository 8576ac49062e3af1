#pragma once
// Message boxes, modal windows and common dialogs go through here, so that the
// rest of the program never blocks a headless run and tests can answer them.
#include <QString>
#include <QStringList>
#include <QColor>
#include <functional>

#include "platform/core/Message.h"

class QWidget;
class QDialog;

class QFileDialog;

namespace platform {



// Shows a message box and returns the button chosen.
Answer messageBox(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                  const QString &text);
inline Answer messageBox(Icon icon, Buttons buttons, const QString &title, const QString &text)
{
    return messageBox(nullptr, icon, buttons, title, text);
}

// The one message after a failed write: a critical box "Messaggio di Errore"
// saying that `what` ("il logo") could not be saved in the file `fileName`
// ("Logo.bmp"): the cause that `error` gives, the system's error of the
// failed step (failures::writeCause()), or, with none, why that usually
// happens.
void reportNotSaved(QWidget *parent, const QString &what, const QString &fileName, int error = 0);

// Shows a dialog modally and returns its result (QDialog::Accepted/Rejected or done()'s code).
int execModal(QDialog *dialog);

// Choosers. An empty result means the user cancelled.
QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                     const QString &filter);
QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                     const QString &filter);
QString existingFolder(QWidget *parent, const QString &title, const QString &folder);
// The chooser the three show: Qt's own (never the desktop's, which speaks the
// desktop's language), in Italian, in detail view, sized to fit a 1024 x 768
// screen with its name column taking the room the size, type and date
// columns leave. A key typed into its name box makes it the active window,
// so that a typed name or path and Enter choose it. The caller owns it. Its
// state goes back to the program folder as it goes (platform/core/QtState.h);
// the three choosers above, and the colour choice, tell a failure to keep it.
enum class ChooserKind { Open, Save, Folder };
QFileDialog *newFileChooser(QWidget *parent, ChooserKind kind, const QString &title,
                            const QString &path, const QString &filter);
// The colour choice: Qt's own dialog (never the desktop's, whose keys,
// colours and look differ from desktop to desktop), in which Enter takes the
// colour chosen. Every opening offers 16 black custom colours, so colours
// defined there are not kept once it closes. Returns an invalid colour when
// cancelled.
QColor chooseColor(QWidget *parent, const QColor &initial);

// What messageBox and chooseColor show when no hook answers: the box, whose
// first button (OK, Sì, Riprova) is its default on every desktop, whatever
// order the desktop lays its buttons in; Qt's colour dialog. A hook may let
// one through to the user over the window that has the keyboard (the tests'
// hooks do, to press a real key in it).
Answer showMessageBox(QWidget *parent, const MessageRecord &message);
QColor showColorChooser(QWidget *parent, const QColor &initial);

// Hooks, for tests and for any other host that must not block.
using MessageHook = std::function<Answer(const MessageRecord &)>;
using ModalHook = std::function<int(QDialog *)>;
// kind is "open", "save", "folder"; the hook returns the chosen path or empty.
using FileHook = std::function<QString(const QString &kind, const QString &title,
                                       const QString &suggested)>;
using ColorHook = std::function<QColor(const QColor &)>;

void setMessageHook(MessageHook hook);
void setModalHook(ModalHook hook);
void setFileHook(FileHook hook);
void setColorHook(ColorHook hook);
MessageHook messageHook();

} // namespace platform
