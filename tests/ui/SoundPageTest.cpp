// Configure > Preferences > Sound, offscreen: what it offers, what it keeps,
// and the SoundFont it refuses.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/DlgPreferences.h"
#include "ui/SoundPage.h"

namespace {
const QStringList kDrivers = {QStringLiteral("pulseaudio"), QStringLiteral("pipewire"), QStringLiteral("alsa")};

bool WriteBytes(const QString& path, int nBytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(nBytes, 'x')) == nBytes;
}

// A page before the Sound page that always reads.
class PlainPage : public CPreferencesPage {
public:
    void Load(const Preferences&) override {}
    bool Store(Preferences&, QString&) const override { return true; }
};

QStringList Items(const QComboBox* pBox, int nRole)
{
    QStringList items;
    for (int i = 0; i < pBox->count(); ++i)
        items << (nRole == Qt::DisplayRole ? pBox->itemText(i) : pBox->itemData(i).toString());
    return items;
}
}  // namespace

// SoundFonts from every folder given, the largest (most complete) first,
// each file once however many links lead to it, nothing but .sf2 and .sf3.
TEST(SoundPage, InstalledSoundFontsLargestFirstEachOnce)
{
    QTemporaryDir one, two;
    ASSERT_TRUE(WriteBytes(one.filePath("Small.sf2"), 10));
    ASSERT_TRUE(WriteBytes(one.filePath("Large.sf2"), 300));
    ASSERT_TRUE(WriteBytes(one.filePath("notes.txt"), 900));
    ASSERT_TRUE(WriteBytes(two.filePath("Middle.sf3"), 100));
    ASSERT_TRUE(QFile::link(one.filePath("Large.sf2"), two.filePath("default-GM.sf2")));
    const QString canonical = QFileInfo(one.filePath("Large.sf2")).canonicalFilePath();
    EXPECT_EQ(CSoundPage::InstalledSoundFonts({one.path(), two.path()}),
              (QStringList{canonical, QFileInfo(two.filePath("Middle.sf3")).canonicalFilePath(),
                           QFileInfo(one.filePath("Small.sf2")).canonicalFilePath()}));
    EXPECT_TRUE(CSoundPage::InstalledSoundFonts({one.filePath("nowhere")}).isEmpty());
}

// The page offers Automatic and then each driver and each SoundFont given,
// a SoundFont by its name and holding its path.
TEST(SoundPage, ListsTheDriversAndTheSoundFonts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteBytes(dir.filePath("FluidR3_GM.sf2"), 20));
    const QStringList fonts = {dir.filePath("FluidR3_GM.sf2")};
    CSoundPage page(kDrivers, fonts);
    EXPECT_EQ(Items(page.findChild<QComboBox*>("driver"), Qt::UserRole), (QStringList{QString()} + kDrivers));
    EXPECT_EQ(Items(page.findChild<QComboBox*>("driver"), Qt::DisplayRole).mid(1), kDrivers);
    EXPECT_EQ(Items(page.findChild<QComboBox*>("soundFont"), Qt::UserRole), (QStringList{QString()} + fonts));
    EXPECT_EQ(Items(page.findChild<QComboBox*>("soundFont"), Qt::DisplayRole).mid(1), QStringList{"FluidR3_GM"});
    EXPECT_EQ(page.findChild<QSpinBox*>("volume")->maximum(), Preferences::kMaxVolume);
}

// The system's own SoundFonts, where the machine has them, are found.
TEST(SoundPage, FindsTheSystemsGeneralMidiSoundFonts)
{
    QStringList installed = CSoundPage::InstalledSoundFonts();
    const QString font = QFileInfo(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")).canonicalFilePath();
    if (font.isEmpty())
        GTEST_SKIP() << "TimGM6mb is not installed in /usr/share/sounds/sf2";
    EXPECT_TRUE(installed.contains(font)) << installed.join(' ').toStdString();
    EXPECT_EQ(installed.removeDuplicates(), 0);
}

// What Load shows, Store gives back: driver, device, SoundFont and volume,
// including a driver and a SoundFont the lists do not hold.
TEST(SoundPage, StoreGivesBackWhatLoadShowed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteBytes(dir.filePath("Listed.sf2"), 20));
    ASSERT_TRUE(WriteBytes(dir.filePath("Other.sf2"), 20));
    CSoundPage page(kDrivers, {dir.filePath("Listed.sf2")});
    struct Case {
        QString driver, device, font;
        int nVolume;
    };
    const Case cases[] = {
        {"", "", "", 100},
        {"pipewire", "", dir.filePath("Listed.sf2"), 0},
        {"alsa", "hw:1,0", dir.filePath("Other.sf2"), Preferences::kMaxVolume},
        {"jack", "system", "", 35},
    };
    for (const Case& c : cases) {
        Preferences shown;
        shown.strAudioDriver = c.driver;
        shown.strAudioDevice = c.device;
        shown.strSoundFont = c.font;
        shown.nVolume = c.nVolume;
        page.Load(shown);
        Preferences stored;
        stored.nCapo = 3;  // not the page's: left alone
        QString why;
        ASSERT_TRUE(page.Store(stored, why)) << why.toStdString();
        EXPECT_EQ(stored.strAudioDriver, c.driver);
        EXPECT_EQ(stored.strAudioDevice, c.device);
        EXPECT_EQ(stored.strSoundFont, c.font);
        EXPECT_EQ(stored.nVolume, c.nVolume);
        EXPECT_EQ(stored.nCapo, 3);
    }
    // The device shown for none is "default", and "default" typed is none.
    page.Load(Preferences());
    EXPECT_EQ(page.findChild<QComboBox*>("device")->currentText(), QStringLiteral("default"));
}

// A SoundFont path typed that names no file is refused with its reason;
// the dialog stays open on the Sound page and nothing changes.
TEST(SoundPage, ATypedSoundFontThatDoesNotExistIsRefused)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.sf2");
    CSoundPage page(kDrivers, {});
    page.findChild<QComboBox*>("soundFont")->setEditText(missing);
    Preferences prefs;
    QString why;
    EXPECT_FALSE(page.Store(prefs, why));
    EXPECT_EQ(why, QStringLiteral("The SoundFont %1 does not exist.").arg(missing));
    EXPECT_EQ(prefs, Preferences());

    Preferences start;
    start.nVolume = 80;
    CDlgPreferences dlg(start);
    dlg.AddPage(QStringLiteral("&Plain"), new PlainPage);
    auto* sound = new CSoundPage(kDrivers, {});
    dlg.AddPage(QStringLiteral("&Sound"), sound);
    dlg.findChild<QTabWidget*>("pages")->setCurrentIndex(0);
    sound->findChild<QSpinBox*>("volume")->setValue(150);
    sound->findChild<QComboBox*>("soundFont")->setEditText(missing);
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.findChild<QTabWidget*>("pages")->currentWidget(), sound);
    EXPECT_EQ(dlg.findChild<QLabel*>("error")->text(), QStringLiteral("The SoundFont %1 does not exist.").arg(missing));
    EXPECT_EQ(dlg.Result().nVolume, 80);
}
