#pragma once
// The program speaks the desktop's language: its own texts from the
// translations built in (:/i18n/modora_<language>.qm) and Qt's own (the
// standard buttons and dialogs) when the system has them. English needs
// none: the texts in the code are English.
#include <QLocale>

class QCoreApplication;

// Loads the translations for locale (by default the one LANG, LC_ALL,
// LC_MESSAGES and LANGUAGE give) into app; true when the program's own were
// found. Called again, it replaces those it loaded before.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());
