#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QTranslator& OwnTranslator()
{
    static QTranslator s_own;
    return s_own;
}

QTranslator& QtTranslator()
{
    static QTranslator s_qt;
    return s_qt;
}
}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    app.removeTranslator(&OwnTranslator());
    app.removeTranslator(&QtTranslator());
    // Qt's own translations are a separate package; without it, Qt's few
    // texts stay English.
    if (QtTranslator().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&QtTranslator());
    // An English desktop finds none and keeps the texts as written.
    const bool bOwn = OwnTranslator().load(locale, QStringLiteral("modora"), QStringLiteral("_"),
                                           QStringLiteral(":/i18n"));
    if (bOwn)
        app.installTranslator(&OwnTranslator());
    return bOwn;
}
