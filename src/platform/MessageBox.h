#pragma once
// Every message the program shows goes through here: a box captioned
// "Modora 1" with an OK button (or Yes, No and Cancel for the save prompt).
// Tests install a handler that answers instead of a person.
#include <QString>
#include <functional>

class QWidget;

extern const char* const kAppName;  // "Modora 1"

enum class MessageAnswer { Ok, Yes, No, Cancel };

using MessageHandler = std::function<MessageAnswer(const QString& text, bool bYesNoCancel)>;

// Replaces the boxes by a handler (an empty handler restores the boxes).
void SetMessageHandler(MessageHandler handler);

// A message with an OK button; returns when it is closed.
void AfxMessageBox(const QString& text, QWidget* pParent = nullptr);
// A question with Yes, No and Cancel.
MessageAnswer AskYesNoCancel(const QString& text, QWidget* pParent = nullptr);
// A question with Yes and No (No is the default); true for Yes. A handler
// answers it as a question: anything but Yes counts as No.
bool AskYesNo(const QString& text, QWidget* pParent = nullptr);

// True while one of the boxes above is open (or its handler answers).
bool IsMessageBoxOpen();
