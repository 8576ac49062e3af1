#pragma once
// Every window of the program a user reaches from the main menu, and how a
// user gets each on screen: one list for the sweeps over all windows (keys,
// colours, pictures). Windows that need another one (the editor, the card)
// get it from `owner`, built first.
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class frmFattura;
namespace customers {
class frmScheda;
}
namespace articles {
class frmMag;
}

namespace testenv {

struct Finestra {
    const char *nome;
    std::function<QWidget *(std::vector<std::unique_ptr<QWidget>> &owner)> apri;
};

void PrintTo(const Finestra &f, std::ostream *os);

const std::vector<Finestra> &finestre();

// A window kept by owner until the window that needs it is gone.
template <class W>
W *tenuta(std::vector<std::unique_ptr<QWidget>> &owner, W *w)
{
    owner.emplace_back(w);
    return w;
}
// The windows others are opened from, each kept by owner.
frmFattura *editore(std::vector<std::unique_ptr<QWidget>> &owner);
customers::frmScheda *scheda(std::vector<std::unique_ptr<QWidget>> &owner);
articles::frmMag *magazzino(std::vector<std::unique_ptr<QWidget>> &owner);

} // namespace testenv
