// Qt's own texts (the standard buttons, the file dialog) follow the
// program's language: the system's Qt translations are loaded beside the
// program's own, so no English button is left in German, French or
// Spanish.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Translations.h"
#include "platform/MessageBox.h"

namespace {
// Installs the translations for one language per test case, then reads the button texts of the
// real save prompt and of a Qt file dialog and compares them with the expected wording. Both
// windows are built after the installation, because they take their texts when they are created.
// Translators belong to the whole application, so the guard's destructor puts the C locale back,
// even when an ASSERT leaves the test early.
struct LanguageGuard {
    ~LanguageGuard() { InstallTranslations(*QCoreApplication::instance(), QLocale::c()); }
};

// The texts keep their "&" shortcut marks and are UTF-8, which is why they are read with fromUtf8
// before comparing.
struct QtTexts {
    const char* language;
    // The save prompt's Yes, No and Cancel; the file dialog's Save and its
    // file name label.
    const char* yes;
    const char* no;
    const char* cancel;
    const char* save;
    const char* fileName;
};

// GoogleTest finds this by argument lookup and shows the language in its messages instead of the
// raw bytes of the struct.
void PrintTo(const QtTexts& t, std::ostream* os)
{
    *os << t.language;
}

class QtTranslations : public ::testing::TestWithParam<QtTexts> {};

// AskYesNoCancel does not return until the box is answered, so the zero timer is set first and
// fires inside the box's own event loop. There it copies the button texts and clicks Cancel, which
// ends the wait and gives the answer expected below.
QStringList PromptButtons()
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(AskYesNoCancel(QStringLiteral("?"), nullptr), MessageAnswer::Cancel);
    return texts;
}
}  // namespace

TEST_P(QtTranslations, TheSavePromptAndTheFileDialogReadQtsOwnTranslation)
{
    const QtTexts& t = GetParam();
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                       QString::fromLatin1(t.language) + QStringLiteral(".qm");
    // The language completes the file name, so "de" looks for qtbase_de.qm; without that file the
    // case is skipped, not failed.
    if (!QFile::exists(qm))
        GTEST_SKIP() << "Qt's own translations are not installed here (qt6-translations-l10n): " << qm.toStdString();
    LanguageGuard guard;
    InstallTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(t.language)));
    QStringList prompt = PromptButtons();
    // Button order differs between platforms and styles, so both lists are sorted before
    // comparing.
    prompt.sort();
    QStringList expected{QString::fromUtf8(t.yes), QString::fromUtf8(t.no), QString::fromUtf8(t.cancel)};
    expected.sort();
    EXPECT_EQ(prompt, expected);

    QFileDialog dialog(nullptr, QStringLiteral("Modora 1"));
    // A native dialog would have no Qt child widgets to search for the buttons and the label.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QStringList dialogButtons;
    for (QAbstractButton* b : buttons->buttons())
        dialogButtons << b->text();
    dialogButtons.sort();
    QStringList expectedDialog{QString::fromUtf8(t.save), QString::fromUtf8(t.cancel)};
    expectedDialog.sort();
    EXPECT_EQ(dialogButtons, expectedDialog);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(t.fileName));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTranslations,
                         ::testing::Values(QtTexts{"de", "&Ja", "&Nein", "Abbrechen", "S&peichern", "Datei&name:"},
                                           QtTexts{"fr", "&Oui", "&Non", "Annuler", "&Enregistrer", "&Nom de fichier :"},
                                           QtTexts{"es", "&Sí", "&No", "Cancelar", "&Guardar", "&Nombre de fichero:"},
                                           QtTexts{"en", "&Yes", "&No", "Cancel", "&Save", "File &name:"}),
                         [](const ::testing::TestParamInfo<QtTexts>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // suffix, which the two-letter codes satisfy.
                             return std::string(info.param.language);
                         });
