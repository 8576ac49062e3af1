#pragma once
// The manual "Guida.pdf": written by the set-up step into a program folder
// that has none (or one that does not read whole), from the program's own
// help topics.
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
// Prints the manual into a PDF file through the print job's safe write; false
// on failure (platform::printFailureText() then tells the file and the cause),
// and the path is left as it was.
bool writeManual(const QString &pdfPath);

} // namespace app
