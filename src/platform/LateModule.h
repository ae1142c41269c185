#pragma once
// What the modules the program opens after start-up (the synthesiser,
// listening, the practice log's store and plots) have in common: each is a
// Qt plugin implementing one interface (Q_DECLARE_INTERFACE in the module's
// own header), looked for in the same fixed places next to the program's
// executable (ModulePaths). The first place that holds the module is
// opened, once, and its interface kept; or the reason there is none is kept
// and given to every caller.
#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <mutex>

namespace late_module {
// The places a module named strModuleName is looked for, most likely first:
// the installed program's module folder, then beside the program.
QStringList ModulePaths(const QString& strProgramDir, const QString& strModuleName);

// Why a module at strPath that loads does not serve the interface iid.
QString NotThatModule(const char* pIid);

// Opens the first of modulePaths that exists and returns its interface I;
// null on failure with *pWhy strCannot with the path and the loader's
// reason for %1 and %2, or, with no module there, strMissing with the
// first place looked at (else pModuleName) for %1.
template <typename I>
I* Open(const QStringList& modulePaths, const char* pModuleName, QString* pWhy, const QString& strCannot,
        const QString& strMissing)
{
    auto fail = [pWhy](const QString& why) -> I* {
        if (pWhy)
            *pWhy = why;
        return nullptr;
    };
    for (const QString& strPath : modulePaths) {
        if (!QFileInfo(strPath).isFile())
            continue;
        // Never unloaded: what it made may live until the program ends.
        QPluginLoader loader(strPath);
        QObject* pInstance = loader.instance();
        if (!pInstance)
            return fail(strCannot.arg(strPath, loader.errorString()));
        if (I* pModule = qobject_cast<I*>(pInstance))
            return pModule;
        return fail(strCannot.arg(strPath, NotThatModule(qobject_interface_iid<I*>())));
    }
    return fail(strMissing.arg(modulePaths.isEmpty() ? QString::fromLatin1(pModuleName) : modulePaths.first()));
}

// The module of one kind, opened on the first call and kept.
template <typename I>
class CKept {
public:
    // open(paths, pWhy) as Open above; paths(dir) the places the module is
    // looked for next to the program.
    template <typename OpenFn, typename PathsFn>
    I* Get(OpenFn open, PathsFn paths, QString* pWhy)
    {
        std::lock_guard lock(m_mutex);
        if (!m_bTried) {
            m_bTried = true;
            m_pModule = open(paths(QCoreApplication::applicationDirPath()), &m_strWhy);
        }
        if (!m_pModule && pWhy)
            *pWhy = m_strWhy;
        return m_pModule;
    }

    // A module linked into the program itself (the tests, the benchmarks),
    // used from now on; it must outlive its use.
    void UseLinked(I* pModule)
    {
        std::lock_guard lock(m_mutex);
        m_bTried = true;
        m_pModule = pModule;
    }

private:
    std::mutex m_mutex;
    I* m_pModule = nullptr;
    bool m_bTried = false;
    QString m_strWhy;
};
}  // namespace late_module
