/*
 * Draws one column of the invoice's lines as a stack of boxes. Each public wrapper gathers the
 * texts of its own editor boxes and hands them to stampaColonnaRighe(), which works in centimetres
 * and converts to twips only when drawing.
 */
#include "printing/ColonneRighe.h"

#include "invoices/frmFattura.h"
#include "platform/Surface.h"

#include <QLineEdit>

namespace printing {
namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;

struct Colonna {
    const char *titolo;
    float sinistra, destra; // from x0, cm
};
// Indexed by the value of ColonnaRighe, so the order here must stay that of the enum.
const Colonna kColonne[] = {{"Q.tà", 0, 2}, {"Codice art.", 2, 5}, {"Descrizione", 5, 10.5f}};

// Slot 0 of the array is skipped: box 1 gives the text at list index 0.
QStringList testiDi(QLineEdit *const caselle[21])
{
    QStringList t;
    for (int i = 1; i <= frmFattura::kLines; ++i)
        t.append(caselle[i]->text());
    return t;
}

} // namespace

void stampaColonnaRighe(platform::Surface &s, ColonnaRighe colonna, const QStringList &testi)
{
    const Colonna &c = kColonne[int(colonna)];
    const float w = float(s.scaleWidth() / kTwipsPerCm);
    const float h = float(s.scaleHeight() / kTwipsPerCm);
    // On an area 19 cm wide x0 is (21 - 19) / 2 + 1 = 2, so the description column runs from 7 to
    // 12.5 cm.
    const float x0 = (21 - w) / 2 + 1;
    const float y0 = (28 - h) / 2 + 1;
    auto tw = [](float cm) { return double(cm) * kTwipsPerCm; };
    const float sx = x0 + c.sinistra, dx = x0 + c.destra, tx = sx + 0.2f;
    // Sets bold both ways on each call, so the rows undo the header's bold.
    auto banda = [&](float alto, const QString &testo, bool grassetto) {
        s.drawBox(QRectF(QPointF(tw(sx), tw(alto)), QPointF(tw(dx), tw(alto + 0.5f))), Qt::black,
                  s.dotTwips());
        QFont f = s.font();
        f.setBold(grassetto);
        s.setFont(f);
        s.drawText(tw(tx), tw(alto + 0.1f), testo);
    };
    banda(y0 + 11, QString::fromUtf8(c.titolo), true);
    // Boxes are half a centimetre high, so row 20 starts at y0 + 21. value() gives an empty text
    // past the list's end: a short list still gets all its boxes.
    for (int i = 1; i <= 20; ++i)
        banda(y0 + 11.5f + 0.5f * float(i - 1), testi.value(i - 1).trimmed(), false);
}

void StampaColonnaQuantita(platform::Surface &s, const frmFattura &f)
{
    stampaColonnaRighe(s, ColonnaRighe::Quantita, testiDi(f.txtQuanto));
}

void StampaColonnaCodice(platform::Surface &s, const frmFattura &f)
{
    stampaColonnaRighe(s, ColonnaRighe::Codice, testiDi(f.txtArt));
}

void StampaColonnaDescrizione(platform::Surface &s, const frmFattura &f)
{
    stampaColonnaRighe(s, ColonnaRighe::Descrizione, testiDi(f.txtDesc));
}

} // namespace printing
