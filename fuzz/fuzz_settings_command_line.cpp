// Any 100 bytes as the settings file of a batch command, through the whole
// command line: the file is read, the form's first update places it, and the
// export is written into a private folder. Byte 100 picks the format and
// byte 101 a few options that meet the stored values (the play range among
// them). The command must end with 0, 1 or 2, and a file is written exactly
// when it ends with 0.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "app/CommandLine.h"
#include "platform/MessageBox.h"

namespace {
QTemporaryDir* g_pDir = nullptr;

const char* const kFormats[] = {"json", "kvr", "mid", "png", "svg", "pdf"};

QStringList Options(std::uint8_t choice)
{
    const QString n = QString::number(choice % 16 + 1);
    const QString m = QString::number(choice / 16 + 1);
    switch (choice % 6) {
    case 1: return {"--from", n};
    case 2: return {"--to", m};
    case 3: return {"--from", n, "--to", m};
    case 4: return {"--pattern", "Horizontal 1", "--from", n};
    case 5: return {"--scale-info", "--frets", QString::number(choice % 13 + 12)};
    default: return {};
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    g_pDir = new QTemporaryDir;
    // Nothing may wait for a person.
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Cancel; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 100 || size > 102)
        return 0;
    const QString settings = g_pDir->filePath(QStringLiteral("settings.kvr"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), 100) != 100)
        std::abort();
    file.close();
    const QString out =
        g_pDir->filePath(QStringLiteral("out.") + QLatin1String(kFormats[size > 100 ? data[100] % 6 : 0]));
    QFile::remove(out);

    QStringList args{QStringLiteral("modora"), settings, QStringLiteral("--export"), out};
    if (size > 101)
        args += Options(data[101]);
    QCommandLineParser parser;
    CommandLineOptions options;
    AddCommandLineOptions(parser, options);
    if (!parser.parse(args))
        std::abort();
    const int status = RunBatchCommand(parser, options);
    if (status < 0 || status > 2 || QFile::exists(out) != (status == 0))
        std::abort();
    return 0;
}
