#pragma once
// A form with its document, its messages answered and its MIDI recorded,
// driven through its real controls.
#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "playback/Clock.h"
#include "playback/MidiOut.h"
#include "support/FormControls.h"
#include "ui/Kivra01View.h"

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pMidi = std::make_shared<std::vector<std::uint32_t>>();
        auto log = m_pMidi;
        SetMidiOutFactory([log] { return std::make_unique<CRecordingMidiOut>(log); });
        SetMessageHandler([this](const QString& text, bool) {
            m_messages << text;
            return MessageAnswer::Ok;
        });
    }
    void TearDown() override
    {
        m_pView.reset();
        SetMessageHandler({});
        SetMidiOutFactory({});
    }

    // Builds the form over the document as it stands and runs the first update.
    CKivra01View& Start()
    {
        m_pView = std::make_unique<CKivra01View>();
        m_pView->SetDocument(&m_doc);
        m_pView->Play().SetClock(&m_clock);
        m_pView->OnInitialUpdate();
        m_pMidi->clear();
        m_messages.clear();
        return *m_pView;
    }

    // The form on the screen at 1000 x 640, painted whole once, and nothing
    // waiting.
    CKivra01View& StartShown()
    {
        CKivra01View& v = Start();
        v.resize(1000, 640);
        v.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        Settle();
        return v;
    }
    // Every event posted so far, and those they post, handled.
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Picks an entry of a list as the user does: the list's confirmed choice.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The marked notes of the neck, as "string:fret" from string 6 to 1.
    std::string Marked() const
    {
        std::string out;
        for (int row = 5; row >= 0; --row)
            for (int f = 1; f <= 24; ++f)
                if (m_pView->NeckView().Neck().Cell(row, f).m_bShown) {
                    if (!out.empty())
                        out += ' ';
                    out += std::to_string(row + 1) + ":" + std::to_string(f);
                }
        return out;
    }

    CKivra01Doc m_doc;
    CManualClock m_clock{1'000'000'000};
    std::unique_ptr<CKivra01View> m_pView;
    std::shared_ptr<std::vector<std::uint32_t>> m_pMidi;
    QStringList m_messages;
};
