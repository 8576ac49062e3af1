#include "tools/frmEliminaFatt.h"

#include "invoices/frmFattura.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "tools/Strumenti.h"
#include "tools/core/Eliminazione.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace tools {

namespace {
QFont carattere(const char *face, double points)
{
    QFont f(QString::fromLatin1(face));
    f.setPointSizeF(points);
    return f;
}
} // namespace

frmEliminaFatt::frmEliminaFatt(frmFattura &editor) : platform::Dialog(&editor), m_editor(editor)
{
    using platform::place;
    setObjectName(QStringLiteral("frmEliminaFatt"));
    setWindowTitle(QStringLiteral("Eliminazione fattura"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(platform::px(6240), platform::px(3780));
    platform::setBackground(this, platform::bgr(0xC0C0C0));

    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    platform::setBackground(picContainer, Qt::white);
    place(picContainer, 120, 120, 6000, 2820);

    imgWarning = new QLabel(picContainer);
    imgWarning->setObjectName(QStringLiteral("imgWarning"));
    imgWarning->setAlignment(Qt::AlignCenter);
    place(imgWarning, 0, 60, 6000, 720);
    platform::setPicture(imgWarning, QStringLiteral("attenzione"), platform::px(660));

    lblWarn01 = new QLabel(QStringLiteral("Questa operazione rimuoverà definitivamente la fattura "
                                          "dall'archivio incidendo sulla numerazione automatica."),
                           picContainer);
    lblWarn01->setObjectName(QStringLiteral("lblWarn01"));
    lblWarn01->setFont(carattere("Arial", 12));
    lblWarn01->setAlignment(Qt::AlignCenter);
    lblWarn01->setWordWrap(true);
    platform::setForeground(lblWarn01, Qt::black);
    place(lblWarn01, 240, 840, 5520, 1200);

    lblWarn02 = new QLabel(QStringLiteral("Si è proprio sicuri di voler procedere?"), picContainer);
    lblWarn02->setObjectName(QStringLiteral("lblWarn02"));
    lblWarn02->setFont(carattere("Arial", 12));
    lblWarn02->setAlignment(Qt::AlignCenter);
    platform::setForeground(lblWarn02, platform::kDarkRed);
    place(lblWarn02, 240, 2160, 5520, 480);

    auto pulsante = [this](const char *name, const QString &text, double left) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(carattere("Verdana", 8.25));
        b->setAutoDefault(false);
        b->setDefault(false);
        place(b, left, 3120, 1500, 480);
        return b;
    };
    cmdSi = pulsante("cmdSi", QStringLiteral("Sì"), 1200);
    cmdNo = pulsante("cmdNo", QStringLiteral("No"), 3540);
    setTabOrder(cmdNo, cmdSi);
    connect(cmdSi, &QPushButton::clicked, this, &frmEliminaFatt::cmdSi_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmEliminaFatt::cmdNo_Click);
    cmdNo->setFocus();
}

void frmEliminaFatt::cmdNo_Click() { reject(); }

void frmEliminaFatt::cmdSi_Click()
{
    const QString archivio = m_editor.lblFile->text().trimmed();
    const qint64 b = numeroDellaPosizione(m_editor.lblPosizione->text());
    const EsitoEliminazione esito = eliminaRecord(archivio, b);
    if (esito != EsitoEliminazione::Fatto) {
        QApplication::beep();
        const QString titolo = QStringLiteral("Impossibile rimuovere la fattura dall'archivio");
        const QString testo =
            esito == EsitoEliminazione::Incompleto
                ? QStringLiteral("L'archivio (") + m_editor.lblFile->text() +
                      QStringLiteral(") termina con una fattura incompleta, lasciata da un "
                                     "salvataggio interrotto: nessun dato è stato cancellato."
                                     "\r\n\r\nSalvando una fattura si potrà mettere da parte la "
                                     "parte incompleta; poi si potrà ripetere la cancellazione.")
            : esito == EsitoEliminazione::FuoriIntervallo
                ? QStringLiteral("La fattura visualizzata non si trova più nell'archivio (") +
                      m_editor.lblFile->text() +
                      QStringLiteral("): nessun dato è stato cancellato.\r\n\r\nPer aggiornare "
                                     "la schermata scorrere le fatture salvate o fare clic su Nuovo.")
                : QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\nVerificare "
                                 "che il file di archivio (") +
                      m_editor.lblFile->text() +
                      QStringLiteral(") non abbia attributi di protezione.");
        platform::messageBox(this, platform::Icon::Critical, platform::Buttons::Ok, titolo, testo);
        reject();
        return;
    }
    MostraFatturaPrecedente(m_editor, b);
    accept();
}

} // namespace tools
