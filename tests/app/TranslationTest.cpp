// The program speaks the desktop's language: every text of the German,
// French and Spanish translations is translated and keeps what the program
// fills in; with LANG=de_DE the menus, dialogs, messages and --help are
// German, and English stays as written.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/Translations.h"
#include "patterns/Selection.h"
#include "support/FormControls.h"
#include "support/ProgramEnvironment.h"
#include "ui/DlgSpeedTrainer.h"
#include "ui/Kivra01View.h"

namespace {
// One entry of a .ts file. The type is the attribute of its translation element; the tests below
// take an empty type as finished and any other, such as unfinished, as still open.
struct Message {
    QString context, source, translation, type;
};

// Reads the file in one pass and leans on its order: a context's name comes before its messages,
// and a source before its translation. An entry joins the list only when its translation element
// is reached. A file that cannot be opened gives an empty list, so callers check the size before
// they trust the loop over it.
std::vector<Message> ReadTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    // Lives outside the loop because its source is read in an earlier turn than its translation.
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            m = Message{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be fetched first: readElementText() moves the reader on to the
            // end element, where the attributes are gone.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    // The loop ends at a parse error just as it does at the end of the file, so without this check
    // a broken file would only look like a shorter one.
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return messages;
}

// A set, so neither order nor repetition counts: "%1 of %2" and "%2: %1" both give {%1, %2}, since
// a translation may need another word order. One digit is read, so "%10" counts as "%1".
QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression re(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& m : re.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// A mnemonic: an & before a letter, not a literal "&&".
bool HasMnemonic(const QString& text)
{
    // The & must open the text or follow another character, and neither an & nor a space may come
    // next. "&File" matches; "A && B" and "A & B" do not.
    static const QRegularExpression re(QStringLiteral("(^|[^&])&[^&\\s]"));
    return re.match(text).hasMatch();
}

// Puts the program's language back to what the test run has (English).
struct LanguageGuard {
    // As a destructor it also runs when an ASSERT leaves the test early, so a failure in German
    // does not turn the tests after it German.
    ~LanguageGuard() { InstallTranslations(*QCoreApplication::instance(), QLocale::c()); }
};
}  // namespace

// The parameter is the language code that completes the name of the .ts file.
class Translation : public ::testing::TestWithParam<const char*> {};

TEST_P(Translation, EveryTextIsTranslatedAndKeepsWhatIsFilledIn)
{
    const QString path = QStringLiteral(MODORA_SOURCE_DIR "/translations/modora_%1.ts").arg(GetParam());
    const std::vector<Message> messages = ReadTs(path);
    // An empty or cut-off list would let the loop below pass without checking much.
    ASSERT_GT(messages.size(), 100u) << qPrintable(path);
    for (const Message& m : messages) {
        const std::string what = (m.context + ": " + m.source).toStdString();
        // The checks in the loop are EXPECTs, so one run reports every faulty text and not just
        // the first.
        EXPECT_TRUE(m.type.isEmpty()) << what << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << what;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << what;
        // Compared both ways: a translation that loses the mnemonic fails, and so does one that
        // gains a mnemonic its source does not have.
        EXPECT_EQ(HasMnemonic(m.translation), HasMnemonic(m.source)) << what << " -> " << m.translation.toStdString();
        // The shortcut shown after a tab stays the same.
        EXPECT_EQ(m.translation.section(QLatin1Char('\t'), 1), m.source.section(QLatin1Char('\t'), 1)) << what;
        // Line breaks are only counted; where they stand in the sentence is left to the
        // translator.
        EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n'))) << what;
    }
}

// lupdate run over the sources as they are now, into a copy of the .ts
// file: a text added to the code since the file was last brought up to date
// comes in unfinished, and one with no translation yet stays so.
TEST_P(Translation, NoSourceTextIsLeftWithoutATranslation)
{
    // The lupdate of the Qt in use comes first and the one on the PATH second. When neither is
    // there the name ends up empty and the test is skipped, not failed.
    QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        GTEST_SKIP() << "Qt's lupdate is not installed here (qt6-l10n-tools), so the sources cannot be scanned";
    // lupdate rewrites the file it is given, so it gets a copy that goes away with this folder and
    // the source tree stays as it is.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("modora_%1.ts").arg(GetParam()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MODORA_SOURCE_DIR "/translations/modora_%1.ts").arg(GetParam()), copy));
    // QFile::copy() takes the permissions along, so a copy from a read-only source tree could not
    // be updated without this.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The same options as the build's modora_lupdate target.
    QProcess run;
    run.setWorkingDirectory(QStringLiteral(MODORA_SOURCE_DIR));
    // With -no-obsolete, entries whose text has left the sources are dropped. Otherwise they would
    // stay with a type of their own and be counted as untranslated below.
    run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                        QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                        QStringLiteral(MODORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(run.waitForFinished(120000)) << qPrintable(run.errorString());
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const std::vector<Message> messages = ReadTs(copy);
    ASSERT_GT(messages.size(), 100u);
    // Gathered first and reported in one message, so the list can be worked through after a single
    // run.
    QStringList untranslated;
    for (const Message& m : messages)
        if (!m.type.isEmpty() || m.translation.trimmed().isEmpty())
            untranslated << m.context + QStringLiteral(": ") + m.source;
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts of the sources have no finished translation in "
                                        << GetParam() << " (run the modora_lupdate target and translate them):\n"
                                        << untranslated.join(QLatin1Char('\n')).toStdString();
}

// Both tests above run once for each code, six runs in all.
INSTANTIATE_TEST_SUITE_P(Languages, Translation, ::testing::Values("de", "fr", "es"));

TEST(Translations, WithGermanTheMenusDialogsAndMessagesAreGerman)
{
    // Declared first and so destroyed last: the English frame further down is gone before the
    // guard changes the translations again.
    LanguageGuard guard;
    // German goes in before the frame is built, and that frame goes out of scope before English
    // returns, so each frame is made and read under one language.
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE"))));
    {
        CMainFrame frame;
        QStringList menus;
        for (QAction* a : frame.menuBar()->actions())
            menus << a->text();
        EXPECT_EQ(menus, QStringList({"&Datei", "&Ansicht", "&Wiedergabe", "&Einstellungen", "&Hilfe"}));
        EXPECT_EQ(frame.Action("scaleInfo")->text(), QStringLiteral("&Tonleiter-Info"));
        CDlgSpeedTrainer dlg(SpeedTrainer{});
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tempotrainer"));
        // The form's lists show their entries in German too (the files and
        // exports keep the English names of the tables).
        const CKivra01View& v = *frame.GetActiveView();
        // Positions count from 0. The key's letters stay as they are in English; the words for its
        // sharps and flats are German.
        EXPECT_EQ(FormList(v, "key")->itemText(1), QStringLiteral("G   - 1 Kreuz"));
        EXPECT_EQ(FormList(v, "key")->itemText(9), QStringLiteral("Bb - 2 b"));
        EXPECT_EQ(FormList(v, "scaleType")->itemText(1), QString::fromUtf8("Natürliches Moll"));
        EXPECT_EQ(FormList(v, "mode")->itemText(5), QString::fromUtf8("Moll (Äolisch)"));
        EXPECT_EQ(FormList(v, "sound")->itemText(0), QStringLiteral("Akustik (Nylon)"));
    }
    EXPECT_EQ(SelectionMessageText(SelectionMessage::NotEnoughFrets),
              QStringLiteral("Nicht genug Bünde, um die Tonleiter darzustellen."));

    // English: the texts as they are written.
    EXPECT_FALSE(InstallTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("en_US"))));
    // A new frame, built after the German texts are out. Its first menu and the message below show
    // that nothing of them is left.
    CMainFrame frame;
    EXPECT_EQ(frame.menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(SelectionMessageText(SelectionMessage::NotEnoughFrets), QStringLiteral("Not enough frets to display scale."));
}

TEST(Translations, TheProgramsHelpFollowsLang)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The last case has no language at all and must give the English text.
    const struct {
        const char* lang;
        const char* description;
    } cases[] = {{"de_DE.UTF-8", "Modora: Tonleitern und Griffmuster auf dem Gitarrengriffbrett."},
                 {"fr_FR.UTF-8", "Modora : gammes et doigtés sur le manche de la guitare."},
                 {"es_ES.UTF-8", "Modora: escalas y patrones de digitación en el mástil de la guitarra."},
                 {"C.UTF-8", "Modora: scales and fingering patterns on the guitar neck."}};
    for (const auto& c : cases) {
        QProcessEnvironment env = ProgramEnvironment(dir);
        // These three outrank LANG, so one that is set on the machine running the test would hide
        // the language of the case.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        QProcess modora;
        modora.setProcessEnvironment(env);
        // A process of its own, because the language is to come from the environment it starts
        // with.
        modora.start(QStringLiteral(MODORA_BINARY), {QStringLiteral("--help")});
        ASSERT_TRUE(modora.waitForFinished(30000));
        const QString out = QString::fromUtf8(modora.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.description))) << c.lang << "\n" << out.toStdString();
    }
}

// The language the desktop asks for, through the whole chain from the
// environment to the program's texts, as GNU gettext reads it: LC_ALL over
// LC_MESSAGES over LANG, and LANGUAGE's list of languages over all of them,
// each in turn until one is translated; none translated: English.
TEST(Translations, TheLanguageListOfLanguageIsFollowedInTurn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* const kGerman = "Modora: Tonleitern und Griffmuster auf dem Gitarrengriffbrett.";
    const char* const kFrench = "Modora : gammes et doigtés sur le manche de la guitare.";
    const char* const kSpanish = "Modora: escalas y patrones de digitación en el mástil de la guitarra.";
    const char* const kEnglish = "Modora: scales and fingering patterns on the guitar neck.";
    // In "pt_BR:de" Portuguese is not translated, so German is next. "de_AT:fr" is already served
    // by German and never gets to French. "pt_BR:pt" ends in English although LANG is German,
    // because LANGUAGE replaces LANG and is not added to it.
    const struct {
        const char* language;  // LANGUAGE; null: not set
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* description;
    } cases[] = {
        {"pt_BR:de", nullptr, nullptr, "pt_BR.UTF-8", kGerman},
        {"pt_BR:pt:es:de", nullptr, nullptr, "pt_BR.UTF-8", kSpanish},
        {"fr:de", nullptr, nullptr, "pt_BR.UTF-8", kFrench},
        {"de_AT:fr", nullptr, nullptr, "pt_BR.UTF-8", kGerman},
        {"fr", nullptr, nullptr, "de_DE.UTF-8", kFrench},
        {"es:fr", nullptr, nullptr, "en_US.UTF-8", kSpanish},
        {"pt_BR:pt", nullptr, nullptr, "de_DE.UTF-8", kEnglish},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", kEnglish},
        {nullptr, nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", kSpanish},
        {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", kGerman},
        {"fr", "de_DE.UTF-8", nullptr, "es_ES.UTF-8", kFrench},
    };
    for (const auto& c : cases) {
        const std::string what = std::string("LANGUAGE=") + (c.language ? c.language : "(unset)") +
                                 " LC_ALL=" + (c.lcAll ? c.lcAll : "(unset)") +
                                 " LC_MESSAGES=" + (c.lcMessages ? c.lcMessages : "(unset)") + " LANG=" + c.lang;
        QProcessEnvironment env = ProgramEnvironment(dir);
        const std::pair<const char*, const char*> vars[] = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        for (const auto& [name, value] : vars) {
            // Removed first, whatever the test run has, so that null leaves the variable truly
            // unset and not merely empty.
            env.remove(QString::fromLatin1(name));
            if (value)
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        QProcess modora;
        modora.setProcessEnvironment(env);
        modora.start(QStringLiteral(MODORA_BINARY), {QStringLiteral("--help")});
        ASSERT_TRUE(modora.waitForFinished(30000)) << what;
        const QStringList lines = QString::fromUtf8(modora.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The description follows the usage line.
        ASSERT_GE(lines.size(), 2) << what;
        // The whole line has to match, so nothing may stand before or after the description.
        EXPECT_EQ(lines[1].toStdString(), c.description) << what;
    }
}
