#pragma once
// What the modules the program opens on first use (listening, the practice
// log's store and plots) have in common: the first of their fixed places
// that holds the module is opened and its entries are found, once, and
// kept; or the reason there are none is kept and given to every caller.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>

namespace late_module {
// Finds one entry of the module by name; false if it does not export it.
template <typename Fn>
bool Resolve(QLibrary& module, const char* pName, Fn& fn)
{
    fn = reinterpret_cast<Fn>(module.resolve(pName));
    return fn != nullptr;
}

// Opens the first of modulePaths that exists and lets resolve(QLibrary&,
// Entries&) find the entries. On failure *pWhy is strCannot with the path
// and the loader's reason for %1 and %2, or, with no module there,
// strMissing with the first place looked at (else strModuleName) for %1.
template <typename Entries, typename ResolveAll>
bool Open(const QStringList& modulePaths, const char* pModuleName, Entries& entries, QString* pWhy,
          ResolveAll resolve, const QString& strCannot, const QString& strMissing)
{
    auto fail = [pWhy](const QString& why) {
        if (pWhy)
            *pWhy = why;
        return false;
    };
    for (const QString& strPath : modulePaths) {
        if (!QFileInfo(strPath).isFile())
            continue;
        // Never unloaded: what it made may live until the program ends.
        QLibrary module(strPath);
        Entries found;
        if (!resolve(module, found))
            return fail(strCannot.arg(strPath, module.errorString()));
        entries = found;
        return true;
    }
    return fail(strMissing.arg(modulePaths.isEmpty() ? QString::fromLatin1(pModuleName) : modulePaths.first()));
}

// The module of one kind, opened on the first call and kept.
template <typename Entries>
class CKept {
public:
    // open(paths, entries, pWhy) as Open above; paths(dir) the places the
    // module is looked for next to the program.
    template <typename OpenFn, typename PathsFn>
    const Entries* Get(OpenFn open, PathsFn paths, QString* pWhy)
    {
        std::lock_guard lock(m_mutex);
        if (!m_bTried) {
            m_bTried = true;
            Entries entries;
            if (open(paths(QCoreApplication::applicationDirPath()), entries, &m_strWhy))
                m_entries = entries;
        }
        if (!m_entries && pWhy)
            *pWhy = m_strWhy;
        return m_entries ? &*m_entries : nullptr;
    }

    // Entries linked into the program itself (the tests), used from now on.
    void UseLinked(const Entries& entries)
    {
        std::lock_guard lock(m_mutex);
        m_bTried = true;
        m_entries = entries;
    }

private:
    std::mutex m_mutex;
    std::optional<Entries> m_entries;
    bool m_bTried = false;
    QString m_strWhy;
};
}  // namespace late_module
