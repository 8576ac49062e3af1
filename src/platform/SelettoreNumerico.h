#pragma once
// The numeric selector: a digits-only number box (txtCopie), a reversed
// vertical spinner beside it (vsCopie: its upper arrow raises the number) and a
// right-click menu "Aggiungi 1" / "Togli 1" (mnuCopie), all kept within 1 and a
// fixed bound. The archive settings use it for the first invoice number (bound
// 9999, 4 characters, Enter moves to "OK"); the invoice print dialog for the
// number of copies (bound 999, 3 characters, Enter refused like other keys).
#include <QWidget>

class QLineEdit;
class QScrollBar;
class QMenu;
class QAction;

namespace platform {

class SelettoreNumerico : public QWidget {
    Q_OBJECT
public:
    SelettoreNumerico(int bound, int maxLength, QWidget *parent = nullptr);

    // Places the box and the spinner inside the selector (twips, relative to
    // the selector) and sizes the selector to hold them.
    void layOut(double boxWidth, double height, double spinnerWidth);

    // Enter in the box moves the focus here; without a target Enter is refused
    // like any other key that is not a digit.
    void setEnterTarget(QWidget *target) { m_enterTarget = target; }

    int bound() const { return m_bound; }
    // The value of the box's leading digits, 0 for an empty text.
    int value() const;
    // The number the spinner stands at (1 to the bound).
    int spinnerPosition() const;

    QLineEdit *txtCopie = nullptr;
    QScrollBar *vsCopie = nullptr;
    QMenu *mnuCopie = nullptr;
    QAction *mnuAggiungi = nullptr;
    QAction *mnuTogli = nullptr;

public slots:
    void txtCopie_Change();
    void txtCopie_LostFocus();
    void txtCopie_MouseDown(const QPoint &globalPos);
    void vsCopie_Change();
    void mnuAggiungi_Click();
    void mnuTogli_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key is dropped.
    bool txtCopie_KeyPress(int keyAscii);
    void refuseCharacter();

    int m_bound;
    QWidget *m_enterTarget = nullptr;
    QString m_lastValidText = QStringLiteral("1");
    bool m_restoring = false;
};

} // namespace platform
