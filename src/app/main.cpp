// Modora: scales and fingering patterns on the guitar neck.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/Icons.h"
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "app/StartReport.h"
#include "app/Translations.h"
#include "document/Preferences.h"
#include "platform/SafeFile.h"
#include "playback/SynthModule.h"
#include "theory/Chords.h"
#include "theory/Tuning.h"
#include "ui/Kivra01View.h"

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(modora);
    // Export and Scale Info work without a display.
    if (IsBatchCommandLine(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    CKivra01App::SetApplicationIdentity();
    // The desktop's language, from --help on.
    InstallTranslations(app);

    QCommandLineParser parser;
    CommandLineOptions options;
    AddCommandLineOptions(parser, options);
    // --help and --version end here, and so does an option we do not know.
    if (const int status = ProcessCommandLine(parser, LocalArguments(argc, argv)); status >= 0)
        return status;

    if (IsBatchCommand(parser, options))
        return RunBatchCommand(parser, options);
    // --group-key and --heading set the program's preferences from this start on.
    QString bad;
    if (Preferences check; !ReadPreferenceOptions(parser, options, check, &bad)) {
        std::fprintf(stderr, "modora: %s\n", qPrintable(bad));
        return 2;
    } else if (const std::string why = TuningRangeError(check.tuning, kLongestNeckFrets, check.nCapo); !why.empty()) {
        // The tuning is kept for every file opened later, whatever its frets.
        std::fprintf(stderr, "modora: --tuning: %s\n", why.c_str());
        return 2;
    }

    const QStringList files = parser.positionalArguments();
    const QString file = files.isEmpty() ? QString() : AbsoluteLocalPath(files.first());
    QString why;
    const QString socketPath = DefaultHandOverSocket(&why);
    if (socketPath.isEmpty())
        std::fprintf(stderr, "modora: no private folder for the running program's socket (%s); "
                             "this start runs on its own.\n", qPrintable(why));
    // A second start with a file hands it to the running program.
    if (!file.isEmpty()) {
        switch (SendToRunningInstance(socketPath, file, &why)) {
        case HandOverResult::Handed: return 0;
        case HandOverResult::NotReached:
            std::fprintf(stderr, "modora: the running Modora did not take %s: %s\n", LocalPathBytes(file).constData(),
                         LocalPathBytes(why).constData());
            return 1;
        case HandOverResult::NoProgram: break;
        }
    }

    // The toolbar's first icons, made some milliseconds from now, find
    // their images read.
    const CToolIconsInBackground toolIcons;

    MidiOutOptions sound;
    sound.soundFont = parser.value(options.soundFont);
    sound.audioDriver = parser.value(options.audioDriver);
    sound.audioFile = parser.value(options.audioFile);
    if (!sound.audioFile.isEmpty() && sound.audioDriver.isEmpty())
        sound.audioDriver = QStringLiteral("file");
    // The synthesiser module, from beside the program's own executable; it
    // is opened once the window has been painted.
    auto pSound = std::make_shared<MidiOutOptions>(sound);
    // What the start-up costs, where whoever started the program asks for it.
    const CStartReport startReport = CStartReport::FromEnvironment();
    const std::shared_ptr<CStartGate> pSynthGate = InstallSynthModuleAsDefault(
        pSound, SynthModulePaths(QCoreApplication::applicationDirPath()), startReport.OnSynthOpened());

    AppOptions appOptions;
    appOptions.adjustPreferences = [&parser, &options](Preferences& prefs) {
        ReadPreferenceOptions(parser, options, prefs, nullptr);
    };
    // The Sound page's choices, where the command line names none; read
    // before the gate lets the synthesiser open.
    appOptions.soundPreferences = [pSound, bDriverGiven = !sound.audioDriver.isEmpty(),
                                   bFontGiven = !sound.soundFont.isEmpty()](const Preferences& prefs) {
        if (!bDriverGiven) {
            pSound->audioDriver = prefs.strAudioDriver;
            pSound->audioDevice = prefs.strAudioDevice;
        }
        if (!bFontGiven)
            pSound->soundFont = prefs.strSoundFont;
        pSound->nVolume = prefs.nVolume;
    };
    appOptions.fileToOpen = file;
    appOptions.socketPath = socketPath;
    appOptions.listenForFiles = !socketPath.isEmpty();
    // The desktop menu's start: in the user's data folder, which then holds
    // the default settings file.
    if (parser.isSet(options.dataFolder))
        appOptions.startDirectory = EnterDataFolder();
    CKivra01App modora(appOptions);
    QObject::connect(&modora, &CKivra01App::firstPainted, &modora, [pSynthGate, &modora] {
        QTimer::singleShot(0, &modora, [pSynthGate] { pSynthGate->Open(); });
    });
    QObject::connect(&modora, &CKivra01App::startCompleted, &modora, [pSynthGate] { pSynthGate->Open(); });
    if (!modora.InitInstance())
        return 1;
    startReport.WatchFirstPaint(modora);
    // --chord and --arpeggio: the chord's tones marked once the window is up.
    int nChordDegree = -1;
    bool bChordSeventh = false;
    if (parser.isSet(options.chord) &&
        !ParseChordDegree(parser.value(options.chord).trimmed().toStdString(), nChordDegree, bChordSeventh))
        std::fprintf(stderr, "modora: invalid value \"%s\" for --chord; accepted: I to VII, 7 for the seventh chord\n",
                     parser.value(options.chord).toLocal8Bit().constData());
    if (nChordDegree >= 0)
        QObject::connect(
            &modora, &CKivra01App::startCompleted, &modora,
            [&modora, nChordDegree, bChordSeventh, bArpeggio = parser.isSet(options.arpeggio)] {
                modora.ShowChord(nChordDegree, bChordSeventh, bArpeggio);
            },
            Qt::QueuedConnection);
    // --play: Play is pressed once the window is up and the files asked
    // for at start are open.
    if (parser.isSet(options.play))
        QObject::connect(&modora, &CKivra01App::startCompleted, modora.GetView(), &CKivra01View::OnPlay,
                         Qt::QueuedConnection);
    // --check-my-playing: Play > Check My Playing, chosen at the same moment.
    if (parser.isSet(options.checkMyPlaying))
        QObject::connect(
            &modora, &CKivra01App::startCompleted, &modora,
            [&modora] { modora.GetMainFrame()->Action("checkMyPlaying")->trigger(); }, Qt::QueuedConnection);
    return QApplication::exec();
}
