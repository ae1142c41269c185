// The reference for the key-press benchmark measured from outside: a bare
// Qt combo box of fifteen keys, alone in its window, holding the keyboard.
#include <QApplication>
#include <QComboBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QComboBox list;
    for (const char* text : {"C   - no sharps or flats", "G   - 1 sharp", "D   - 2 sharps", "A   - 3 sharps",
                             "E   - 4 sharps", "B   - 5 sharps", "F# - 6 sharps", "C# - 7 sharps", "F   - 1 flat",
                             "Bb - 2 flats", "Eb - 3 flats", "Ab - 4 flats", "Db - 5 flats", "Gb - 6 flats",
                             "Cb - 7 flats"})
        list.addItem(QString::fromLatin1(text));
    list.setWindowTitle(QStringLiteral("Bare combo box"));
    list.resize(220, list.sizeHint().height());
    list.show();
    return QApplication::exec();
}
