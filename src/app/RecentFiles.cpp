#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const char* const kGroup = "Recent File List";

QString Normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}  // namespace

void CRecentFileList::ReadList(QSettings& settings)
{
    m_aPaths.clear();
    settings.beginGroup(QString::fromLatin1(kGroup));
    for (int i = 1; i <= kSize; ++i) {
        const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (path.isEmpty() || path.size() > kMaxPathLength)
            continue;
        const QString clean = Normalised(path);
        if (!m_aPaths.contains(clean))
            m_aPaths.append(clean);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(kGroup));
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= Size())
            settings.setValue(key, m_aPaths[i - 1]);
        else
            settings.remove(key);
    }
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty() || path.size() > kMaxPathLength)
        return;
    const QString clean = Normalised(path);
    m_aPaths.removeAll(clean);
    m_aPaths.prepend(clean);
    while (m_aPaths.size() > kSize)
        m_aPaths.removeLast();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < Size())
        m_aPaths.removeAt(nIndex);
}

bool CRecentFileList::Remove(const QString& path)
{
    return m_aPaths.removeAll(Normalised(path)) > 0;
}

QString CRecentFileList::MenuText(int n) const
{
    QString name = QDir::toNativeSeparators(m_aPaths.value(n));
    if (name.size() > 30) {
        // Keep the file's own name and as much of its folder as fits.
        const QString file = QFileInfo(name).fileName();
        name = file.size() + 4 >= 30 ? file.left(30) : QStringLiteral("...") + name.right(27);
    }
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(n + 1).arg(name);
}
