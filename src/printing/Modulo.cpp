/*
 * Finds and fills the controls of a form held as data, measures the free height under one, and
 * builds its fonts. Lookups walk the vector in order and return the first match as a pointer into
 * it, which adding or removing controls can invalidate.
 */
#include "printing/Modulo.h"

namespace printing {

Controllo *Modulo::controllo(const QString &n, int i)
{
    for (Controllo &c : controlli)
        if (c.indice == i && c.nome == n)
            return &c;
    return nullptr;
}

// The cast is sound because the other overload changes nothing itself.
const Controllo *Modulo::controllo(const QString &n, int i) const
{
    return const_cast<Modulo *>(this)->controllo(n, i);
}

bool Modulo::scrivi(const QString &n, const QString &t, int i)
{
    Controllo *c = controllo(n, i);
    if (!c)
        return false;
    c->testo = t;
    return true;
}

double spazioSotto(const Modulo &m, const Controllo &c)
{
    double spazio = 0;
    auto sotto = [&](double left, double right, double top) {
        // 0 stands for nothing found yet. The strict comparisons leave out the control itself and
        // neighbours that only touch its side. With c.top at 1000, tops at 1300 and then 1240 give
        // 300, then 240.
        if (top > c.top && left < c.left + c.width && right > c.left && (spazio == 0 || top - c.top < spazio))
            spazio = top - c.top;
    };
    for (const Controllo &o : m.controlli) {
        switch (o.tipo) {
        case TipoControllo::Linea:
            // Only horizontal lines bound the space; their ends may come in either order.
            if (o.y1 == o.y2)
                sotto(qMin(o.x1, o.x2), qMax(o.x1, o.x2), o.y1);
            break;
        case TipoControllo::TextBox:
        case TipoControllo::Label:
        case TipoControllo::PictureBox:
        case TipoControllo::Image:
            sotto(o.left, o.left + o.width, o.top);
            break;
        case TipoControllo::Altro:
            break;
        }
    }
    return spazio;
}

QFont fontModulo(const QString &nome, double punti, bool grassetto, bool corsivo)
{
    QFont f(nome);
    f.setPointSizeF(punti);
    f.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    f.setItalic(corsivo);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

} // namespace printing
