#pragma once
// Three notes kept in the settings file, edited here and copied one at a time
// into the invoice's notes box.
#include "platform/FixedDialog.h"

#include <QStringList>

class QLineEdit;
class frmFattura;
namespace platform {
class PictureButton;
}

class frmNote : public platform::FixedDialog {
    Q_OBJECT
public:
    explicit frmNote(frmFattura *editor);

    QLineEdit *txtNote01 = nullptr, *txtNote02 = nullptr, *txtNote03 = nullptr;
    platform::PictureButton *cmdImp01 = nullptr, *cmdImp02 = nullptr, *cmdImp03 = nullptr;
    platform::PictureButton *cmdGuida = nullptr, *cmdChiudi = nullptr;

    void cmdImp_Click(int note);
    void cmdChiudi_Click();
    void cmdGuida_Click();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Load();
    // Stores the notes; false when the window must stay open (a failed write
    // that would lose typing not yet reported).
    bool Form_Unload();
    QLineEdit *box(int note) const;

    frmFattura *m_editor;
    bool m_unloaded = false;
    QStringList m_nonSalvate; // the typing whose failed write was last reported
};
