#pragma once
// The manual "Guida.pdf": written by the set-up step into a program folder
// that has none, from the program's own help topics.
#include <QString>
#include <QStringList>
#include <QList>

namespace app {

struct ManualTopic {
    QString title;
    QStringList paragraphs;
};

// The topics of the manual, in reading order.
QList<ManualTopic> manualTopics();
// Prints the manual into a PDF file; false on failure.
bool writeManual(const QString &pdfPath);

} // namespace app
