/*
 * Runs a note quiz on a neck of its own: SetNeck copies the view's state and builds the neck,
 * Start turns the controls into a scope and a new CQuiz, and Ask puts one question at a time. An
 * answer comes in by a name button, by Done after clicks on the neck, or from the listener, and
 * each way ends in Answered, which reports it and either asks on or shows the right places until
 * Next. SetNeck has to come before Start, because the questions and answers are drawn with the
 * document it stores. The kind of the current question decides which input counts; the others are
 * ignored.
 */
#include "ui/QuizDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "document/Kivra01Doc.h"
#include "listening/NoteListener.h"
#include "neck/NeckMarking.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"
#include "theory/Pitch.h"

namespace {
// Indexed by pitch class, 0 = C. Both spellings are given, so a button or question does not depend
// on the key.
const char* const kPitchNames[12] = {"C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab", "A", "A#/Bb", "B"};

// The pitch class of a spelled name ("F#", "Bb"): 0 = C.
int PitchClassOf(const std::string& name)
{
    // Semitones above C for each letter, in letter order from A: "Bb" takes 11 from B and loses 1,
    // giving 10.
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // An empty name or one without a capital A to G in front gives -1, which SetNeck leaves out of
    // the scale.
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        return -1;
    int pc = letters[name[0] - 'A'];
    for (std::size_t i = 1; i < name.size(); ++i)
        pc += name[i] == '#' ? 1 : name[i] == 'b' ? -1 : 0;
    // Accidentals can step over the octave: "Cb" comes to -1 and "B#" to 12 before folding.
    return FoldToOctave(pc);
}

// The open string's name without its octave: trailing digits and minus signs go one by one, so
// "E2" becomes "E" and "C-1" becomes "C".
QString StringName(const FormState& s, int nString)
{
    QString name = QString::fromStdString(s.tuning.OpenName(nString));
    while (!name.isEmpty() && (name.back().isDigit() || name.back() == QLatin1Char('-')))
        name.chop(1);
    return name;
}
}  // namespace

CQuizNeck::CQuizNeck(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("quizNeck"));
    m_neck.SetOwner(this);
}

QSize CQuizNeck::sizeHint() const
{
    // One pixel more each way, so that a line drawn on the neck rectangle's right or bottom edge
    // still falls inside the widget.
    const CRect& rc = m_neck.NeckRect();
    return {rc.Width() + 1, rc.Height() + 1};
}

void CQuizNeck::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is filled before the shift, while rect() and the painter still share the
    // widget's coordinates. The shift then brings the neck's top-left corner to the widget's
    // origin.
    painter.fillRect(rect(), palette().window());
    painter.translate(-m_neck.NeckRect().left, -m_neck.NeckRect().top);
    CDrawSurface dc(&painter);
    m_neck.DrawNeck(dc);
}

// The middle of a place in widget coordinates, the reverse of the shift in mousePressEvent.
// Strings count from 1 but cells from 0; the fret is the cell's index as it stands.
QPoint CQuizNeck::CellCentre(int nString, int nFret) const
{
    const CRect& rc = m_neck.Cell(nString - 1, nFret).m_rcCell;
    return {(rc.left + rc.right) / 2 - m_neck.NeckRect().left, (rc.top + rc.bottom) / 2 - m_neck.NeckRect().top};
}

void CQuizNeck::mousePressEvent(QMouseEvent* pEvent)
{
    // Back from widget to neck coordinates, in which the cells are kept.
    const QPoint p = pEvent->position().toPoint() + QPoint(m_neck.NeckRect().left, m_neck.NeckRect().top);
    for (int s = 1; s <= m_neck.StringCount(); ++s)
        for (int f = 1; f <= m_neck.DrawnFrets(); ++f) {
            const CRect& rc = m_neck.Cell(s - 1, f).m_rcCell;
            // The right and bottom edges are left out, so a point on the border of two adjoining
            // cells belongs to one of them. Frets start at 1: a click on an open string or beside
            // the cells emits nothing.
            if (p.x() >= rc.left && p.x() < rc.right && p.y() >= rc.top && p.y() < rc.bottom) {
                emit clicked(s, f);
                return;
            }
        }
}

CQuizDialog::CQuizDialog(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("quizDialog"));
    setWindowTitle(tr("Quiz"));
    setWhatsThis(tr("A note-finding quiz on the neck. Choose the strings, the frets and whether only the notes of "
                    "the shown scale are asked, then Start. Find every note by clicking its places on the neck "
                    "and pressing Done; name a marked note with its button; play a marked note on your guitar "
                    "when the listening check is on. Each answer is timed; the notes you answer wrong or slowly "
                    "come up more often. The answers go into the practice log."));
    auto* layout = new QVBoxLayout(this);
    auto* scope = new QGridLayout;
    scope->addWidget(new QLabel(tr("Strings:"), this), 0, 0);
    auto* stringsRow = new QHBoxLayout;
    // A box for as many strings as a neck can have, made once; SetNeck shows those of the tuning.
    // Box s - 1 belongs to string s.
    for (int s = 1; s <= kMaxNeckStrings; ++s) {
        auto* box = new QCheckBox(QString::number(s), this);
        box->setObjectName(QStringLiteral("string%1").arg(s));
        box->setChecked(true);
        stringsRow->addWidget(box);
        m_strings.push_back(box);
    }
    scope->addLayout(stringsRow, 0, 1, 1, 3);
    scope->addWidget(new QLabel(tr("Frets:"), this), 1, 0);
    m_spFirst = new QSpinBox(this);
    m_spFirst->setObjectName(QStringLiteral("firstFret"));
    m_spFirst->setRange(1, kMaxNeckFrets);
    m_spFirst->setValue(1);
    m_spLast = new QSpinBox(this);
    m_spLast->setObjectName(QStringLiteral("lastFret"));
    m_spLast->setRange(1, kMaxNeckFrets);
    m_spLast->setValue(12);
    scope->addWidget(m_spFirst, 1, 1);
    scope->addWidget(m_spLast, 1, 2);
    m_chScale = new QCheckBox(tr("Only the notes of the shown scale"), this);
    m_chScale->setObjectName(QStringLiteral("scaleOnly"));
    scope->addWidget(m_chScale, 1, 3);
    m_chFind = new QCheckBox(tr("Find every note"), this);
    m_chName = new QCheckBox(tr("Name this note"), this);
    m_chPlay = new QCheckBox(tr("Play this note"), this);
    m_chFind->setObjectName(QStringLiteral("askFind"));
    m_chName->setObjectName(QStringLiteral("askName"));
    m_chPlay->setObjectName(QStringLiteral("askPlay"));
    m_chFind->setChecked(true);
    m_chName->setChecked(true);
    // Stays off until SetListening(true) says that a note can be heard.
    m_chPlay->setEnabled(false);
    m_chPlay->setToolTip(tr("Needs the listening check"));
    m_chPlay->setWhatsThis(tr("Play this note: a place is marked and you play it on your guitar. Modora hears it "
                              "through the MIDI input port chosen under Configure > Preferences, Input, or else "
                              "through the capture device chosen there; the first note heard answers. Offered "
                              "when Modora can listen."));
    scope->addWidget(m_chFind, 2, 1);
    scope->addWidget(m_chName, 2, 2);
    scope->addWidget(m_chPlay, 2, 3);
    m_btnStart = new QPushButton(tr("Start"), this);
    m_btnStart->setObjectName(QStringLiteral("start"));
    scope->addWidget(m_btnStart, 0, 4, 3, 1);
    layout->addLayout(scope);

    m_lbQuestion = new QLabel(this);
    m_lbQuestion->setObjectName(QStringLiteral("question"));
    QFont big = m_lbQuestion->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_lbQuestion->setFont(big);
    layout->addWidget(m_lbQuestion);
    m_pNeck = new CQuizNeck(this);
    layout->addWidget(m_pNeck, 0, Qt::AlignHCenter);
    auto* names = new QHBoxLayout;
    for (int pc = 0; pc < 12; ++pc) {
        auto* b = new QPushButton(QString::fromLatin1(kPitchNames[pc]), this);
        b->setObjectName(QStringLiteral("note%1").arg(pc));
        // pc is captured by value, so each button keeps its own pitch class after the loop has
        // moved on.
        connect(b, &QPushButton::clicked, this, [this, pc] { OnNameChosen(pc); });
        names->addWidget(b);
        m_names.push_back(b);
    }
    layout->addLayout(names);
    auto* bottom = new QHBoxLayout;
    m_lbResult = new QLabel(this);
    m_lbResult->setObjectName(QStringLiteral("result"));
    m_lbScore = new QLabel(this);
    m_lbScore->setObjectName(QStringLiteral("score"));
    m_btnDone = new QPushButton(tr("Done"), this);
    m_btnDone->setObjectName(QStringLiteral("done"));
    auto* skip = new QPushButton(tr("Skip"), this);
    skip->setObjectName(QStringLiteral("skip"));
    // Kept in a member because its text switches between Skip and Next; the slot behind it is the
    // same for both.
    m_btnSkip = skip;
    skip->setWhatsThis(tr("Skip: the next question, this one left unanswered. After a wrong answer the button "
                          "reads Next, and the neck shows the right places with their names until it is pressed."));
    auto* close = new QPushButton(tr("Close"), this);
    bottom->addWidget(m_lbResult, 1);
    bottom->addWidget(m_lbScore);
    bottom->addWidget(m_btnDone);
    bottom->addWidget(skip);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_btnStart, &QPushButton::clicked, this, &CQuizDialog::Start);
    connect(m_btnDone, &QPushButton::clicked, this, &CQuizDialog::OnFretsDone);
    connect(skip, &QPushButton::clicked, this, &CQuizDialog::Skip);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pNeck, &CQuizNeck::clicked, this, &CQuizDialog::OnNeckClicked);
    // No answer can be given before Start: Ask enables the buttons that suit its question.
    m_btnDone->setEnabled(false);
    for (QPushButton* b : m_names)
        b->setEnabled(false);
}

CQuizDialog::~CQuizDialog() = default;

// Takes over the view's tuning, key and input settings. The document is kept by address, so it
// must outlive its use here; the state is a copy. The neck is built first, as the fret limits and
// the widget's size are read from it.
void CQuizDialog::SetNeck(const CKivra01Doc& doc, const FormState& state, const Preferences& prefs)
{
    m_pDoc = &doc;
    m_state = state;
    m_captureDevice = prefs.captureDevice.toUtf8();
    m_midiPort = prefs.midiInputPort;
    BuildScreenNeck(m_pNeck->Neck(), doc, state, prefs);
    // The quiz neck starts bare: notes left on it would give answers away.
    m_pNeck->Neck().ClearNotes();
    m_aOpenMidi.clear();
    const int nStrings = state.tuning.StringCount();
    // Open pitches in string order, entry 0 for string 1, the same order as the check boxes;
    // ScopeFromControls relies on that to pair them.
    for (int s = 1; s <= nStrings; ++s)
        m_aOpenMidi.push_back(SoundingMidi(state, s, 0));
    for (int s = 1; s <= kMaxNeckStrings; ++s) {
        m_strings[std::size_t(s - 1)]->setVisible(s <= nStrings);
        if (s <= nStrings)
            m_strings[std::size_t(s - 1)]->setText(QStringLiteral("%1 %2").arg(s).arg(StringName(state, s)));
    }
    // Lowering a spin box's maximum also pulls its value down: with 12 chosen and 10 frets drawn
    // it becomes 10.
    m_spFirst->setMaximum(m_pNeck->Neck().DrawnFrets());
    m_spLast->setMaximum(m_pNeck->Neck().DrawnFrets());
    // One bit per pitch class, bit 0 = C. C major sets bits 0, 2, 4, 5, 7, 9 and 11, which is
    // 0x0AB5.
    m_nScalePitchClasses = 0;
    for (int n = 0; n < ScaleNoteCount(state.nScaleType); ++n)
        if (const int pc = PitchClassOf(GetKeyNote(state.nKey, state.nScaleType, n)); pc >= 0)
            m_nScalePitchClasses |= std::uint16_t(1u << pc);
    // If no name could be read, all twelve notes are allowed, so that "only the scale" does not
    // leave nothing to ask.
    if (m_nScalePitchClasses == 0)
        m_nScalePitchClasses = 0x0FFF;
    m_pNeck->updateGeometry();
    m_pNeck->setFixedSize(m_pNeck->sizeHint());
}

// Switching off also unticks the box and closes the input, so a later Start cannot pick a kind of
// question nobody could answer.
void CQuizDialog::SetListening(bool bOn)
{
    m_bListening = bOn;
    m_chPlay->setEnabled(bOn);
    if (!bOn) {
        m_chPlay->setChecked(false);
        Listen(false, nullptr);
    }
}

// Whether an input is open at this moment, unlike m_bListening, which only says that it may be
// opened.
bool CQuizDialog::IsHearing() const
{
    return m_pListener && m_pListener->IsListening();
}

// Opens or closes the input. The listener is made at the first opening; closing without one does
// nothing and counts as success. An input already open is left running, and pWhy is then not
// touched.
bool CQuizDialog::Listen(bool bOn, QString* pWhy)
{
    if (!bOn) {
        if (m_pListener)
            m_pListener->Stop();
        return true;
    }
    if (!m_pListener) {
        m_pListener = new CNoteListener(this);
        connect(m_pListener, &CNoteListener::noteHeard, this, &CQuizDialog::OnHeardNote);
    }
    // A device that has gone gives way to the default one: the line saying
    // so shows where the answers do.
    return m_pListener->IsListening() || m_pListener->Start(m_captureDevice, m_midiPort, pWhy, pWhy);
}

// Closing the dialog hides it too, so the input is released however it leaves the screen. The next
// Start opens it again if needed.
void CQuizDialog::hideEvent(QHideEvent* pEvent)
{
    Listen(false, nullptr);
    QDialog::hideEvent(pEvent);
}

QuizScope CQuizDialog::ScopeFromControls() const
{
    QuizScope scope;
    // Before SetNeck has given a tuning, six strings in standard tuning stand in, the highest
    // first.
    scope.aOpenMidi = m_aOpenMidi.empty() ? std::vector<int>{64, 59, 55, 50, 45, 40} : m_aOpenMidi;
    scope.nStringMask = 0;
    // Bit i stands for string i + 1: strings 1 and 3 ticked give 5. The loop ends at the tuning's
    // last string, so a ticked but hidden box does not count.
    for (std::size_t i = 0; i < scope.aOpenMidi.size() && i < m_strings.size(); ++i)
        if (m_strings[i]->isChecked())
            scope.nStringMask |= 1u << i;
    // The two boxes may be set in either order: 12 and 5 ask frets 5 to 12.
    scope.nFirstFret = std::min(m_spFirst->value(), m_spLast->value());
    scope.nLastFret = std::max(m_spFirst->value(), m_spLast->value());
    scope.nPitchClasses = m_chScale->isChecked() ? m_nScalePitchClasses : std::uint16_t(0x0FFF);
    scope.kinds.clear();
    if (m_chFind->isChecked())
        scope.kinds.push_back(QuizKind::FindAll);
    if (m_chName->isChecked())
        scope.kinds.push_back(QuizKind::NameNote);
    if (m_chPlay->isChecked() && m_bListening)
        scope.kinds.push_back(QuizKind::PlayNote);
    return scope;
}

void CQuizDialog::Start()
{
    // A seed set beforehand makes the run of questions repeatable; otherwise the low 32 bits of
    // the clock serve.
    const std::uint32_t nSeed = m_nSeed ? *m_nSeed : std::uint32_t(QDateTime::currentMSecsSinceEpoch());
    const QuizScope scope = ScopeFromControls();
    // The input opens for "play this note"; if it cannot, the line saying
    // why stays in view (Skip passes such a question by).
    QString why;
    // Also closes an input left open by an earlier quiz when this one has no note to play.
    Listen(std::find(scope.kinds.begin(), scope.kinds.end(), QuizKind::PlayNote) != scope.kinds.end(), &why);
    m_pQuiz = std::make_unique<CQuiz>(scope, nSeed);
    m_lbResult->setText(why);
    m_lbScore->clear();
    // Ask must not run without a question to draw.
    if (!m_pQuiz->HasQuestions()) {
        m_lbQuestion->setText(tr("No note lies within these strings and frets."));
        return;
    }
    Ask();
}

// Draws the neck anew from the quiz's current question and m_clicked, so a place taken back loses
// its mark simply by not being drawn.
void CQuizDialog::MarkQuestion()
{
    CGuitarNeck& neck = m_pNeck->Neck();
    neck.ClearNotes();
    const std::optional<QuizQuestion>& q = m_pQuiz ? m_pQuiz->Current() : std::nullopt;
    if (!q || !m_pDoc)
        return;
    const MarkColours c = QuizMarkColours(*m_pDoc);
    if (q->kind == QuizKind::FindAll) {
        for (int f : m_clicked)
            neck.DrawNote(m_pNeck, std::int16_t(q->nString), std::int16_t(f), neck.KeyShape(), c.crKeyBack,
                          c.crKeyText, 0, kShowNoLabels);
    } else {
        // The marked place carries no label, since the name is what the question asks for.
        neck.DrawNote(m_pNeck, std::int16_t(q->nString), std::int16_t(q->nFret), neck.KeyShape(), c.crKeyBack,
                      c.crKeyText, 0, kShowNoLabels);
    }
    m_pNeck->update();
}

// Puts the right places on the neck with their names and locks the answer buttons. The question
// comes in as an argument, so this does not depend on what the quiz holds as current by now.
void CQuizDialog::ShowAnswer(const QuizQuestion& q)
{
    CGuitarNeck& neck = m_pNeck->Neck();
    neck.ClearNotes();
    const MarkColours c = QuizMarkColours(*m_pDoc);
    const std::vector<int> frets = q.kind == QuizKind::FindAll ? q.aFrets : std::vector<int>{q.nFret};
    for (int f : frets)
        neck.DrawNote(m_pNeck, std::int16_t(q.nString), std::int16_t(f), neck.KeyShape(), c.crKeyBack, c.crKeyText,
                      0, kShowNoteNames);
    m_pNeck->update();
    m_bAnswerShown = true;
    // The input stays open; the listener just has no note to expect until the next question.
    if (m_pListener)
        m_pListener->Expect(std::nullopt);
    m_btnDone->setEnabled(false);
    for (QPushButton* b : m_names)
        b->setEnabled(false);
    m_btnSkip->setText(tr("Next"));
    // Default and focused, so the keyboard can go on to the next question.
    m_btnSkip->setDefault(true);
    m_btnSkip->setFocus();
}

// Moves to the next question and sets up everything that depends on its kind. The caller makes
// sure that a quiz exists and has questions.
void CQuizDialog::Ask()
{
    m_bAnswerShown = false;
    m_btnSkip->setText(tr("Skip"));
    m_btnSkip->setDefault(false);
    const QuizQuestion& q = m_pQuiz->Next();
    // Emptied before MarkQuestion draws, or the places clicked for the last question would show up
    // again.
    m_clicked.clear();
    const QString note = QString::fromLatin1(kPitchNames[q.nPitchClass]);
    switch (q.kind) {
    case QuizKind::FindAll:
        m_lbQuestion->setText(tr("Find every %1 on the %2 string (string %3), then press Done.")
                                  .arg(note, StringName(m_state, q.nString))
                                  .arg(q.nString));
        break;
    case QuizKind::NameNote: m_lbQuestion->setText(tr("Name the marked note.")); break;
    case QuizKind::PlayNote: m_lbQuestion->setText(tr("Play the marked note.")); break;
    }
    if (m_pListener)
        m_pListener->Expect(q.kind == QuizKind::PlayNote ? std::optional<int>(q.nMidi) : std::nullopt);
    // Done goes with finding and the name buttons with naming; a note to play has neither and is
    // answered through the listener.
    m_btnDone->setEnabled(q.kind == QuizKind::FindAll);
    for (QPushButton* b : m_names)
        b->setEnabled(q.kind == QuizKind::NameNote);
    MarkQuestion();
    // Started last, so that setting up the question does not count as thinking time.
    m_clock.start();
}

// Common end of the three ways to answer. The quiz must have judged the answer already, as
// LastAnswer is read straight away; the callers' second argument sees to that.
void CQuizDialog::Answered(const QuizQuestion& q, bool bRight)
{
    const QuizAnswerRecord& a = *m_pQuiz->LastAnswer();
    const QString note = QString::fromLatin1(kPitchNames[a.nPitchClass]);
    // Milliseconds are shown as seconds with one decimal: 2300 becomes "2.3".
    m_lbResult->setText((bRight ? tr("Right: %1, in %2 s.") : tr("Wrong: it was %1 (%2 s)."))
                            .arg(note)
                            .arg(a.nMs / 1000.0, 0, 'f', 1));
    m_lbScore->setText(tr("%1 of %2 right").arg(m_pQuiz->Right()).arg(m_pQuiz->Asked()));
    // Sent before Ask moves the quiz on, while the record still belongs to this answer.
    emit answered(a);
    if (bRight)
        Ask();
    else
        ShowAnswer(q);
}

void CQuizDialog::OnNameChosen(int nPitchClass)
{
    if (!m_pQuiz || !m_pQuiz->Current() || m_pQuiz->Current()->kind != QuizKind::NameNote)
        return;
    // Copied before the quiz judges the answer, so Answered still has this question whatever
    // becomes of the current one.
    const QuizQuestion q = *m_pQuiz->Current();
    Answered(q, m_pQuiz->AnswerName(nPitchClass, int(m_clock.elapsed())));
}

// Called for whatever the listener hears; a note that sounds while another kind of question is up
// is dropped.
void CQuizDialog::OnHeardNote(int nMidi)
{
    if (!m_pQuiz || !m_pQuiz->Current() || m_pQuiz->Current()->kind != QuizKind::PlayNote)
        return;
    const QuizQuestion q = *m_pQuiz->Current();
    Answered(q, m_pQuiz->AnswerPlayed(nMidi, int(m_clock.elapsed())));
}

// Only places on the string asked for count, so a stray click elsewhere neither marks nor spoils
// the answer.
void CQuizDialog::OnNeckClicked(int nString, int nFret)
{
    if (!m_pQuiz || !m_pQuiz->Current() || m_pQuiz->Current()->kind != QuizKind::FindAll ||
        nString != m_pQuiz->Current()->nString)
        return;
    // A second click takes a place back.
    if (!m_clicked.erase(nFret))
        m_clicked.insert(nFret);
    MarkQuestion();
}

// Hands over the places as they stand; with none clicked, an empty list is judged like another
// answer.
void CQuizDialog::OnFretsDone()
{
    if (!m_pQuiz || !m_pQuiz->Current() || m_pQuiz->Current()->kind != QuizKind::FindAll)
        return;
    const QuizQuestion q = *m_pQuiz->Current();
    Answered(q, m_pQuiz->AnswerFrets(std::vector<int>(m_clicked.begin(), m_clicked.end()), int(m_clock.elapsed())));
}

// Serves as both Skip and Next. Nothing is answered, so the score line stays and no record is
// sent; before the first Start it does nothing.
void CQuizDialog::Skip()
{
    if (m_pQuiz && m_pQuiz->HasQuestions())
        Ask();
}
