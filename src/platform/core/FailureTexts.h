#pragma once
// What the program says when a file of the user's could not be written or
// changed: every such text, in one table. Windows show what these return and
// write none of these words themselves; a new failure text gets its entry
// here. A text of several paragraphs has an empty line between them.
#include <QString>

namespace storage {
enum class NotAFile;
}

namespace platform::failures {

// The titles of the failure messages.
QString errorTitle();           // "Messaggio di errore"
QString errorTitleCapitalised(); // "Messaggio di Errore": the program folder's own files
QString warningErrorTitle();     // "Attenzione: messaggio di errore": the export, the article import

// The failures of a write below take `error`, the system's error of the step
// that failed (storage::IoResult::error()): the cause it gives (writeCause())
// and what to do follow the sentence; 0, or an error of no known cause, keeps
// the message's own advice.

// A file of the program folder (the logo, the slide show's settings) not
// written: `what` names its content ("il logo"), `fileName` the file.
QString notSaved(const QString &what, const QString &fileName, int error = 0);
// A setting, or the password store, not written: `what` names what was kept
// ("le annotazioni"), `fileName` the file as the user should read it.
QString settingNotSaved(const QString &what, const QString &fileName, int error = 0);

// The state of Qt's dialogs (the file chooser's recent folders) not written
// to `fileName`, a file of the program folder: as settingNotSaved(), then
// that the program keeps it while it runs and writes it again as each
// chooser closes.
QString dialogStateNotSaved(const QString &fileName, int error = 0);

// The seller's defaults and the withholding rate not kept: the title.
QString settingsNotSavedTitle();
// The notes not kept: the title and the text; with `keptOpen` the text adds
// that the window stays open with the notes typed.
QString notesNotSavedTitle();
QString notesNotSaved(const QString &fileName, bool keptOpen, int error = 0);
// The new password not written to `fileName`: the title and the text (the
// old password stays).
QString passwordNotChangedTitle();
QString passwordNotChanged(const QString &fileName, int error = 0);

// A document the user chose to write (a workbook, the labels' document) not
// written: `lead` says which ("Impossibile salvare il foglio di lavoro"),
// `path` where, then what to check about the folder.
QString documentNotWritten(const QString &lead, const QString &path);
// The export: the year archive not read, so no workbook; the workbook not
// written at `path`.
QString workbookNotRead();
QString workbookNotWritten(const QString &path);
// The labels' export: the title of its failures, the bar code's picture not
// written in the program folder, the document not written at `path`.
QString labelsNotExportedTitle();
QString labelPictureNotWritten();
QString labelsNotWritten(const QString &path);
// A print to a PDF file not saved at `path`, then `cause` on its own paragraph.
QString printNotSaved(const QString &path, const QString &cause);

// A record file not read (a search's, an article list's); with `advice`,
// what to check follows on its own paragraph. A file not opened: the
// invoice search's year archive.
QString archiveNotRead(bool advice);
QString fileNotOpened();
// The set-up tool's files not written: the password store in `folder`, the
// manual at `path` (the lead of a print's failure text), the applications
// menu's launcher in `folder`.
QString passwordStoreNotWritten(const QString &folder);
QString manualNotWritten(const QString &path);
QString launcherNotWritten(const QString &folder);

// A backup (or, with `restore`, a restore) not made: the sentence, an empty
// line, then `hint`. The hints of every card file: the file chosen is the
// file written; no room or no access (the wizard's areas give the others).
QString backupNotMade(bool restore, const QString &hint);
QString backupSameFile();
QString backupNoRoom(bool restore);
// The title of a backup (or, with `restore`, a restore) not made.
QString backupFailedTitle(bool restore);
// A restore refused: the file chosen (`length` bytes) is not a whole number
// of records of `recordLength` bytes; nothing was replaced.
QString restoreNotWhole(qint64 length, int recordLength);
// The article import: the stock not written, the article not imported, then
// `cause` on its own paragraph when known (recordNotWrittenCause()).
QString stockNotUpdated(const QString &cause = QString());

// The save of an invoice into the year archive failed.
QString yearArchiveNotSaved(const QString &cause = QString());
// The save of a customer's card / an article's card failed.
QString customerCardNotSaved(const QString &cause = QString());
QString articleCardNotSaved(const QString &cause = QString());

// The cause of a failed write that the system's error number `error` (errno)
// gives, in the words of every message that tells one: a clause that follows
// a colon ("il disco è pieno", "il disco è in sola lettura", "il sistema non
// l'ha permesso", "al suo posto c'è una cartella con lo stesso nome", "il
// disco ha dato un errore di scrittura", "il file è troppo grande": EFBIG,
// which a file longer than any of its kind gives too, see
// storage::readWhole()). Empty for any other error: the message then keeps
// its own advice.
QString writeCause(int error);
// What the user can do about that cause, then `next`: "Liberare spazio sul
// disco, poi " + next + "."; empty when writeCause() is.
QString writeRemedy(int error, const QString &next);
// Any system error, by its number and the system's own description.
QString systemError(int error);

// What a failed write of a record file was for.
enum class RecordWrite {
    Save,        // a card or an invoice saved
    Deletion,    // a card or an invoice deleted: the file compacted through a copy
    StockUpdate, // the stock of an imported article
};
// Why a write of the record file at `path` failed, as the paragraph that
// takes the advice's place in the failure texts of the record files (the
// saves above, the deletions and the stock update below), when the program
// can tell: `error` is the system's error of the failed step
// (storage::RecordArchive::error(), 0 when none). A folder at the name of
// the journal the write makes beside the file is named; otherwise the cause
// that `error` gives (writeCause()) and what to do. Empty when unknown.
QString recordNotWrittenCause(const QString &path, int error, RecordWrite what = RecordWrite::Save);
// The same for a deletion, which writes the compacted file as `copyName`
// beside it (a folder of that name is named too); `shown`, when given, is the
// file as the message names it.
QString recordNotDeletedCause(const QString &path, int error, const QString &copyName,
                              const QString &shown = QString());
// A stored invoice or card whose record is no longer in its file (the file
// shortened by another program): the changes are not saved.
QString changesNotSaved();

// The incomplete end of a record file (an interrupted save) could not be
// set aside; `consequence` says what did not happen ("il backup non è stato
// effettuato").
QString tailNotSetAside(const QString &consequence);
// The consequence by default: "la <record> non è stata salvata".
QString recordNotSaved(const QString &record);

// A card could not be deleted: the sentence, then the reason on its own
// paragraph (`archiveProtected()` when nothing more is known).
QString cardNotDeleted(const QString &reason);
QString archiveProtected();
// Something at the name of a file the program reads or writes that is no
// file it can use (a folder, a pipe, a device), or a link to a file that does
// not exist: nothing was read or written there. `path` names it as the user
// should find it; the title is "File non utilizzabile".
QString notAFileTitle();
QString notAFile(const QString &path, bool danglingLink);
// A file far longer than any file of its kind (platform/core/LongestFiles.h)
// at the name of one the program reads whole: it was neither read nor
// changed. `path` names it; the title is notAFileTitle().
QString fileTooLong(const QString &path);
// What stands at a file's name that storage refused (storage::NotAFile, not
// None): fileTooLong() or notAFile().
QString refusedFile(const QString &path, storage::NotAFile why);
// A settings-format file (the settings, the password store) whose text the
// program cannot read as lines: saved in Unicode (UTF-16: `unicode`), or
// with its lines ended by a carriage return alone, as old Macintosh programs
// end them. It was neither read nor changed. `path` names it; the title is
// notAFileTitle().
QString textNotRead(const QString &path, bool unicode);

// An invoice could not be deleted from the year archive named by `archive`
// (its path as the editor holds it); `cause`, when known
// (recordNotDeletedCause()), takes the advice's place.
QString invoiceNotDeleted(const QString &archive, const QString &cause = QString());
// The title of a failed deletion of an invoice, and the two refusals before
// anything is deleted: the archive ends with part of an invoice; the invoice
// shown is no longer in it.
QString invoiceNotRemovedTitle();
QString invoiceNotRemovedIncomplete(const QString &archive);
QString invoiceNotRemovedGone(const QString &archive);

// A picture the user chose that is too large to be read, of `width` x
// `height` pixels: what can be read (up to `millions` million pixels, and
// sequential JPEG photos, as cameras write them, up to `jpegMillions`
// million) and what to do.
QString pictureTooLarge(int width, int height, int millions, int jpegMillions);

} // namespace platform::failures
