#pragma once
// The desktop themes a test runs the program's windows under, each in a
// process of its own (a process takes its theme as its application starts):
// Qt's GTK3 theme, the one Qt takes on GNOME, which lays a box's buttons
// Annulla before OK; qt6ct, the theme other desktops set Qt up with, here
// in KDE's order and in the Mac's. With none, Qt lays them as Windows does.
#include "support/SchermoX.h"
#include "support/TestInFiglio.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace testenv {

struct TemaDesktop {
    const char *nome; // as a test's name
    const char *tema; // QT_QPA_PLATFORMTHEME
    QDialogButtonBox::ButtonLayout ordine;
};

inline const TemaDesktop kTemiDesktop[] = {
    {"Gtk3", "gtk3", QDialogButtonBox::GnomeLayout},
    {"Qt6ctKde", "qt6ct", QDialogButtonBox::KdeLayout},
    {"Qt6ctMac", "qt6ct", QDialogButtonBox::MacLayout},
};

inline void PrintTo(const TemaDesktop &t, std::ostream *os) { *os << t.nome; }
inline std::string nomeDelTema(const ::testing::TestParamInfo<TemaDesktop> &i) { return i.param.nome; }

// Runs `test`, a disabled one, in a process of its own under `t`: GTK on an
// X display of the test's own, qt6ct with a set-up of its own; `altre` are
// more variables of its environment.
inline void eseguiSottoTema(const QString &test, const TemaDesktop &t,
                            const std::vector<std::pair<QString, QString>> &altre = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[nome, valore] : altre)
        env.insert(nome, valore);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QString::fromLatin1(t.tema));
    env.insert(QStringLiteral("BOLMERIS_ORDINE_PULSANTI"), QString::number(int(t.ordine)));
    std::optional<SchermoX> schermo;
    QTemporaryDir impostazioni;
    if (qstrcmp(t.tema, "gtk3") == 0) {
        schermo.emplace();
        ASSERT_FALSE(schermo->display().isEmpty()) << "Xvfb did not start: " << schermo->errori().toStdString();
        env.insert(QStringLiteral("DISPLAY"), schermo->display());
    } else {
        ASSERT_TRUE(impostazioni.isValid());
        ASSERT_TRUE(QDir(impostazioni.path()).mkpath(QStringLiteral("qt6ct")));
        QFile conf(impostazioni.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        ASSERT_GT(conf.write("[Interface]\nbuttonbox_layout=" + QByteArray::number(int(t.ordine)) + "\n"), 0);
        conf.close();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), impostazioni.path());
    }
    eseguiInFiglio(test, env);
}

// What a test under a theme stands on: the theme asked for is loaded and
// lays buttons in its order; with none asked for, Windows' order.
inline void controllaTema()
{
    const QByteArray tema = qgetenv("QT_QPA_PLATFORMTHEME");
    if (!tema.isEmpty()) {
        QFile mappe(QStringLiteral("/proc/self/maps"));
        ASSERT_TRUE(mappe.open(QIODevice::ReadOnly));
        const QByteArray plugin = "platformthemes/lib" + (tema == "gtk3" ? QByteArray("qgtk3") : tema) + ".so";
        ASSERT_TRUE(mappe.readAll().contains(plugin)) << plugin.constData() << " is not loaded";
    }
    QDialogButtonBox box;
    ASSERT_EQ(box.style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, &box),
              qEnvironmentVariableIntValue("BOLMERIS_ORDINE_PULSANTI"))
        << "the theme lays buttons in another order";
}

} // namespace testenv
