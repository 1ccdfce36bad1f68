#pragma once
#include "frame/services/messages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// The message service of the tests: records everything shown and answers questions from a script.
// A question with no scripted answer fails the test (and answers No).
class ScriptedMessages final : public MessageService {
public:
    struct Shown {
        QString kind; // "information", "question", "buttons", "input", "error", "tone"
        QString title;
        QString text;
        bool defaultYes = false;
    };

    ScriptedMessages();           // installs itself
    ~ScriptedMessages() override; // restores the previous service

    // Answers for the coming questions, in order.
    void answerYes() { answers_.push_back(1); }
    void answerNo() { answers_.push_back(0); }
    void answerButton(int result) { answers_.push_back(result); }
    void answerText(const QString& text) { texts_.push_back(text); }
    void cancelText() {
        texts_.push_back(QString());
        cancelled_.push_back(textsTaken_ + texts_.size() - 1);
    }

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const; // the texts of everything shown, in order
    QStringList texts(const QString& kind) const;
    bool saw(const QString& text) const { return texts().contains(text); }
    // The tones played, as (frequency, duration) pairs, in order.
    QList<QPair<int, int>> tones() const;
    void clear() { shown_.clear(); }

    void information(const QString& title, const QString& text) override;
    bool question(const QString& caption, const QString& text, bool defaultYes) override;
    int buttonDialog(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                     const QStringList& captions) override;
    bool textInput(const QString& caption, const QString& prompt, QString& value) override;
    void error(const QString& message, const QString& unitName, QWidget* form) override;
    void tone(int frequency, int duration) override;

private:
    MessageService* previous_ = nullptr;
    QList<Shown> shown_;
    std::deque<int> answers_;
    std::deque<QString> texts_;
    std::vector<size_t> cancelled_;
    size_t textsTaken_ = 0;
};
