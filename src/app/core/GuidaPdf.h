#pragma once
// Whether the manual "Guida.pdf" that a folder holds reads whole: the set-up
// step writes it again when it does not (a disk that filled up while it was
// written, a copy cut short).
#include <QByteArrayView>
#include <QString>

namespace app {

// True for a PDF document that is whole as far as its own bytes tell: the
// header, then at its end "startxref", the offset of its cross-reference
// table and "%%EOF"; the table where that offset says, and every object it
// lists starting where the table puts it, before the table.
bool pdfIntero(QByteArrayView bytes);
// pdfIntero of the file at path; false when it is missing, unreadable or
// longer than any guide (platform::longest::kGuide: never read).
bool guidaIntegra(const QString &path);

} // namespace app
