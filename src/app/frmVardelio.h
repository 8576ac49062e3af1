#pragma once
// The main menu.
#include <QWidget>

class frmVardelio : public QWidget {
    Q_OBJECT
public:
    explicit frmVardelio(QWidget *parent = nullptr);
};

// Shows a new main menu, modeless (every area calls this when it closes).
frmVardelio *showMainMenu();
