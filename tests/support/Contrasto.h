#pragma once
// How well a control's text reads on what it lies on: the text colour and the
// background a control of each class paints with, in a colour group of its
// palette, and their contrast ratio (WCAG's, from 1 to 21; a text reads at 3
// and above).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <optional>

namespace testenv {

inline double luminanza(const QColor &c)
{
    auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

inline double contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a), lb = luminanza(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The group a control paints with as it is now (its window taken as active).
inline QPalette::ColorGroup gruppo(const QWidget *w)
{
    return w->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// The colour a control that paints no background of its own lies on, in
// group `g`: that of the nearest control behind it that paints one, or of its
// window.
inline QColor sfondoSotto(const QWidget *w, QPalette::ColorGroup g)
{
    for (const QWidget *c = w; c; c = c->parentWidget())
        if (c->autoFillBackground() || c->isWindow())
            return c->palette().color(g, c->backgroundRole());
    return QColor();
}

struct Testo {
    QString cosa;
    QColor colore, sfondo;
};

// The text a control draws in group `g` and what it draws it on; nothing for
// a control without text of its own.
inline std::optional<Testo> testoDi(QWidget *w, QPalette::ColorGroup g)
{
    const QPalette &p = w->palette();
    if (qobject_cast<QHeaderView *>(w))
        return Testo{QStringLiteral("intestazione"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        return Testo{QStringLiteral("casella"), p.color(g, QPalette::Text), p.color(g, QPalette::Base)};
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable())
            return std::nullopt; // its line edit is checked
        return Testo{QStringLiteral("elenco"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return std::nullopt;
        return Testo{QStringLiteral("etichetta"), p.color(g, l->foregroundRole()), sfondoSotto(l, g)};
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty())
            return std::nullopt;
        if (b->inherits("QCheckBox") || b->inherits("QRadioButton"))
            return Testo{QStringLiteral("opzione"), p.color(g, QPalette::WindowText), sfondoSotto(b, g)};
        return Testo{QStringLiteral("pulsante"), p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().trimmed().isEmpty())
            return std::nullopt;
        return Testo{QStringLiteral("cornice"), p.color(g, QPalette::WindowText), sfondoSotto(box, g)};
    }
    return std::nullopt;
}

inline std::optional<Testo> testoDi(QWidget *w) { return testoDi(w, gruppo(w)); }

} // namespace testenv
