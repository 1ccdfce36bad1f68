/*
 * Declares the message service that talks to the user through Qt dialogs. It holds no state of its
 * own, and its blocking calls return once the user has answered.
 */
#pragma once
#include "frame/services/messages.h"

// The program's message service: Qt dialogs in the main window's colour.
class QtMessageService final : public MessageService {
public:
    void information(const QString& title, const QString& text) override;
    bool question(const QString& caption, const QString& text, bool defaultYes) override;
    int buttonDialog(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                     const QStringList& captions) override;
    bool textInput(const QString& caption, const QString& prompt, QString& value) override;
    // Overrides the base version, which would fall back to textInput and show the typed
    // characters.
    bool secretInput(const QString& caption, const QString& prompt, QString& value) override;
    void error(const QString& message, const QString& unitName, QWidget* form) override;
    void tone(int frequency, int duration) override;
};
