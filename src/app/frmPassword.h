#pragma once
// The log-in window: the first window of the program.
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace platform {
class PictureButton;
class LinkLabel;
}

class frmPassword : public QWidget {
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);

    // False when the password store could not be read: the program has ended.
    bool loaded() const { return m_loaded; }

    QLabel *cmdLogo = nullptr;
    QLabel *cmdInfo = nullptr;
    QWidget *picContainer = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *imgTitle04 = nullptr;
    QLineEdit *txtPW = nullptr;
    QPushButton *cmdAccedi = nullptr;
    platform::LinkLabel *lblCambia = nullptr;
    platform::PictureButton *picGuida = nullptr;
    platform::PictureButton *picGuida2 = nullptr;
    QLabel *lblConta = nullptr;
    QTimer *Timer1 = nullptr;

    // The help topic on the access password, shared with the password change.
    static QString helpTitle();
    static QStringList helpParagraphs();
    // The message shown when the store cannot be read; the program then ends.
    static void reportMissingStore(QWidget *parent);
    // Reads the store into *dark. False, after the message that says why,
    // when it cannot be read (missing, damaged, or no file the program can
    // use, named then): the program then ends.
    static bool readStore(QWidget *parent, QString *dark);

public slots:
    void cmdAccedi_Click();
    void txtPW_Change();
    void Timer1_Timer();
    void picGuida_MouseUp();
    void lblCambia_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void costruisciAccesso();
    void setLinkColour(const QColor &c);
    bool m_loaded = false;
    int m_conta = 0; // the help mark's blinks so far, shown in the hidden lblConta
    // The password state: the scrambled store value as read at loading, and
    // the text unscrambled with the typed password. Kept out of every widget,
    // where the accessibility bus would expose it.
    QString m_pwDark;
    QString m_pwClear;
};
