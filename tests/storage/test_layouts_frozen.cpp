// The three record layouts are those of the files users already hold. Each
// stored file under tests/fixtures/layouts is one record written when the
// layout was fixed: field n is all one letter, and neighbouring fields have
// different letters, so the file itself says where every field starts and
// how wide it is. A layout that moves, widens, drops or adds a field no
// longer reads these files as users' programs wrote them.
#include "articles/core/RecordArticolo.h"
#include "customers/core/RecordCliente.h"
#include "invoices/core/RecordFattura.h"
#include "storage/RecordLayout.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr char kLettere[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

char letteraDelCampo(int n) { return kLettere[(n - 1) % 52]; }

struct Campo {
    int inizio;
    int larghezza;
    char lettera;
};

// The fields as the stored record shows them: its runs of one letter.
std::vector<Campo> campiDelFile(const QByteArray &record)
{
    std::vector<Campo> campi;
    for (int i = 0; i < record.size();) {
        int j = i;
        while (j < record.size() && record[j] == record[i])
            ++j;
        campi.push_back({i, j - i, record[i]});
        i = j;
    }
    return campi;
}

struct Caso {
    const char *file;
    const storage::RecordLayout *layout;
};

class LayoutFisso : public ::testing::TestWithParam<Caso> {};

TEST_P(LayoutFisso, FieldsStartAndEndWhereTheStoredFileHasThem)
{
    const Caso &c = GetParam();
    QFile f(QStringLiteral(BOLMERIS_FIXTURES "/layouts/") + QLatin1String(c.file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
    const QByteArray record = f.readAll();
    const storage::RecordLayout &l = *c.layout;

    EXPECT_EQ(l.length, record.size()) << c.file << ": the record length users' files have";
    const std::vector<Campo> campi = campiDelFile(record);
    ASSERT_EQ(l.fieldCount(), int(campi.size())) << c.file << ": the number of fields";
    for (int n = 1; n <= l.fieldCount(); ++n) {
        const Campo &atteso = campi[size_t(n - 1)];
        EXPECT_EQ(atteso.lettera, letteraDelCampo(n)) << c.file << " field " << n;
        EXPECT_EQ(l.field(n).offset, atteso.inizio) << c.file << " field " << n << " (" << l.field(n).name << ")";
        EXPECT_EQ(l.field(n).width, atteso.larghezza) << c.file << " field " << n << " (" << l.field(n).name << ")";
    }
    // Read through the layout, every field is its own letter whole.
    const QStringList valori = l.decode(record);
    for (int n = 1; n <= l.fieldCount() && n <= valori.size(); ++n)
        EXPECT_EQ(valori[n - 1], QString(l.field(n).width, QLatin1Char(letteraDelCampo(n))))
            << c.file << " field " << n;
}

INSTANTIATE_TEST_SUITE_P(
    RecordLayouts, LayoutFisso,
    ::testing::Values(Caso{"fattura.rec", &invoices::kLayoutFattura},
                      Caso{"cliente.rec", &customers::kLayoutCliente},
                      Caso{"articolo.rec", &articles::kLayoutArticolo}),
    [](const ::testing::TestParamInfo<Caso> &i) {
        return std::string(i.param.file).substr(0, std::string(i.param.file).find('.'));
    });

} // namespace
