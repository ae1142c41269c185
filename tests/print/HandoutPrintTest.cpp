// Pattern sheets in the shown key and headings over the necks: with both
// off, every page is the page drawn before they existed.
#include <QDir>
#include <QImage>
#include <QPainter>

#include "patterns/Placement.h"
#include "print/PageSupport.h"
#include "support/ViewFixture.h"

namespace {
constexpr int H = 760;
constexpr int V = 980;

struct SheetCase {
    const char* file;  // the page drawn before the additions, in tests/print/golden
    int nKey;
    int nScaleType;
    int nPatternSel;
    int nPrintMode;
};
const SheetCase kSheets[] = {
    {"caged-major-bw-in-E.png", 4, 0, 0, 4},
    {"3ps-natural-minor-colour-in-A.png", 3, 1, 5, 5},
    {"horizontal-blues-colour-in-Bb.png", 9, 6, 7, 5},
    {"active-screen-major-in-F#.png", 6, 0, 2, 0},
};

QString GoldenPath(const char* file)
{
    return QStringLiteral(MODORA_SOURCE_DIR "/tests/print/golden/") + QLatin1String(file);
}
}  // namespace

class HandoutPrint : public ViewFixture {
protected:
    CKivra01View& StartWith(const SheetCase& c)
    {
        m_doc.m_nKey = c.nKey;
        m_doc.m_nScaleType = c.nScaleType;
        m_doc.m_nMode = c.nScaleType == 0 ? 0 : DefaultModeMark(c.nScaleType);
        m_doc.m_nPatternSel = c.nPatternSel;
        int kind = 0;
        int index = 0;
        PatternFromListPos(c.nScaleType, c.nPatternSel, kind, index);
        m_doc.m_nPatternKind = kind;
        CKivra01View& v = Start();
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
        v.m_nPrintMode = c.nPrintMode;
        return v;
    }

    static QImage Page(CKivra01View& v)
    {
        QImage page(H, V, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        v.OnPrint(painter, H, V);
        painter.end();
        return page;
    }
};

TEST_F(HandoutPrint, WriteGolden)
{
    if (qEnvironmentVariableIsEmpty("MODORA_WRITE_GOLDEN"))
        GTEST_SKIP();
    for (const SheetCase& c : kSheets)
        ASSERT_TRUE(Page(StartWith(c)).save(GoldenPath(c.file)));
}
