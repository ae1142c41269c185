#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/SafeFile.h"

namespace {
const char* const kGroup = "Recent File List";
// A name whose bytes are not all UTF-8 is stored as a file URL of its
// bytes, percent-encoded: the profile holds text, and such a name as text
// would lose those bytes. Every other name is stored as it stands, so older
// profiles read as before; they hold absolute paths, which never start so.
const char* const kBytesPrefix = "file://";

QString Normalised(const QString& path)
{
    return AbsoluteLocalPath(path);
}

QString StoredForm(const QString& path)
{
    const QByteArray bytes = LocalPathBytes(path);
    if (QString::fromUtf8(bytes) == path)
        return path;
    return QLatin1String(kBytesPrefix) + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

QString PathFromStoredForm(const QString& stored)
{
    if (!stored.startsWith(QLatin1String(kBytesPrefix)))
        return stored;
    return LocalPathFromBytes(QByteArray::fromPercentEncoding(stored.mid(int(qstrlen(kBytesPrefix))).toLatin1()));
}
}  // namespace

void CRecentFileList::ReadList(QSettings& settings)
{
    m_aPaths.clear();
    settings.beginGroup(QString::fromLatin1(kGroup));
    for (int i = 1; i <= kSize; ++i) {
        const QString path = PathFromStoredForm(settings.value(QStringLiteral("File%1").arg(i)).toString());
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
            settings.setValue(key, StoredForm(m_aPaths[i - 1]));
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
    // Removed before the insertion, so adding a listed path again only moves it and pushes no
    // other out.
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

QString AbbreviatedPath(const QString& path, int nMax)
{
    if (path.size() <= nMax)
        return path;
    const QChar sep = QDir::separator();
    const qsizetype nLast = path.lastIndexOf(sep);
    const QString file = path.mid(nLast + 1);
    if (file.size() > nMax)
        return file.left(nMax);
    // The folders before the name, cut only where a folder ends: the most
    // leading folders that fit, then "..." for the rest.
    const QString folders = nLast > 0 ? path.left(nLast) : QString();
    const QString tail = sep + QStringLiteral("...") + sep + file;
    // Tries the longest run of folders first. With nMax 30, "/home/user/music/blues/lesson-5.kvr"
    // has a tail of 17: a cut at 16 makes 33, a cut at 10 makes 27 and gives
    // "/home/user/.../lesson-5.kvr". Index 0 ends the loop, as searching from -1 would start at
    // the end again.
    for (qsizetype i = folders.lastIndexOf(sep); i >= 0; i = i > 0 ? folders.lastIndexOf(sep, i - 1) : -1)
        if (i + tail.size() <= nMax)
            return folders.left(i) + tail;
    return file;
}

QString CRecentFileList::MenuText(int n) const
{
    // Shortened before "&" is doubled, so the doubling cannot be cut in half.
    QString name = AbbreviatedPath(QDir::toNativeSeparators(m_aPaths.value(n)), kMenuTextLength);
    // A "&" in a name is a character of it, not the item's shortcut.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The name goes in last, so a "%1" within it stays as it is.
    return QStringLiteral("&%1 %2").arg(n + 1).arg(name);
}
