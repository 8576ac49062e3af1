#pragma once
// A page that keeps what is drawn on it, for the printouts' geometry tests.
// Texts are measured as 100 twips per character at 10 points, in proportion
// to the size; a failure can be planted at the n-th drawing.
#include "summaries/Foglio.h"

#include <QStringList>
#include <vector>

namespace prova {

class FoglioRegistro : public summaries::Foglio {
public:
    struct Voce {
        bool riquadro = false;
        int pagina = 1;
        double x = 0, y = 0;
        QRectF rettangolo;
        QString testo;
        QFont font;
    };
    FoglioRegistro(double w = 20.3 * 567, double h = 28.7 * 567) : m_w(w), m_h(h) {}

    std::vector<Voce> voci;
    int pagina = 1;
    int falliscaA = 0; // the n-th drawing fails (0: never)

    const Voce *trova(const QString &t) const
    {
        for (const Voce &v : voci)
            if (!v.riquadro && v.testo == t)
                return &v;
        return nullptr;
    }
    QStringList testi() const
    {
        QStringList l;
        for (const Voce &v : voci)
            if (!v.riquadro)
                l << v.testo;
        return l;
    }

    double larghezza() const override { return m_w; }
    double altezza() const override { return m_h; }
    void impostaFont(const QFont &f) override { m_font = f; }
    QFont font() const override { return m_font; }
    double larghezzaTesto(const QString &t) const override { return t.size() * 10.0 * m_font.pointSizeF(); }
    double altezzaRiga() const override { return m_font.pointSizeF() * 23; }
    void testo(double x, double y, const QString &t) override
    {
        if (conta())
            voci.push_back({false, pagina, x, y, {}, t, m_font});
    }
    void riquadro(const QRectF &r) override
    {
        if (conta())
            voci.push_back({true, pagina, r.x(), r.y(), r, {}, m_font});
    }
    void nuovaPagina() override { ++pagina; }
    bool fallito() const override { return m_fallito; }

private:
    bool conta()
    {
        ++m_disegni;
        if (falliscaA && m_disegni >= falliscaA)
            m_fallito = true;
        return !m_fallito;
    }
    double m_w, m_h;
    QFont m_font;
    int m_disegni = 0;
    bool m_fallito = false;
};

} // namespace prova
