/*
 * Completes a two-letter province code while it is typed in an editable combo box. The key press
 * turns letters into capitals and refuses a third character; the key release then looks up the
 * text and selects the part it added, so that the next letter replaces it.
 */
#include "invoices/Provincia.h"

#include "platform/Forms.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace invoices {

const QStringList &codiciProvincia()
{
    // Kept in alphabetical order, because the completion takes the first match: "M" proposes "MB".
    static const QStringList codici = {
        "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO",
        "BR", "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT",
        "CZ", "EE", "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS",
        "KR", "LC", "LE", "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS",
        "MT", "NA", "NO", "NU", "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO",
        "PR", "PT", "PU", "PV", "PZ", "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI",
        "SO", "SP", "SR", "SS", "SV", "TA", "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA",
        "VB", "VC", "VE", "VI", "VR", "VT", "VV"};
    return codici;
}

// The caller sets swallow to false beforehand; it is only ever raised here. Enter needs a real
// widget in next.
void completaProvinciaKeyPress(QComboBox *box, QKeyEvent *k, QWidget *next, bool *swallow)
{
    int c = platform::keyAscii(k);
    if (c < 0)
        return;
    if (c == 13)
        next->setFocus(Qt::TabFocusReason);
    bool changed = false;
    if (c >= 'a' && c <= 'z') {
        c -= 32;
        changed = true;
    }
    if (c == 8)
        return;
    const QString t = box->currentText();
    // A selection means the second letter was only proposed. After "m" the box shows "MB" with "B"
    // selected, so "i" passes and gives "MI"; with nothing selected a third letter is refused.
    if (t.size() >= 2 && !box->lineEdit()->hasSelectedText()) {
        box->setEditText(t.left(2));
        *swallow = true;
        return;
    }
    if (changed) {
        box->lineEdit()->insert(QString(QChar(c)));
        *swallow = true;
    }
}

void completaProvinciaKeyUp(QComboBox *box, QKeyEvent *k)
{
    // Only letters complete. Otherwise releasing Backspace would bring back what was just erased.
    if (k->key() < Qt::Key_A || k->key() > Qt::Key_Z)
        return;
    const QString typed = box->currentText();
    // Repainting stops so that the user does not see the full code before its added part is
    // selected.
    box->setUpdatesEnabled(false);
    bool found = false;
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        if (item.size() >= typed.size() && item.startsWith(typed, Qt::CaseInsensitive)) {
            box->setCurrentIndex(i);
            box->setEditText(item);
            // For "M" completed to "MB" the selection starts at 1 and is 1 long; for a full code
            // it is empty.
            box->lineEdit()->setSelection(int(typed.size()), int(item.size() - typed.size()));
            found = true;
            break;
        }
    }
    if (!found) {
        box->lineEdit()->deselect();
        box->lineEdit()->setCursorPosition(int(typed.size()));
    }
    box->setUpdatesEnabled(true);
}

} // namespace invoices
