#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

const char* const kAppName = "Modora 1";

namespace {
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

QWidget* DefaultParent(QWidget* pParent)
{
    return pParent ? pParent : QApplication::activeWindow();
}
}  // namespace

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

void AfxMessageBox(const QString& text, QWidget* pParent)
{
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
    if (Handler())
        return Handler()(text, true);
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppName), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, DefaultParent(pParent));
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}
