#pragma once
// Pictures drawn by the program itself.
#include <QPixmap>

// A small globe: the regional settings.
QPixmap globo(int size);
