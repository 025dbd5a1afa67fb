/*
 * Tracks one entered field and at most one refused field. Entered records the text to bring back,
 * and Refuse restores that text, beeps and selects the field again. Accepted, or entering a
 * different field, ends the refusal. HoldsBack stops OK only once per refusal because it clears
 * the refusal as it answers.
 */
#include "app/common/field_refusal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace qz {
namespace {

void SelectAgain(QLineEdit* field) {
    // After the focus change that left the field has ended.
    QTimer::singleShot(0, field, [field] {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    });
}

}  // namespace

void FieldRefusal::Entered(QWidget* field) {
    if (refused_ && field != refused_) refused_ = nullptr;
    entered_ = field;
    auto* edit = qobject_cast<QLineEdit*>(field);
    enteredText_ = edit ? edit->text() : QString();
}

QString FieldRefusal::Refuse(QLineEdit* field, const QString& fallback) {
    // The entered text applies only when this is the field last entered; otherwise fallback is
    // shown.
    const QString previous = field == entered_ ? enteredText_ : fallback;
    field->setText(previous);
    QApplication::beep();
    refused_ = field;
    SelectAgain(field);
    return previous;
}

void FieldRefusal::Accepted(QWidget* field) {
    if (field == refused_) refused_ = nullptr;
}

bool FieldRefusal::HoldsBack() {
    if (!refused_) return false;
    SelectAgain(refused_);
    refused_ = nullptr;
    return true;
}

}  // namespace qz
