#pragma once
// The cards the failed-write tests start from, appended to the files of the
// program folder, and the new article they type into the article card.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmMag.h"
#include "customers/core/ArchivioClienti.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <initializer_list>

// A customer card for each surname, in turn.
inline void scriviClienti(std::initializer_list<const char *> cognomi)
{
    for (const char *cognome : cognomi) {
        customers::ValoriCliente v = customers::valoriVuoti();
        v[customers::campo::Cognome - 1] = QString::fromUtf8(cognome);
        ASSERT_EQ(customers::scriviScheda(customers::contaSchede() + 1, v), customers::Esito::Fatto);
    }
}

// An article card for each code, in turn.
inline void scriviArticoli(std::initializer_list<const char *> codici)
{
    for (const char *codice : codici) {
        articles::ValoriArticolo v = articles::kLayoutArticolo.blankValues();
        v[articles::campo::CodiceArticolo - 1] = QString::fromUtf8(codice);
        ASSERT_EQ(articles::scriviScheda(articles::contaSchede() + 1, v), articles::Esito::Fatto);
    }
}

// A new article typed into the card's boxes: "B7", screws at 2,5 and 10, 22 %.
inline void scriviArticoloNuovo(articles::frmMag &w)
{
    w.txtCodArt->setText(QStringLiteral("B7"));
    w.txtDesc->setText(QStringLiteral("Vite"));
    w.txtCosto->setText(QStringLiteral("2,5"));
    w.txtPrezzo->setText(QStringLiteral("10"));
    w.txtAliquota->setText(QStringLiteral("22"));
}
