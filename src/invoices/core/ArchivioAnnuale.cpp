#include "invoices/core/ArchivioAnnuale.h"

#include "platform/core/ProgramFolder.h"

#include <QFileInfo>

namespace invoices {

QString percorsoArchivio(const QString &folder, const QString &year)
{
    return platform::joinPath(folder, year.trimmed() + QStringLiteral(".iva"));
}

ArchivioAnnuale::ArchivioAnnuale(const QString &path) : m_file(path, kRecordFatturaLength) {}

bool ArchivioAnnuale::apri()
{
    if (m_file.path().trimmed().isEmpty())
        return false;
    return m_file.open(true);
}

bool ArchivioAnnuale::apriLettura()
{
    if (m_file.path().trimmed().isEmpty())
        return false;
    return m_file.openReadOnly();
}

void ArchivioAnnuale::chiudi() { m_file.close(); }

qint64 ArchivioAnnuale::lunghezza() const { return m_file.size(); }

qint64 ArchivioAnnuale::conteggio() const { return m_file.count(); }

qint64 ArchivioAnnuale::codaIncompleta() const { return m_file.partialTail(); }

bool ArchivioAnnuale::integro() const { return m_file.isWhole(); }

bool ArchivioAnnuale::leggi(qint64 n, ValoriFattura *out)
{
    QByteArray rec = m_file.read(n);
    if (rec.size() != kRecordFatturaLength)
        return false;
    *out = leggiRecord(rec);
    return true;
}

bool ArchivioAnnuale::scrivi(qint64 n, const ValoriFattura &values)
{
    return m_file.write(n, componiRecord(values));
}


QString ArchivioAnnuale::separaCoda()
{
    QString keep = m_file.path() + QStringLiteral(".incompleto");
    for (int i = 2; QFileInfo::exists(keep); ++i)
        keep = m_file.path() + QStringLiteral(".incompleto-%1").arg(i);
    return m_file.setAsidePartialTail(keep) ? keep : QString();
}

} // namespace invoices
