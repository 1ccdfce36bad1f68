/*
 * Stands in for the message service while the object lives, recording each call in one list in the
 * order it came. Questions and button dialogs take their answers from one shared queue, text
 * inputs from another, so a test must queue answers in the order the program will ask. An empty
 * queue fails the test but still returns a value, so the program under test goes on.
 */
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include <algorithm>

ScriptedMessages::ScriptedMessages() {
    previous_ = setMessageService(this);
}

// Puts back whatever was installed before, so nested instances must be destroyed in reverse order
// of creation.
ScriptedMessages::~ScriptedMessages() {
    setMessageService(previous_);
}

QStringList ScriptedMessages::texts() const {
    QStringList list;
    for (const auto& s : shown_)
        list << s.text;
    return list;
}

QStringList ScriptedMessages::texts(const QString& kind) const {
    QStringList list;
    for (const auto& s : shown_)
        if (s.kind == kind) list << s.text;
    return list;
}

QList<QPair<int, int>> ScriptedMessages::tones() const {
    QList<QPair<int, int>> list;
    // A tone is stored with its frequency as the title and its duration as the text, hence the
    // conversion back to numbers.
    for (const auto& s : shown_)
        if (s.kind == "tone") list.append({s.title.toInt(), s.text.toInt()});
    return list;
}

void ScriptedMessages::information(const QString& title, const QString& text) {
    shown_.push_back({"information", title, text});
}

bool ScriptedMessages::question(const QString& caption, const QString& text, bool defaultYes) {
    shown_.push_back({"question", caption, text, defaultYes});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    // Only 1 counts as Yes; any other queued button result reads as No here.
    return answer == 1;
}

int ScriptedMessages::buttonDialog(const QString& text, QMessageBox::Icon, QMessageBox::StandardButtons,
                                   const QStringList&) {
    shown_.push_back({"buttons", text, text});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << text.toStdString();
        return 0;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool ScriptedMessages::textInput(const QString& caption, const QString& prompt, QString& value) {
    shown_.push_back({"input", caption, prompt});
    if (texts_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return false;
    }
    // Position in the whole script, not in the queue: after one answerText, cancelText records 0 +
    // 2 - 1 = 1, which matches the second input even if the first was already taken.
    const size_t index = textsTaken_++;
    const QString answer = texts_.front();
    texts_.pop_front();
    // The entry is already off the queue, so a cancelled input uses up its turn and leaves the
    // caller's value untouched.
    if (std::find(cancelled_.begin(), cancelled_.end(), index) != cancelled_.end()) return false;
    value = answer;
    return true;
}

void ScriptedMessages::error(const QString& message, const QString& unitName, QWidget*) {
    shown_.push_back({"error", unitName, message});
}

void ScriptedMessages::tone(int frequency, int duration) {
    shown_.push_back({"tone", QString::number(frequency), QString::number(duration)});
}
