#pragma once
// The article the stock-update tests import into an invoice line: "A12",
// screws, ten in stock. The import window is set to put it on line 2 of
// `editor`, taking three from the stock, with the article found and chosen.
#include "articles/core/ArchivioMagazzino.h"
#include "articles/frmImpArt.h"

#include <QLineEdit>
#include <gtest/gtest.h>

inline void scriviVite()
{
    articles::ValoriArticolo v = articles::kLayoutArticolo.blankValues();
    v[articles::campo::CodiceArticolo - 1] = QStringLiteral("A12");
    v[articles::campo::Descrizione - 1] = QStringLiteral("Vite");
    v[articles::campo::Giacenza - 1] = QStringLiteral("10");
    v[articles::campo::CostoUnitario - 1] = QStringLiteral("2,5");
    v[articles::campo::Valore - 1] = QStringLiteral("25,00");
    v[articles::campo::AliquotaIva - 1] = QStringLiteral("22");
    ASSERT_EQ(articles::scriviScheda(1, v), articles::Esito::Fatto);
}

inline void scegliVite(articles::frmImpArt &imp)
{
    imp.impostaRiga(2);
    imp.txtDecurta->setText(QStringLiteral("3"));
    imp.caselle[0]->setText(QStringLiteral("A12"));
    imp.cerca(0);
    imp.selezionaRiga(0);
}
