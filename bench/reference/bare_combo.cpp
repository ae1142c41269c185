// The reference for the key-press benchmarks measured from outside: a bare
// Qt combo box of fifteen keys holding the keyboard, alone in its window
// (the window's size is the list's), or with --in-window at its own size in
// the top-left corner of a window that may be maximised, as the form's key
// list lies in Modora's window.
#include <QApplication>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool bInWindow = QCoreApplication::arguments().contains(QStringLiteral("--in-window"));
    QWidget window;
    QComboBox list(bInWindow ? &window : nullptr);
    for (const char* text : {"C   - no sharps or flats", "G   - 1 sharp", "D   - 2 sharps", "A   - 3 sharps",
                             "E   - 4 sharps", "B   - 5 sharps", "F# - 6 sharps", "C# - 7 sharps", "F   - 1 flat",
                             "Bb - 2 flats", "Eb - 3 flats", "Ab - 4 flats", "Db - 5 flats", "Gb - 6 flats",
                             "Cb - 7 flats"})
        list.addItem(QString::fromLatin1(text));
    list.setFixedWidth(220);
    if (bInWindow) {
        auto* pLayout = new QVBoxLayout(&window);
        pLayout->addWidget(&list, 0, Qt::AlignLeft | Qt::AlignTop);
        window.setWindowTitle(QStringLiteral("Bare combo box"));
        window.resize(640, 480);
        window.show();
        list.setFocus();
    } else {
        list.setWindowTitle(QStringLiteral("Bare combo box"));
        list.resize(220, list.sizeHint().height());
        list.show();
    }
    return QApplication::exec();
}
