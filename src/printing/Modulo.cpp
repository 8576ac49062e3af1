#include "printing/Modulo.h"

namespace printing {

Controllo *Modulo::controllo(const QString &n, int i)
{
    for (Controllo &c : controlli)
        if (c.indice == i && c.nome == n)
            return &c;
    return nullptr;
}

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
