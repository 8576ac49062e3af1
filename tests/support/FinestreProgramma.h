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

namespace testenv {

struct Finestra {
    const char *nome;
    std::function<QWidget *(std::vector<std::unique_ptr<QWidget>> &owner)> apri;
};

void PrintTo(const Finestra &f, std::ostream *os);

const std::vector<Finestra> &finestre();

} // namespace testenv
