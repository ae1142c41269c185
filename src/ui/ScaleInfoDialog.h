#pragma once
// The modeless Scale Info window: the notes of the current scale from tonic
// to tonic, the interval of each above the tonic, and the whole and half
// steps between them, drawn in TAB columns under three labels.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>

#include "platform/DrawSurface.h"
#include "ui/DialogUnits.h"

class QLabel;

// The three lines the window draws, in this order, and below them the lines
// of the mode shown, empty unless a mode of the major scale other than
// Ionian is.
struct ScaleInfoText {
    QString strKeyNotes;
    QString strIntervals;
    QString strSteps;
    QString strModeTitle;
    QString strModeNotes;
    QString strModeIntervals;
    QString strModeSteps;
};

// The lines for key nKey and scale type nScaleType: the notes with the tonic
// again as the octave, the intervals closed by "1", and the steps; with
// Major and a mode other than Ionian, that mode from its own key note:
// heading ("D Dorian"), notes, intervals and steps.
ScaleInfoText BuildScaleInfoText(int nKey, int nScaleType, int nMode = 0);

class CScaleInfoDialog : public QDialog {
    Q_OBJECT
public:
    // Where each line starts, in client pixels of the dialog font the window
    // was made for: key notes, intervals, steps. The steps start further
    // right so that each stands between its notes.
    static constexpr std::array<QPoint, 3> kLineOrigins{QPoint(100, 23), QPoint(100, 70), QPoint(125, 115)};
    // The mode's heading, notes, intervals and steps below them, in the
    // same columns.
    static constexpr std::array<QPoint, 4> kModeLineOrigins{QPoint(100, 160), QPoint(100, 190),
                                                            QPoint(100, 220), QPoint(125, 250)};
    // Where line nLine starts in a dialog font of these units.
    static QPoint LineOrigin(const CDialogUnits& units, size_t nLine);
    static QPoint ModeLineOrigin(const CDialogUnits& units, size_t nLine);
    // The lines' font: 10-point Arial.
    static CFontSpec LineFont() { return CFontSpec{QStringLiteral("Arial"), 100}; }

    // The window belongs to pOwner, the main window, and deletes itself when
    // it is closed.
    explicit CScaleInfoDialog(QWidget* pOwner);
    ~CScaleInfoDialog() override;

    // Moves the window to its place relative to the owner's client area.
    void MoveToTemplatePosition();

    // New lines from the view; the window repaints with them.
    void OnScaleInfoUpdate(const ScaleInfoText& text);

    // A single blank until first set.
    QString m_strKeyNotes = QStringLiteral(" ");
    QString m_strIntervals = QStringLiteral(" ");
    QString m_strSteps = QStringLiteral(" ");
    // Empty while no mode lines are shown.
    QString m_strModeTitle;
    QString m_strModeNotes;
    QString m_strModeIntervals;
    QString m_strModeSteps;

    QLabel* m_stKeyNotes;
    QLabel* m_stIntervals;

signals:
    // The user closed the window (close box or Escape); the view forgets it.
    void closed();

public slots:
    // Escape and the close box end here; the window goes away for good.
    void done(int nResult) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    // Places the labels for the window's font and fixes its size.
    void LayOutDialog();

    CDialogLayout m_layout;
};
