#pragma once
// The manual "Guida.pdf": written by the set-up step into a program folder
// that has none, from the program's own help topics.
#include <QString>
#include <QStringList>
#include <QList>

namespace manuale {

struct Topic {
    QString title;
    QStringList paragraphs;
};

// The topics of the manual, in reading order.
QList<Topic> topics();
// Prints the manual into a PDF file; false on failure.
bool write(const QString &pdfPath);

} // namespace manuale
