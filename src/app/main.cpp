// Modora: scales and fingering patterns on the guitar neck.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Kivra01App.h"
#include "platform/SafeFile.h"
#include "playback/FluidSynthOut.h"
#include "ui/Kivra01View.h"

namespace {
// For the start-up benchmark: the program ends once the form has been painted.
class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(pObj, pEvent);
    }
};

void QuitAfterFirstPaint(QWidget* pView)
{
    pView->installEventFilter(new FirstPaintWatcher(pView));
}
}  // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(modora);
    // Export and Scale Info work without a display.
    if (IsBatchCommandLine(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    CKivra01App::SetApplicationIdentity();

    QCommandLineParser parser;
    CommandLineOptions options;
    AddCommandLineOptions(parser, options);
    // --help and --version end here, and so does an option we do not know.
    if (const int status = ProcessCommandLine(parser, LocalArguments(argc, argv)); status >= 0)
        return status;

    if (IsBatchCommand(parser, options))
        return RunBatchCommand(parser, options);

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
            std::fprintf(stderr, "modora: the running Modora did not take %s: %s\n", qPrintable(file),
                         qPrintable(why));
            return 1;
        case HandOverResult::NoProgram: break;
        }
    }

    MidiOutOptions sound;
    sound.soundFont = parser.value(options.soundFont);
    sound.audioDriver = parser.value(options.audioDriver);
    sound.audioFile = parser.value(options.audioFile);
    if (!sound.audioFile.isEmpty() && sound.audioDriver.isEmpty())
        sound.audioDriver = QStringLiteral("file");
    InstallFluidSynthAsDefault(sound);

    AppOptions appOptions;
    appOptions.adjustPreferences = [&parser, &options](Preferences& prefs) {
        ReadPracticeOptions(parser, options, prefs);
    };
    appOptions.fileToOpen = file;
    appOptions.socketPath = socketPath;
    appOptions.listenForFiles = !socketPath.isEmpty();
    CKivra01App modora(appOptions);
    if (!modora.InitInstance())
        return 1;
    if (qEnvironmentVariableIsSet("MODORA_QUIT_AFTER_FIRST_PAINT"))
        QuitAfterFirstPaint(modora.GetView());
    return QApplication::exec();
}
