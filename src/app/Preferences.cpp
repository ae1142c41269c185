/*
 * Copies four switches between a Preferences object and one group of the settings. Read and Write
 * share the group and the keys, so a switch added to one needs its line in the other. Each value
 * is checked by itself, so a damaged one does not disturb the rest.
 */
#include "app/Preferences.h"

#include <QSettings>

namespace {
// Only a stored "true" or "false" (or 1 and 0) counts; anything else is not
// something this program wrote, and the default stands.
bool ReadSwitch(const QSettings& settings, const char* key, bool bDefault)
{
    const QVariant value = settings.value(QLatin1String(key));
    // Going through text accepts a stored boolean and a string alike: " TRUE " gives true, while
    // "yes" or a missing key gives bDefault.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return bDefault;
}
}  // namespace

void Preferences::Read(QSettings& settings)
{
    // A missing key gives the built-in default, not the value this object held before.
    const Preferences defaults;
    settings.beginGroup(QLatin1String(kGroup));
    bGroupSheetInCurrentKey = ReadSwitch(settings, kGroupSheetInCurrentKey, defaults.bGroupSheetInCurrentKey);
    bPrintHeadings = ReadSwitch(settings, kPrintHeadings, defaults.bPrintHeadings);
    bLeftHanded = ReadSwitch(settings, kLeftHanded, defaults.bLeftHanded);
    bIntervalLabels = ReadSwitch(settings, kIntervalLabels, defaults.bIntervalLabels);
    settings.endGroup();
}

void Preferences::Write(QSettings& settings) const
{
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kGroupSheetInCurrentKey), bGroupSheetInCurrentKey);
    settings.setValue(QLatin1String(kPrintHeadings), bPrintHeadings);
    settings.setValue(QLatin1String(kLeftHanded), bLeftHanded);
    settings.setValue(QLatin1String(kIntervalLabels), bIntervalLabels);
    settings.endGroup();
}
