// "Save changes to …?" before New, Open and closing: Yes writes the changes
// to the file, No leaves the file as it was, Cancel keeps everything open.
#include <QSlider>
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "ui/Kivra01View.h"
#include "support/FormControls.h"

namespace {
// Changes the tempo of an open file, leaves it by closing, New or Open, and checks what each
// answer to the save prompt did to the file on disk. The file is read back into a separate
// document, so the check does not depend on the program's own copy. An unreadable file gives -1,
// which matches no expected tempo.
int TempoInFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    CKivra01Doc doc;
    return doc.Deserialize(f.readAll()) ? doc.m_nBPM : -1;
}
}  // namespace

TEST_F(App, TheSavePromptsAnswerDecidesWhatTheFileHolds)
{
    enum class Leave { Close, New, Open };
    struct Case {
        Leave leave;
        MessageAnswer answer;
        int tempoInFile;  // after the answer
        bool stillModified;
    };
    // 72 is the tempo the fresh file was written with and 150 the one set on the slider, so 150 in
    // the file means the change was saved. New answered No leaves 72 and an unmodified document,
    // as the changed one was discarded.
    const Case cases[] = {
        {Leave::Close, MessageAnswer::Yes, 150, false}, {Leave::Close, MessageAnswer::No, 72, true},
        {Leave::Close, MessageAnswer::Cancel, 72, true}, {Leave::New, MessageAnswer::Yes, 150, false},
        {Leave::New, MessageAnswer::No, 72, false},      {Leave::Open, MessageAnswer::Yes, 150, false},
        {Leave::Open, MessageAnswer::Cancel, 72, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.leave) << " answered " << int(c.answer));
        const QString lesson = Path("lesson.kvr");
        WriteSettings(lesson, CKivra01Doc());
        WriteSettings(Path("other.kvr"), CKivra01Doc());
        CKivra01App& app = Run(lesson);
        CKivra01View* view = app.GetView();
        FormControl<QSlider>(*view, "tempo")->setValue(150);
        view->OnReleasedCaptureTempo();
        ASSERT_TRUE(app.GetDocument().IsModified());
        m_messages.clear();
        m_answer = c.answer;
        switch (c.leave) {
        case Leave::Close: Close(); break;
        case Leave::New: app.Files().OnFileNew(); break;
        case Leave::Open:
            app.Files().SetFileNamePrompt([this](bool) { return Path("other.kvr"); });
            app.Files().OnFileOpen();
            break;
        }
        Settle();
        EXPECT_EQ(m_messages.value(0), "Save changes to lesson.kvr?");
        EXPECT_EQ(TempoInFile(lesson), c.tempoInFile);
        // After closing with Yes or No the flag is not checked, so stillModified has no effect in
        // those rows.
        if (c.leave != Leave::Close || c.answer == MessageAnswer::Cancel)
            EXPECT_EQ(app.GetDocument().IsModified(), c.stillModified);
        m_answer = MessageAnswer::No;
        m_pApp.reset();
    }
}
