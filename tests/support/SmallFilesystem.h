#pragma once
// A small tmpfs mounted in a temporary folder, for tests of a really full or
// read-only filesystem, and a folder made read-only for real by a read-only
// binding. Mounting needs root; tests skip when it fails.
#include "platform/core/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <type_traits>
#include <sys/mount.h>
#include <unistd.h>

namespace testenv {

class SmallFilesystem {
public:
    // Mounts a tmpfs of the given size ("64k"), with room for `names` files
    // and folders, its own folder included, when given (a tmpfs otherwise
    // takes far more than a test can fill); false when not permitted.
    bool mount(const char *size, int names = 0)
    {
        if (geteuid() != 0)
            return false;
        QByteArray options = QByteArray("size=") + size;
        if (names > 0)
            options += ",nr_inodes=" + QByteArray::number(names);
        m_names = names;
        m_mounted = ::mount("tmpfs", where(), "tmpfs", 0, options.constData()) == 0;
        return m_mounted;
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", where(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Writes filler until not one more byte fits.
    void fill()
    {
        QFile f(file(QStringLiteral("riempimento")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (f.write(block) == block.size()) {
        }
        while (f.write("f", 1) == 1) {
        }
    }
    // After fill(), on a disk mounted with a number of names: makes empty
    // files until not one more name fits, as a disk out of inodes refuses a
    // new file however small.
    void fillNames()
    {
        for (int i = 0; i < m_names; ++i) {
            const int fd = ::open(QFile::encodeName(nameFiller(i)).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                return;
            ::close(fd);
            m_namesFilled = i + 1;
        }
    }
    // Makes room again: the filler goes, and so do the files of fillNames().
    void unfill()
    {
        QFile::remove(file(QStringLiteral("riempimento")));
        for (int i = 0; i < m_namesFilled; ++i)
            QFile::remove(nameFiller(i));
        m_namesFilled = 0;
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(where(), MNT_DETACH);
    }

private:
    const char *where()
    {
        m_where = QFile::encodeName(m_dir.path());
        return m_where.constData();
    }
    QString nameFiller(int i) const { return file(QStringLiteral("nome%1").arg(i)); }
    QTemporaryDir m_dir;
    QByteArray m_where;
    bool m_mounted = false;
    int m_names = 0, m_namesFilled = 0;
};

// A temporary folder that turns read-only as a disk mounted read-only does:
// bound onto itself (mount --bind D D), then the binding remounted read-only
// (mount -o remount,bind,ro D) and writable again; unmounted when it goes.
class ReadOnlyFolder {
public:
    // Binds the folder onto itself; false when not permitted (not root, or
    // no mounts allowed here).
    bool bind()
    {
        if (geteuid() != 0)
            return false;
        m_bound = ::mount(where(), where(), nullptr, MS_BIND, nullptr) == 0;
        return m_bound;
    }
    bool makeReadOnly() { return remount(MS_RDONLY); }
    bool makeWritable() { return remount(0); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    ~ReadOnlyFolder()
    {
        if (m_bound && ::umount2(where(), 0) != 0)
            ::umount2(where(), MNT_DETACH);
    }

private:
    bool remount(unsigned long readOnly)
    {
        return m_bound && ::mount(nullptr, where(), nullptr, MS_REMOUNT | MS_BIND | readOnly, nullptr) == 0;
    }
    const char *where()
    {
        m_where = QFile::encodeName(m_dir.path());
        return m_where.constData();
    }
    QTemporaryDir m_dir;
    QByteArray m_where;
    bool m_bound = false;
};

// The program folder on a disk of the test's own while the test lasts: a
// small file system of 256 KiB (SmallFilesystem) or a folder that turns
// read-only for real (ReadOnlyFolder). The test's own folder comes back when
// it goes.
template <class Disco> class CartellaSuDisco {
public:
    explicit CartellaSuDisco(const QString &tornaA) : m_tornaA(tornaA) {}
    ~CartellaSuDisco() { platform::setProgramFolder(m_tornaA); }
    // Mounts the disk and makes it the program folder; false where mounting
    // is not permitted.
    bool monta()
    {
        bool montato = false;
        if constexpr (std::is_same_v<Disco, SmallFilesystem>)
            montato = disco.mount("256k");
        else
            montato = disco.bind();
        if (montato)
            platform::setProgramFolder(disco.path());
        return montato;
    }
    Disco disco;

private:
    QString m_tornaA;
};

} // namespace testenv
