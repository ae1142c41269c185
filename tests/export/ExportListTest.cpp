// The formats the program writes, listed alike everywhere: --help, the
// message for a name of no format, and File > Export, which offers every
// one of them.
#include <QApplication>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/Export.h"
#include "export/BatchSupport.h"

using batchtest::RunModora;

namespace {
// Every extension the program writes, listed by hand.
const char* const kWritten = ".png .svg .pdf .mid .json .kvr .musicxml .txt";
}  // namespace

TEST(ExportList, HelpAndTheMessageForAnUnknownFormatListEveryFormat)
{
    const batchtest::RunResult help = RunModora({"--help"});
    ASSERT_EQ(help.nStatus, 0);
    // The help wraps its lines; read as one.
    EXPECT_TRUE(help.out.simplified().contains(QStringLiteral("Write OUT (%1) and end.").arg(kWritten)))
        << help.out.toStdString();
    QTemporaryDir dir;
    const batchtest::RunResult refused = RunModora({"--export", dir.filePath("neck.docx")});
    EXPECT_EQ(refused.nStatus, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("accepted: %1\n").arg(kWritten))) << refused.err.toStdString();
    EXPECT_EQ(ExportExtensions(), kWritten);
}

TEST(ExportList, FileExportOffersEveryFormatTheCommandLineWrites)
{
    const QStringList filters = ExportDialogFilters().split(QStringLiteral(";;"));
    for (const QString& ext : QString::fromLatin1(kWritten).split(' ')) {
        SCOPED_TRACE(ext.toStdString());
        const QString pattern = QStringLiteral("(*%1)").arg(ext);
        EXPECT_EQ(std::count_if(filters.begin(), filters.end(), [&](const QString& f) { return f.endsWith(pattern); }),
                  1);
    }
    EXPECT_EQ(filters.size(), QString::fromLatin1(kWritten).split(' ').size());
}

// Chosen in the dialog, JSON writes the placed pattern under the name typed
// with ".json" added.
TEST_F(App, FileExportWritesJsonWhenItIsChosen)
{
    CKivra01App& app = Run();
    QStringList offered;
    const QString typed = m_dir.filePath("pattern");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        offered = dialog->nameFilters();
        const QStringList json = offered.filter(QStringLiteral("(*.json)"));
        if (!json.isEmpty())
            dialog->selectNameFilter(json.first());
        dialog->selectFile(typed);
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    m_messages.clear();
    app.OnFileExport();
    EXPECT_EQ(offered.filter(QStringLiteral("(*.json)")).size(), 1) << offered.join('\n').toStdString();
    EXPECT_EQ(m_messages, QStringList{});
    QFile written(typed + ".json");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(written.readAll()).object();
    EXPECT_TRUE(root.contains(QStringLiteral("notes")));
}
