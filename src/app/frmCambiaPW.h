#pragma once
// The password change.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class PictureButton;
}

class frmCambiaPW : public QWidget {
    Q_OBJECT
public:
    explicit frmCambiaPW(QWidget *parent = nullptr);
    bool loaded() const { return m_loaded; }

    QWidget *picContainer = nullptr;
    QLabel *lblInfo = nullptr;
    QLineEdit *txtOldPW = nullptr;
    QLineEdit *txtNewPW = nullptr;
    QLineEdit *txtConfirmNew = nullptr;
    platform::PictureButton *picAsterischi = nullptr;
    QPushButton *cmdOK = nullptr;
    platform::PictureButton *picGuida = nullptr;

public slots:
    void cmdOK_Click();
    void txtChange();
    void picAsterischi_MouseUp();
    void picGuida_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // The password state, kept out of every widget (the accessibility bus
    // exposes widgets' texts): the scrambled store value, the unscrambled text.
    QString m_pwDark;
    QString m_pwClear;
    bool m_loaded = false;
    bool m_unloaded = false;
};
