#pragma once
// The note-finding quiz (Play > Quiz...): questions about the neck the form
// shows, within a scope of strings, frets and the shown scale's notes.
// "Find every C on the G string" is answered by clicking the neck, "name
// this note" by choosing a name, "play this note" by playing it while the
// listening check hears the guitar. Every answer is timed, scored and handed
// on for the practice log.
#include <QDialog>
#include <QElapsedTimer>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "neck/GuitarNeck.h"
#include "patterns/FormState.h"
#include "practice/Quiz.h"

class CKivra01Doc;
class CNoteListener;
struct Preferences;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The neck the quiz asks about, drawn as the form draws it; a click on a
// note's place is reported with its string and fret.
class CQuizNeck : public QWidget, public INeckWindow {
    Q_OBJECT
public:
    explicit CQuizNeck(QWidget* pParent = nullptr);
    CGuitarNeck& Neck() { return m_neck; }
    void RedrawNeck() override { update(); }
    // The middle of a note's place, in the widget; for tests.
    QPoint CellCentre(int nString, int nFret) const;
    QSize sizeHint() const override;

signals:
    void clicked(int nString, int nFret);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    CGuitarNeck m_neck;
};

class CQuizDialog : public QDialog {
    Q_OBJECT
public:
    explicit CQuizDialog(QWidget* pParent = nullptr);
    ~CQuizDialog() override;

    // The neck, the tuning and the shown scale the questions are about.
    void SetNeck(const CKivra01Doc& doc, const FormState& state, const Preferences& prefs);
    // Whether heard notes can answer: "play this note" is offered then. The
    // MIDI input port or capture device of the preferences given to SetNeck
    // is opened when a quiz with that question starts, and closed when the
    // quiz window closes.
    void SetListening(bool bOn);
    bool IsHearing() const;
    // The random source's seed of the next start; by default the time.
    void SetSeed(std::uint32_t nSeed) { m_nSeed = nSeed; }
    // The scope the controls give.
    QuizScope ScopeFromControls() const;
    // Starts anew with the scope of the controls; the first question.
    void Start();
    const CQuiz* Quiz() const { return m_pQuiz.get(); }

public slots:
    // A note the listening check heard, as a MIDI note number.
    void OnHeardNote(int nMidi);
    // A name chosen: pitch class 0 (C) to 11 (B).
    void OnNameChosen(int nPitchClass);
    // A click on the neck.
    void OnNeckClicked(int nString, int nFret);
    // "Done": the notes clicked answer a find-all question.
    void OnFretsDone();
    // "Skip": the next question, this one left unanswered; "Next" after a
    // wrong answer, whose right places the neck shows until then.
    void Skip();

signals:
    void answered(const QuizAnswerRecord& answer);

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void Ask();
    // Opens the input for "play this note", or closes it when not asked.
    bool Listen(bool bOn, QString* pWhy);
    void Answered(const QuizQuestion& q, bool bRight);
    void MarkQuestion();
    // After a wrong answer: the right places of the question answered, with
    // their names, until Next.
    void ShowAnswer(const QuizQuestion& q);

    FormState m_state;
    std::vector<int> m_aOpenMidi;
    std::uint16_t m_nScalePitchClasses = 0x0FFF;
    const CKivra01Doc* m_pDoc = nullptr;
    std::unique_ptr<CQuiz> m_pQuiz;
    std::optional<std::uint32_t> m_nSeed;
    std::set<int> m_clicked;
    QElapsedTimer m_clock;
    bool m_bListening = false;
    QByteArray m_captureDevice;
    QString m_midiPort;
    CNoteListener* m_pListener = nullptr;

    CQuizNeck* m_pNeck;
    std::vector<QCheckBox*> m_strings;
    QSpinBox* m_spFirst;
    QSpinBox* m_spLast;
    QCheckBox* m_chScale;
    QCheckBox* m_chFind;
    QCheckBox* m_chName;
    QCheckBox* m_chPlay;
    QPushButton* m_btnStart;
    QLabel* m_lbQuestion;
    QLabel* m_lbResult;
    QLabel* m_lbScore;
    QPushButton* m_btnDone;
    QPushButton* m_btnSkip;
    std::vector<QPushButton*> m_names;
    // The right places of a wrong answer are shown.
    bool m_bAnswerShown = false;
};
