// The desktop's font configuration is read on a thread of its own while the
// program's first text may already be measured: Qt's fonts are the same
// for it.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "platform/FontConfiguration.h"

TEST(FontConfigurationReader, ReadsOnItsThreadWhileQtsFontsAreInUse)
{
    if (!CFontConfigurationReader::ReadsFontconfig())
        GTEST_SKIP() << "this build's Qt finds its fonts without fontconfig: there is nothing to read beforehand";
    const QStringList families = QFontDatabase::families();
    const int nWidth = QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 20)).horizontalAdvance(QStringLiteral("Modora"));
    for (int i = 0; i < 3; ++i) {
        CFontConfigurationReader reader;
        // Text measured and the fonts listed while the reader may still be reading.
        const int nWidthMeanwhile =
            QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 20 + i)).horizontalAdvance(QStringLiteral("Modora"));
        EXPECT_EQ(QFontDatabase::families(), families);
        reader.Wait();
        EXPECT_TRUE(reader.WasRead());
        EXPECT_GT(nWidthMeanwhile, 0);
        EXPECT_EQ(QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 20)).horizontalAdvance(QStringLiteral("Modora")),
                  nWidth);
    }
}
