// German note names: unset in the profile, on exactly when the program
// speaks German; once chosen, kept either way.
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/Preferences.h"

namespace {
struct LocaleGuard {
    // A default-made QLocale is a copy of the default at that moment, which the destructor puts
    // back.
    QLocale before;
    ~LocaleGuard() { QLocale::setDefault(before); }
};

// Sets the default locale before reading, because a profile without the value follows it. Every
// call opens the file anew, so it sees only what was stored.
bool ReadIn(const QString& path, QLocale::Language language)
{
    QLocale::setDefault(QLocale(language));
    QSettings settings(path, QSettings::IniFormat);
    Preferences prefs;
    prefs.Read(settings);
    return prefs.bGermanNoteNames;
}
}  // namespace

TEST(GermanNoteNamesPreference, OnInGermanUntilChosen)
{
    LocaleGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("profile.ini"));
    // There is no file at this path yet, so the three reads find nothing chosen.
    EXPECT_TRUE(ReadIn(path, QLocale::German));
    EXPECT_FALSE(ReadIn(path, QLocale::English));
    EXPECT_FALSE(ReadIn(path, QLocale::French));
    EXPECT_FALSE(Preferences{}.bGermanNoteNames);  // the command line's defaults
    {
        // The block ends before the next read because QSettings writes its changes out when
        // destroyed.
        QSettings settings(path, QSettings::IniFormat);
        Preferences prefs;
        prefs.bGermanNoteNames = false;
        prefs.Write(settings);
    }
    // The stored false must win over the German locale, as the stored true below wins over
    // English.
    EXPECT_FALSE(ReadIn(path, QLocale::German));
    {
        QSettings settings(path, QSettings::IniFormat);
        Preferences prefs;
        prefs.bGermanNoteNames = true;
        prefs.Write(settings);
    }
    EXPECT_TRUE(ReadIn(path, QLocale::English));
}
