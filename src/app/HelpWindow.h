#pragma once
class QWidget;

// Shows the user guide built into the program, in a window of its own.
void ShowHelpWindow(QWidget* pParent);
