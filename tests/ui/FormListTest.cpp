// The form's lists draw what lies beneath them from a picture kept from one
// change to the next: the picture holds the window's own pixels there, and
// a new choice no longer repaints the group box around the list.
#include <QGroupBox>
#include <QPaintEvent>
#include <QScreen>

#include "support/ViewFixture.h"
#include "ui/FormList.h"

namespace {
class PaintCounter : public QObject {
public:
    int nPaints = 0;

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        nPaints += pEvent->type() == QEvent::Paint;
        return QObject::eventFilter(pObj, pEvent);
    }
};

class FormLists : public ViewFixture {
protected:
    static QImage OnScreen(QWidget& window, const QRect& rc)
    {
        return window.screen()->grabWindow(window.winId(), rc.x(), rc.y(), rc.width(), rc.height()).toImage();
    }
};
}  // namespace

// For every list of the form, after a change of key by the keyboard: the
// picture beneath it equals what the window paints there with the list
// taken away, pixel for pixel.
TEST_F(FormLists, ThePictureBeneathAListIsWhatTheWindowPaintsThere)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "reads the window's pixels back from the offscreen platform";
    CKivra01View& v = StartShown();
    QTest::keyClick(FormList(v, "key"), Qt::Key_Down);
    Settle();
    const auto lists = v.findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 7);
    for (QComboBox* pComboBox : lists) {
        auto* pList = dynamic_cast<CFormList*>(pComboBox);
        ASSERT_NE(pList, nullptr) << pComboBox->objectName().toStdString();
        if (!pList->isVisible())
            continue;
        const QImage underlay = pList->Underlay().convertToFormat(QImage::Format_RGB32);
        const QRect rc = pList->geometry();
        pList->hide();
        v.repaint();
        Settle();
        const QImage beneath = OnScreen(v, rc).convertToFormat(QImage::Format_RGB32);
        pList->show();
        Settle();
        ASSERT_EQ(underlay.size(), beneath.size()) << pList->objectName().toStdString();
        int nDiffering = 0;
        for (int y = 0; y < beneath.height(); ++y)
            for (int x = 0; x < beneath.width(); ++x)
                nDiffering += underlay.pixel(x, y) != beneath.pixel(x, y);
        EXPECT_EQ(nDiffering, 0) << pList->objectName().toStdString();
    }
}

// A new key repaints the key list, not the group box around it.
TEST_F(FormLists, AKeyChangeLeavesTheGroupBoxAlone)
{
    CKivra01View& v = StartShown();
    auto* pGroup = v.findChild<QGroupBox*>(QStringLiteral("scaleDisplayInfo"));
    ASSERT_NE(pGroup, nullptr);
    PaintCounter list;
    PaintCounter group;
    FormList(v, "key")->installEventFilter(&list);
    pGroup->installEventFilter(&group);
    QTest::keyClick(FormList(v, "key"), Qt::Key_Down);
    Settle();
    EXPECT_GT(list.nPaints, 0) << "the key list was not repainted";
    EXPECT_EQ(group.nPaints, 0);
}
