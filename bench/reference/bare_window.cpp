// The reference for the start-up benchmark: a bare Qt main window with what
// Modora's has at its first paint (a menu bar, a toolbar and a form of combo
// boxes, a slider, an edit and buttons), at Modora's size, shown maximised. Like Modora under
// MODORA_QUIT_AFTER_FIRST_PAINT it prints the time of its first paint on the
// monotonic clock, in nanoseconds, and ends.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cstdio>

namespace {
class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && !m_bPainted) {
            m_bPainted = true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            std::printf("first-paint %lld\n", static_cast<long long>(ns.count()));
            std::fflush(stdout);
            // With --stay it keeps running (the memory benchmark reads it).
            if (!QCoreApplication::arguments().contains(QStringLiteral("--stay")))
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(pObj, pEvent);
    }

private:
    bool m_bPainted = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Edit", "&View", "&Configure", "&Help"}) {
        QMenu* pMenu = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int i = 1; i <= 6; ++i)
            pMenu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar* pTools = window.addToolBar(QStringLiteral("Tools"));
    for (const char* text : {"New", "Open", "Save", "Print", "About"})
        pTools->addAction(QString::fromLatin1(text));

    auto* pForm = new QWidget;
    int y = 10;
    for (int i = 0; i < 7; ++i, y += 30) {
        auto* pList = new QComboBox(pForm);
        for (int j = 0; j < 15; ++j)
            pList->addItem(QStringLiteral("Entry %1").arg(j));
        pList->setGeometry(10 + (i % 2) * 200, y, 180, 24);
    }
    auto* pSlider = new QSlider(Qt::Horizontal, pForm);
    pSlider->setGeometry(420, 10, 200, 24);
    auto* pEdit = new QLineEdit(QStringLiteral("72"), pForm);
    pEdit->setGeometry(420, 40, 60, 24);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i), pForm))->setGeometry(420 + i * 90, 70, 85, 24);
    window.setCentralWidget(pForm);
    pForm->installEventFilter(new FirstPaintWatcher(pForm));
    // Modora's own size before it is maximised: under an X server without a
    // window manager nothing maximises it, and both are drawn at that size.
    window.setGeometry(50, 50, 1024, 768);
    window.showMaximized();
    return QApplication::exec();
}
