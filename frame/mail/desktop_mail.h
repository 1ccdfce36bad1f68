#pragma once
#include "frame/mail/mail_message.h"

#include <QString>
#include <QStringList>

#include <functional>

// Handing a message to the desktop's mail program (xdg-email), which opens it for the user to finish.

// Arguments of xdg-email for the message: subject, copies, blind copies, body, attachments, then the main
// recipients (always valid addresses, so none can pass for an option).
QStringList desktopMailArguments(const QString& subject, const QString& body,
                                 const MailRecipients& recipients, const QStringList& attachments);

// Runs xdg-email with the arguments and waits for it; returns its exit code, or -1 when it could not be
// started. Tests install a stand-in; nullptr restores the real one. Returns the previous runner.
using DesktopMailRunner = std::function<int(const QStringList& arguments)>;
DesktopMailRunner setDesktopMailRunner(DesktopMailRunner runner);
int runDesktopMail(const QStringList& arguments);
