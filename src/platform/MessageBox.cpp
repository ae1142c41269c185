/*
 * Shows modal messages and questions, or passes their text to an installed handler and opens no
 * box. Each call first counts itself as open, then tries the handler, then runs a box whose nested
 * event loop still delivers events, so code run from there can ask IsMessageBoxOpen.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

const char* const kAppName = "Modora 1";

namespace {
// Built on first use, so a handler can be set even during another file's static initialisation.
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

// A count, not a flag: a second box opened from the first one's event loop gives 1, 2, 1, 0, so
// closing it leaves the first counted.
int g_nOpenBoxes = 0;

// Counts the boxes open, so that work arriving meanwhile can wait for them.
class OpenBox {
public:
    OpenBox() { ++g_nOpenBoxes; }
    ~OpenBox() { --g_nOpenBoxes; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

QWidget* DefaultParent(QWidget* pParent)
{
    return pParent ? pParent : QApplication::activeWindow();
}
}  // namespace

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

bool IsMessageBoxOpen()
{
    return g_nOpenBoxes > 0;
}

void AfxMessageBox(const QString& text, QWidget* pParent)
{
    const OpenBox open;
    if (Handler()) {
        Handler()(text, false);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppName), text, QMessageBox::Ok,
                    DefaultParent(pParent));
    box.exec();
}

MessageAnswer AskYesNoCancel(const QString& text, QWidget* pParent)
{
    const OpenBox open;
    if (Handler())
        return Handler()(text, true);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppName), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, DefaultParent(pParent));
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Escape or closing the window ends here too.
    default: return MessageAnswer::Cancel;
    }
}

bool AskYesNo(const QString& text, QWidget* pParent)
{
    const OpenBox open;
    if (Handler())
        return Handler()(text, true) == MessageAnswer::Yes;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppName), text, QMessageBox::Yes | QMessageBox::No,
                    DefaultParent(pParent));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
