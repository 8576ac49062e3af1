#pragma once
// Every failure a write meets: a clean run counts the operations of each step
// of the write path, then each write (whole or short), flush, sync, rename and
// removal is made to fail in turn.
#include "storage/RecordLayout.h"
#include "storage/SafeWrite.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace testenv {

// A file's whole content, "<missing>" when it cannot be read.
inline QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes a file whole.
inline void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// n records of the layout's length, record i filled with letter first + i
// and its number, so that a record made of two versions shows.
inline QByteArray numberedCards(const storage::RecordLayout &layout, int n, char first = 'a')
{
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        QByteArray r(layout.length, char(first + i));
        r.replace(0, 4, QByteArray::number(i + 1).rightJustified(4, '0'));
        b += r;
    }
    return b;
}

struct WriteFault {
    storage::IoStep step;
    bool shortWrite;
    int n;
};

inline std::ostream &operator<<(std::ostream &os, const WriteFault &f)
{
    return os << "step " << int(f.step) << (f.shortWrite ? " short" : "") << " n " << f.n;
}

// The faults that cleanRun (which must succeed) passes through.
inline std::vector<WriteFault> faultsOf(const std::function<bool()> &cleanRun)
{
    storage::clearFault();
    EXPECT_TRUE(cleanRun());
    int counts[storage::kIoSteps];
    for (int s = 0; s < storage::kIoSteps; ++s)
        counts[s] = storage::ioCount(storage::IoStep(s));
    // Every writer writes and syncs something: a run that did not is no test.
    EXPECT_GT(counts[int(storage::IoStep::Write)], 0);
    EXPECT_GT(counts[int(storage::IoStep::Sync)], 0);
    std::vector<WriteFault> faults;
    using storage::IoStep;
    for (auto [step, shortWrite] : {std::pair{IoStep::Write, false}, std::pair{IoStep::Write, true},
                                    std::pair{IoStep::Flush, false}, std::pair{IoStep::Sync, false},
                                    std::pair{IoStep::Rename, false}, std::pair{IoStep::Remove, false},
                                    std::pair{IoStep::Truncate, false}})
        for (int n = 1; n <= counts[int(step)]; ++n)
            faults.push_back({step, shortWrite, n});
    return faults;
}

// Arms one fault until the end of the scope.
struct ArmedFault {
    explicit ArmedFault(const WriteFault &f) { storage::failNth(f.step, f.n, f.shortWrite); }
    ~ArmedFault() { storage::clearFault(); }
};

} // namespace testenv
