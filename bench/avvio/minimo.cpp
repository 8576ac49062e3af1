// The baseline of the start-up: a one-label Qt window, shown, then it ends.
#include "PrimaEsposizione.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Bolmeris"));
    label.show();
    bench::fermaAllaPrimaEsposizione(&label);
    return app.exec();
}
