#pragma once
// The inventory menu `frmInventari` and the price-list menu `frmListini`, one
// design: the types of the article file in `lstTipologia`, a picture button
// for the list of the chosen type, one for the full list, help and close. The
// article card window opens them as it closes; their close button brings a
// fresh card back. The lists they open (frmInventa, frmParziale,
// frmListinoCompleto, frmListinoParziale) are FinestraElenco.h's.
#include "articles/core/GuideElenchi.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class PictureButton;
}

namespace articles {

// What tells the two menus apart.
struct DisegnoMenu {
    Elenco elenco;
    const char *nome;        // the window's name
    const char *titolo;      // its caption
    const char *fotoCompleto, *fotoParziale;       // the buttons' pictures
    const char *scrittaCompleto, *scrittaParziale; // their caption pictures
    QRect imgCompleto, imgParziale;                // the pictures' places, in twips
    QPoint riposoCompleto, riposoParziale;         // the captions' rest places, in twips
};

class MenuElenchi : public QWidget {
    Q_OBJECT
public:
    MenuElenchi(const DisegnoMenu &disegno, QWidget *parent);

    QWidget *picContainer02 = nullptr, *picContainer = nullptr;
    // The two buttons, each a picture and its caption picture; Tab reaches
    // all four, and Enter or Space presses them as the mouse does.
    platform::PictureButton *imgParziale = nullptr, *picParziale = nullptr;
    platform::PictureButton *imgCompleto = nullptr, *picCompleto = nullptr;
    QLabel *imgSeleziona = nullptr;
    QListWidget *lstTipologia = nullptr;
    QPushButton *cmdGuida = nullptr, *cmdChiudi = nullptr;
    std::array<QFrame *, 7> Line{}; // Line1 to Line7

    // The selected type as listed, empty when none is selected.
    QString tipologiaSelezionata() const;

    void Form_Load();
    void picCompleto_MouseDown();
    void picCompleto_MouseUp();
    void picParziale_MouseDown();
    void picParziale_MouseUp();
    void lstTipologia_DblClick();
    void cmdGuida_Click();
    void cmdChiudi_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void costruisciPannelli();
    void costruisciPulsanti();
    void ordinaTabulazione();

    DisegnoMenu m_disegno;
    bool m_chiusura = false;
};

// " Inventario articoli": the full inventory and the inventory of one type.
class frmInventari : public MenuElenchi {
    Q_OBJECT
public:
    explicit frmInventari(QWidget *parent = nullptr);
};

// " Listino prezzi": the full price list and the price list of one type.
class frmListini : public MenuElenchi {
    Q_OBJECT
public:
    explicit frmListini(QWidget *parent = nullptr);
};

} // namespace articles
