#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <cstring>

bool IsBatchCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--export", 8) == 0 || std::strcmp(argv[i], "--scale-info") == 0 ||
            std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    return false;
}

void AddCommandLineOptions(QCommandLineParser& parser, CommandLineOptions& options)
{
    parser.setApplicationDescription(QStringLiteral("Modora: scales and fingering patterns on the guitar neck."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({options.soundFont, options.audioDriver, options.audioFile});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A settings file (.kvr) to open."),
                                 QStringLiteral("[FILE.kvr]"));
}

bool IsBatchCommand(const QCommandLineParser&, const CommandLineOptions&)
{
    return false;
}

int RunBatchCommand(const QCommandLineParser&, const CommandLineOptions&)
{
    return 2;
}
