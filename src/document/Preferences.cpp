/*
 * Loads the preferences from one group of a QSettings profile and stores them there again. Read
 * passes switches and numbers through ReadSwitch and ReadNumber, which turn the stored value into
 * text and fall back to a default when it does not fit. Those defaults come mostly from a freshly
 * built Preferences, not from what the object held before. Write uses the same keys, but leaves
 * out sound settings that are empty or at their default.
 */
#include "document/Preferences.h"

#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <iterator>

#include "theory/Tempo.h"

namespace {
// Only a stored "true" or "false" (or 1 and 0) counts; anything else is not
// something this program wrote, and the default stands.
bool ReadSwitch(const QSettings& settings, const char* key, bool bDefault)
{
    // Going through text treats a real bool and the word in an INI file alike. A missing key gives
    // an empty text, which matches neither word and so ends at the default.
    const QVariant value = settings.value(QLatin1String(key));
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return bDefault;
}

// A stored whole number within its range; anything else keeps the default.
int ReadNumber(const QSettings& settings, const char* key, int nMin, int nMax, int nDefault)
{
    // An empty text or one such as "12x" leaves bOk false. A number out of range is not clamped: a
    // trainer step of 150, with a range of 1 to 100, becomes the default 5 and not 100.
    bool bOk = false;
    const int n = settings.value(QLatin1String(key)).toString().trimmed().toInt(&bOk);
    return bOk && n >= nMin && n <= nMax ? n : nDefault;
}
}  // namespace

void Preferences::Read(QSettings& settings)
{
    const Preferences defaults;
    settings.beginGroup(QLatin1String(kGroup));
    bGroupSheetInCurrentKey = ReadSwitch(settings, kGroupSheetInCurrentKey, defaults.bGroupSheetInCurrentKey);
    bPrintHeadings = ReadSwitch(settings, kPrintHeadings, defaults.bPrintHeadings);
    bLeftHanded = ReadSwitch(settings, kLeftHanded, defaults.bLeftHanded);
    bIntervalLabels = ReadSwitch(settings, kIntervalLabels, defaults.bIntervalLabels);
    bLowestPosition = ReadSwitch(settings, kLowestPosition, defaults.bLowestPosition);
    // Here the default depends on the default QLocale, so the program's language must be set
    // before Read. Write stores the result, and from then on the stored value decides, not the
    // language.
    bGermanNoteNames = ReadSwitch(settings, kGermanNoteNames, QLocale().language() == QLocale::German);
    const PlayPractice& d = defaults.practice;
    // The first and last choices serve as the range, which needs the list to be in ascending
    // order.
    practice.nCountIn = ReadNumber(settings, kCountIn, kCountInChoices[0], kCountInChoices[kNumCountInChoices - 1],
                                   d.nCountIn);
    // A number within the range may still be none of the offered choices; it then becomes the
    // first choice.
    if (std::find(std::begin(kCountInChoices), std::end(kCountInChoices), practice.nCountIn) ==
        std::end(kCountInChoices))
        practice.nCountIn = kCountInChoices[0];
    practice.bClick = ReadSwitch(settings, kClickEveryStep, d.bClick);
    SpeedTrainer& t = practice.trainer;
    t.bOn = ReadSwitch(settings, kSpeedTrainer, d.trainer.bOn);
    t.nStepBpm = ReadNumber(settings, kTrainerStep, SpeedTrainer::kMinStepBpm, SpeedTrainer::kMaxStepBpm,
                            d.trainer.nStepBpm);
    t.nPassesPerStep = ReadNumber(settings, kTrainerPasses, SpeedTrainer::kMinPasses, SpeedTrainer::kMaxPasses,
                                  d.trainer.nPassesPerStep);
    t.nMaxBpm = ReadNumber(settings, kTrainerMax, kMinTempo, kMaxTempo, d.trainer.nMaxBpm);
    // The drone values run from 0 to 2 without a gap, so a range check is enough.
    practice.nDrone = ReadNumber(settings, kDrone, kDroneOff, kDroneKeyAndFifth, d.nDrone);
    bScaleInfoModeLines = ReadSwitch(settings, kScaleInfoModeLines, defaults.bScaleInfoModeLines);
    // Parsing goes into a local, so a text that fails halfway cannot leave a partly filled tuning
    // in the member.
    Tuning stored;
    std::string why;
    const QString tuningText = settings.value(QLatin1String(kTuning)).toString();
    // The capo must be read before the tuning is judged, because the range test takes both. If the
    // tuning is refused, the capo is kept and goes with the default tuning.
    nCapo = ReadNumber(settings, kCapo, kMinCapo, kMaxCapo, defaults.nCapo);
    // A stored tuning whose notes leave the MIDI notes on some neck is not used.
    tuning = !tuningText.isEmpty() && ParseTuning(tuningText.toStdString(), stored, why) &&
                     TuningRangeError(stored, kLongestNeckFrets, nCapo).empty()
                 ? stored
                 : defaults.tuning;
    bKeepPracticeLog = ReadSwitch(settings, kKeepPracticeLog, defaults.bKeepPracticeLog);
    // A missing key gives an empty string, the same state that Write stores by removing the key.
    strAudioDriver = settings.value(QLatin1String(kAudioDriver)).toString().trimmed();
    strAudioDevice = settings.value(QLatin1String(kAudioDevice)).toString().trimmed();
    strSoundFont = settings.value(QLatin1String(kSoundFont)).toString();
    // Volume follows the same rule as the other numbers: a stored 250 gives 100, not the maximum
    // of 200.
    nVolume = ReadNumber(settings, kVolume, 0, kMaxVolume, defaults.nVolume);
    bMuteWhileChecking = ReadSwitch(settings, kMuteWhileChecking, defaults.bMuteWhileChecking);
    captureDevice = settings.value(QLatin1String(kCaptureDevice)).toString();
    midiInputPort = settings.value(QLatin1String(kMidiInputPort)).toString();
    bRaiseAfterCleanPass = ReadSwitch(settings, kRaiseAfterCleanPass, defaults.bRaiseAfterCleanPass);
    bLowerAfterMistakes = ReadSwitch(settings, kLowerAfterMistakes, defaults.bLowerAfterMistakes);
    nReferenceA4 = ReadNumber(settings, kReferenceA4, kMinReferenceA4, kMaxReferenceA4, defaults.nReferenceA4);
    bChordLenient = ReadSwitch(settings, kChordLenient, defaults.bChordLenient);
    // Without this, whatever the caller reads next from the same settings object would be looked
    // up inside the group.
    settings.endGroup();
}

// QSettings may keep the values in memory and write them out later; nothing here forces a sync or
// reports a failure.
void Preferences::Write(QSettings& settings) const
{
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kGroupSheetInCurrentKey), bGroupSheetInCurrentKey);
    settings.setValue(QLatin1String(kPrintHeadings), bPrintHeadings);
    settings.setValue(QLatin1String(kLeftHanded), bLeftHanded);
    settings.setValue(QLatin1String(kIntervalLabels), bIntervalLabels);
    settings.setValue(QLatin1String(kLowestPosition), bLowestPosition);
    settings.setValue(QLatin1String(kGermanNoteNames), bGermanNoteNames);
    settings.setValue(QLatin1String(kCountIn), practice.nCountIn);
    settings.setValue(QLatin1String(kClickEveryStep), practice.bClick);
    settings.setValue(QLatin1String(kSpeedTrainer), practice.trainer.bOn);
    settings.setValue(QLatin1String(kTrainerStep), practice.trainer.nStepBpm);
    settings.setValue(QLatin1String(kTrainerPasses), practice.trainer.nPassesPerStep);
    settings.setValue(QLatin1String(kTrainerMax), practice.trainer.nMaxBpm);
    settings.setValue(QLatin1String(kDrone), practice.nDrone);
    settings.setValue(QLatin1String(kScaleInfoModeLines), bScaleInfoModeLines);
    // The tuning is stored as text that Read parses again, so Text and ParseTuning must agree on
    // the form.
    settings.setValue(QLatin1String(kTuning), QString::fromStdString(tuning.Text()));
    settings.setValue(QLatin1String(kCapo), nCapo);
    settings.setValue(QLatin1String(kKeepPracticeLog), bKeepPracticeLog);
    // The sound's keys only once chosen: a profile without them keeps the
    // desktop's choice.
    const Preferences defaults;
    const std::pair<const char*, QString> texts[] = {
        {kAudioDriver, strAudioDriver}, {kAudioDevice, strAudioDevice}, {kSoundFont, strSoundFont}};
    for (const auto& [key, value] : texts) {
        // An emptied text removes its key, so an earlier choice does not linger in the profile.
        if (value.isEmpty())
            settings.remove(QLatin1String(key));
        else
            settings.setValue(QLatin1String(key), value);
    }
    // A volume of 100 is stored as a missing key, so a chosen 100 and an untouched one cannot be
    // told apart later.
    if (nVolume == defaults.nVolume)
        settings.remove(QLatin1String(kVolume));
    else
        settings.setValue(QLatin1String(kVolume), nVolume);
    settings.setValue(QLatin1String(kMuteWhileChecking), bMuteWhileChecking);
    // Unlike the sound texts, an empty device or port is stored as an empty value; Read gets the
    // same empty string either way.
    settings.setValue(QLatin1String(kCaptureDevice), captureDevice);
    settings.setValue(QLatin1String(kMidiInputPort), midiInputPort);
    settings.setValue(QLatin1String(kRaiseAfterCleanPass), bRaiseAfterCleanPass);
    settings.setValue(QLatin1String(kLowerAfterMistakes), bLowerAfterMistakes);
    settings.setValue(QLatin1String(kReferenceA4), nReferenceA4);
    settings.setValue(QLatin1String(kChordLenient), bChordLenient);
    settings.endGroup();
}
