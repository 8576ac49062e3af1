/*
 * Tests the article archive, a file of fixed cards of 1488 bytes with no header, numbered from 1.
 * The first test pins where each field lies in a card and how text is trimmed, cut, padded and
 * encoded. The others work on a real file: adding, overwriting and deleting cards, and refusing
 * numbers outside the file. Writing and deleting need a length that is a multiple of the card's,
 * while counting and reading still work on the whole cards.
 */
#include "articles/ArticoliFixture.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace articles;
using namespace articoli_test;
namespace c = articles::campo;

TEST(RecordArticolo, LayoutByteByByte)
{
    struct Case {
        int campo, offset, width;
    };
    // Each field begins where the one before it ends, and the last gives the card's length: 1188 +
    // 300 = 1488. Changing one width moves the fields after it and makes existing files
    // unreadable.
    const Case cases[] = {
        {c::CodiceArticolo, 0, 16},  {c::CodiceBarre, 16, 50},      {c::Tipologia, 66, 50},
        {c::Descrizione, 116, 80},   {c::UnitaMisura, 196, 12},     {c::CostoUnitario, 208, 10},
        {c::Giacenza, 218, 10},      {c::Valore, 228, 12},          {c::Fornitore, 240, 200},
        {c::DocumentoAcquisto, 440, 200}, {c::Sconto, 640, 7},      {c::Prezzo, 647, 10},
        {c::AliquotaIva, 657, 7},    {c::Imponibile, 664, 12},      {c::Imposta, 676, 12},
        {c::Note, 688, 500},         {c::FileFoto, 1188, 300},
    };
    // Field numbers start at 1 and the list at 0, hence the - 1. Each field gets its own letter,
    // five characters too many, so an overrun would show in its neighbour.
    ValoriArticolo v = kLayoutArticolo.blankValues();
    for (const Case &k : cases)
        v[k.campo - 1] = QString(QChar(u'A' + k.campo - 1)).repeated(k.width + 5);
    const QByteArray rec = kLayoutArticolo.encode(v);
    ASSERT_EQ(rec.size(), 1488);
    for (const Case &k : cases) {
        EXPECT_EQ(kLayoutArticolo.field(k.campo).offset, k.offset) << k.campo;
        EXPECT_EQ(kLayoutArticolo.field(k.campo).width, k.width) << k.campo;
        // Cut to the width, exactly where the table says.
        EXPECT_EQ(rec.mid(k.offset, k.width), QByteArray(k.width, char('A' + k.campo - 1))) << k.campo;
    }

    // Trimmed, left-aligned, padded with blanks; read back trimmed.
    ValoriArticolo w = kLayoutArticolo.blankValues();
    w[c::CodiceArticolo - 1] = QStringLiteral("  AB12  ");
    w[c::UnitaMisura - 1] = QStringLiteral("Metro quadro");
    w[c::Valore - 1] = QStringLiteral("1234567890,12"); // 13 characters: cut to 12
    w[c::Note - 1] = QStringLiteral("riga 1\r\nriga 2 €");
    const QByteArray r2 = kLayoutArticolo.encode(w);
    EXPECT_EQ(r2.left(16), QByteArray("AB12            "));
    EXPECT_EQ(r2.mid(196, 12), QByteArray("Metro quadro"));
    EXPECT_EQ(r2.mid(228, 12), QByteArray("1234567890,1"));
    // The euro sign is the single byte 0x80 in the Windows code page, so these 16 characters take
    // 16 bytes; line breaks are stored as they are.
    EXPECT_EQ(r2.mid(688, 16), QByteArray("riga 1\r\nriga 2 \x80"));
    EXPECT_EQ(r2.mid(1188), QByteArray(300, ' '));
    const ValoriArticolo back = kLayoutArticolo.decode(r2);
    EXPECT_EQ(back.at(c::CodiceArticolo - 1), QStringLiteral("AB12"));
    EXPECT_EQ(back.at(c::Note - 1), QStringLiteral("riga 1\r\nriga 2 €"));
    EXPECT_EQ(back.at(c::FileFoto - 1), QString());
    EXPECT_EQ(kLayoutArticolo.decodeField(r2, c::UnitaMisura), QStringLiteral("Metro quadro"));
}

class ArchivioMagazzinoTest : public testenv::AppTest {
protected:
    // Reads the archive back as the list of its codes in file order, which shows at once the
    // count, the order and which cards are left.
    QStringList codici()
    {
        QStringList out;
        for (qint64 n = 1; n <= contaSchede(); ++n) {
            ValoriArticolo v;
            EXPECT_TRUE(leggiScheda(n, &v));
            out.append(v.at(c::CodiceArticolo - 1));
        }
        return out;
    }
    // Adds to whatever the file already holds; a test that needs exactly n cards must start
    // without the file.
    void riempi(int n)
    {
        for (int i = 1; i <= n; ++i)
            aggiungi(scheda({{c::CodiceArticolo, QStringLiteral("A%1").arg(i)}}));
    }
};

TEST_F(ArchivioMagazzinoTest, MissingFileIsCreatedEmptyAndDuplicateCodesAreKept)
{
    // Counting is what creates the missing file, as the next check shows.
    EXPECT_EQ(contaSchede(), 0);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Magazzino.edb"))));
    aggiungi(scheda({{c::CodiceArticolo, "X"}}));
    aggiungi(scheda({{c::CodiceArticolo, "X"}}));
    EXPECT_EQ(codici(), (QStringList{"X", "X"}));
    EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 2976);
    // The file ends at byte 2976 and card 4 would begin at 4464, leaving a hole.
    EXPECT_EQ(scriviScheda(4, kLayoutArticolo.blankValues()), Esito::FuoriIntervallo);
    EXPECT_EQ(scriviScheda(1, scheda({{c::CodiceArticolo, "Y"}})), Esito::Fatto);
    EXPECT_EQ(codici(), (QStringList{"Y", "X"}));
}

TEST_F(ArchivioMagazzinoTest, DeleteCompactsThroughTheTemporaryFile)
{
    struct Case {
        int cards, k;
        QStringList left;
    };
    // First, last, middle and sole card; the last case leaves a file of 0 bytes, not a missing
    // one.
    const Case cases[] = {
        {3, 1, {"A2", "A3"}},
        {3, 3, {"A1", "A2"}},
        {5, 3, {"A1", "A2", "A4", "A5"}},
        {1, 1, {}},
    };
    for (const Case &k : cases) {
        QFile::remove(percorsoArchivio());
        riempi(k.cards);
        // A temporary file left from an earlier run, of any length, is replaced.
        QFile tmp(folder.file(QStringLiteral("Articoli.tmp")));
        ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
        // Longer than the two cards, 2976 bytes, left in the first cases: old bytes kept in the
        // temporary file would show in the archive's size.
        tmp.write(QByteArray(5000, 'z'));
        // Closed here so that the bytes are on file and no handle is open while the deletion
        // replaces it.
        tmp.close();
        ASSERT_EQ(eliminaScheda(k.k), Esito::Fatto);
        EXPECT_EQ(codici(), k.left) << k.cards << " " << k.k;
        EXPECT_EQ(QFileInfo(percorsoArchivio()).size(), 1488 * k.left.size());
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Articoli.tmp"))));
    }
}

TEST_F(ArchivioMagazzinoTest, NumbersOutsideTheFileAndPartCardsChangeNothing)
{
    riempi(2);
    const QByteArray before = bytesOf(percorsoArchivio());
    for (qint64 k : {0, -1, 3})
        EXPECT_EQ(eliminaScheda(k), Esito::FuoriIntervallo) << k;
    EXPECT_EQ(bytesOf(percorsoArchivio()), before);

    // A file holding part of a card counts its whole cards only and is
    // never written into.
    QFile f(percorsoArchivio());
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Seven bytes after two whole cards: the length becomes 2983, no multiple of 1488.
    f.write("partial");
    f.close();
    const QByteArray damaged = bytesOf(percorsoArchivio());
    EXPECT_EQ(contaSchede(), 2);
    EXPECT_EQ(scriviScheda(3, kLayoutArticolo.blankValues()), Esito::NonIntero);
    // Card 1 is whole and in range, yet refused: the length of the file decides, not the card
    // asked for.
    EXPECT_EQ(scriviScheda(1, kLayoutArticolo.blankValues()), Esito::NonIntero);
    EXPECT_EQ(eliminaScheda(1), Esito::NonIntero);
    EXPECT_EQ(bytesOf(percorsoArchivio()), damaged);
    ValoriArticolo v;
    EXPECT_TRUE(leggiScheda(2, &v));
    EXPECT_FALSE(leggiScheda(3, &v));
}
