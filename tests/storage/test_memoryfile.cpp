// A file in memory that another opens by its name: what is written there
// through the name is read back whole, and nothing of it is on a disk.
#include "storage/MemoryFile.h"

#include <QFile>
#include <gtest/gtest.h>

using storage::MemoryFile;

TEST(MemoryFile, WhatIsWrittenThroughItsNameIsReadBackWhole)
{
    struct Caso {
        const char *come;
        QList<QByteArray> scritture; // each an open by name, a write, a close
        QByteArray letto;
    } casi[] = {
        {"nothing written", {}, QByteArray()},
        {"one write", {"PK\x03\x04 una cartella"}, "PK\x03\x04 una cartella"},
        {"written again from the start", {QByteArray(70000, 'a'), "bb"}, "bb"},
        {"large", {QByteArray(3 << 20, '\0') + "fine"}, QByteArray(3 << 20, '\0') + "fine"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.come);
        MemoryFile m;
        ASSERT_TRUE(m.isValid());
        ASSERT_TRUE(m.name().startsWith(QStringLiteral("/proc/self/fd/"))) << m.name().toStdString();
        for (const QByteArray &s : c.scritture) {
            QFile f(m.name());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.errorString().toStdString();
            ASSERT_EQ(f.write(s), s.size());
            f.close();
        }
        QByteArray letto("stale");
        ASSERT_TRUE(m.readAll(&letto));
        EXPECT_EQ(letto, c.letto);
        // Read again, the same; read by another through the name, the same.
        ASSERT_TRUE(m.readAll(&letto));
        EXPECT_EQ(letto, c.letto);
        QFile f(m.name());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.letto);
    }
}
