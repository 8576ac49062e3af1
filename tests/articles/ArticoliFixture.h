#pragma once
// A program folder with helpers to write article cards.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/core/RecordArticolo.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QMap>

namespace articoli_test {

using articles::ValoriArticolo;

// A card from field number -> text pairs.
inline ValoriArticolo scheda(const QMap<int, QString> &campi)
{
    ValoriArticolo v = articles::kLayoutArticolo.blankValues();
    for (auto it = campi.begin(); it != campi.end(); ++it)
        v[it.key() - 1] = it.value();
    return v;
}

inline void aggiungi(const ValoriArticolo &v)
{
    const qint64 n = articles::contaSchede() + 1;
    ASSERT_EQ(articles::scriviScheda(n, v), articles::Esito::Fatto);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace articoli_test
