#pragma once
// The province boxes (the editor's two, the customer card's): an editable
// combo box of the 112 province codes that takes capitals, keeps two typed
// characters and completes the code from the list as letters are typed.
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QWidget;

namespace invoices {

// The codes, sorted, as every province box lists them.
const QStringList &codiciProvincia();

// Key press in a province box: Enter gives the focus to `next` (and goes on
// like any other key); a-z become capitals; at most two characters unless
// part of the text is selected. *swallow tells the caller to drop the key.
void completaProvinciaKeyPress(QComboBox *box, QKeyEvent *k, QWidget *next, bool *swallow);
// Key release of a letter: completes the text from the first matching code.
void completaProvinciaKeyUp(QComboBox *box, QKeyEvent *k);

} // namespace invoices
