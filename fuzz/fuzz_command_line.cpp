// Any bytes as the options of a batch command: split at line ends into
// arguments. Whatever --export they name, the output goes to one file in a
// private folder, so the fuzzer never writes anywhere else.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

#include "app/CommandLine.h"
#include "platform/MessageBox.h"

namespace {
QTemporaryDir* g_pOutDir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    g_pOutDir = new QTemporaryDir;
    // Nothing may wait for a person.
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Cancel; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    static const char* const kFormats[] = {"json", "kvr", "png", "svg", "mid", "txt"};
    const QStringList tokens = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size))
                                   .split(QLatin1Char('\n'));
    QStringList args{QStringLiteral("modora")};
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString& t = tokens[i];
        if (t.startsWith(QLatin1String("--export")) || t.startsWith(QLatin1String("-export")))
            continue;
        args << t;
    }
    const QString format = size > 0 ? QString::fromLatin1(kFormats[data[0] % 6]) : QStringLiteral("json");
    if (!tokens.isEmpty() && tokens[0] == QLatin1String("info"))
        args << QStringLiteral("--scale-info");
    else
        args << QStringLiteral("--export") << g_pOutDir->filePath(QStringLiteral("out.") + format);

    QCommandLineParser parser;
    CommandLineOptions options;
    AddCommandLineOptions(parser, options);
    if (!parser.parse(args))
        return 0;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))
        return 0;
    if (IsBatchCommand(parser, options))
        RunBatchCommand(parser, options);
    return 0;
}
