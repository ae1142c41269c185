#pragma once
// The recent-file list: at most four paths, newest first, no duplicates,
// kept in the profile's group "Recent File List" as File1 to File4.
#include <QString>
#include <QStringList>

class QSettings;

// How a path is shown in at most nMax characters: the path itself when it
// fits. Otherwise the file's name stays whole behind as many leading
// folders as fit, "..." standing for the folders left out
// ("/home/.../lesson-5.kvr"); a name that does not fit even so stands
// alone, and a name longer than nMax is cut at its end.
QString AbbreviatedPath(const QString& path, int nMax);

class CRecentFileList {
public:
    static constexpr int kSize = 4;
    // Entries longer than this are not paths anyone typed or chose; they are
    // dropped when read.
    static constexpr int kMaxPathLength = 4096;

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Puts a path at the head, removing an older copy and the oldest entry.
    void Add(const QString& path);
    void Remove(int nIndex);
    // True if the path was in the list.
    bool Remove(const QString& path);

    int Size() const { return int(m_aPaths.size()); }
    bool IsEmpty() const { return m_aPaths.isEmpty(); }
    QString operator[](int n) const { return n >= 0 && n < Size() ? m_aPaths[n] : QString(); }
    const QStringList& Paths() const { return m_aPaths; }

    // The menu text of entry n: "&1 name", the name shortened to
    // kMenuTextLength characters (see AbbreviatedPath).
    static constexpr int kMenuTextLength = 30;
    QString MenuText(int n) const;

private:
    QStringList m_aPaths;
};
