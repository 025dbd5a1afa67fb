/*
 * Provides an event filter, installed on each field named in a KeyMove, that moves the focus by
 * key. Enter, the arrows and Shift with the arrows jump to the neighbours that the KeyMove names,
 * subject to its flags. When a field is entered, a line edit's text is selected and a plain text
 * box puts its cursor at the start. Optional hooks see keys first and are told of entries and
 * leavings. SetMoves removes the filter from the previous fields before it installs the new set.
 */
#include "app/common/key_moves.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qz {

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

KeyMoveFilter::KeyMoveFilter(QObject* owner, KeyMoves moves, Hooks hooks) : QObject(owner), hooks_(std::move(hooks)) {
    SetMoves(std::move(moves));
}

void KeyMoveFilter::SetMoves(KeyMoves moves) {
    // The stored keys are const pointers, hence the cast needed to call removeEventFilter.
    for (auto& [field, move] : moves_) const_cast<QWidget*>(field)->removeEventFilter(this);
    moves_.clear();
    for (KeyMove& move : moves) {
        // Entries without a field are skipped, and a field listed twice keeps its last move.
        if (!move.field) continue;
        move.field->installEventFilter(this);
        moves_[move.field] = move;
    }
}

const KeyMove* KeyMoveFilter::MoveOf(const QWidget* field) const {
    auto it = moves_.find(field);
    return it == moves_.end() ? nullptr : &it->second;
}

void KeyMoveFilter::MoveTo(QWidget* target) {
    if (target) target->setFocus(Qt::OtherFocusReason);
}

bool KeyMoveFilter::OnKey(QWidget* field, const KeyMove& move, QKeyEvent* event) {
    // The key hook runs first and can consume any key, including those handled below.
    if (hooks_.key && hooks_.key(field, event)) return true;
    const int key = event->key();
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (IsEnterKey(key)) {
        // With EnterTyped the Enter key goes on to the field itself. Otherwise it is consumed even
        // when move.enter is null, so it never reaches the dialog's default button.
        if (move.flags & EnterTyped) return false;
        MoveTo(move.enter);
        return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        QWidget* target = key == Qt::Key_Down ? move.down : move.up;
        if (!target) return false;
        // Up and Down move without Shift unless ArrowsNeedShift is set; with no target the key is
        // left to the field.
        if ((move.flags & ArrowsNeedShift) && !shift) return false;
        MoveTo(target);
        return true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        QWidget* target = key == Qt::Key_Left ? move.left : move.right;
        if (!target) return false;
        // Left and Right work the other way round: they need Shift, so plain arrows still move the
        // caret, unless SidewaysWithoutShift is set.
        if (!shift && !(move.flags & SidewaysWithoutShift)) return false;
        MoveTo(target);
        return true;
    }
    return false;
}

void KeyMoveFilter::OnEntered(QWidget* field, const KeyMove& move, Qt::FocusReason reason) {
    if (!(move.flags & NoSelectOnEntry)) {
        auto* list = qobject_cast<QComboBox*>(field);
        QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(field);
        if (edit) {
            edit->selectAll();
            // A mouse click places the caret after the focus arrives.
            if (reason == Qt::MouseFocusReason) {
                QPointer<QLineEdit> later(edit);
                QTimer::singleShot(0, edit, [later] {
                    if (later) later->selectAll();
                });
            }
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(field); box && reason != Qt::MouseFocusReason) {
            // Entering a plain text box by keyboard starts at the top, while a click keeps the
            // cursor where it landed.
            box->moveCursor(QTextCursor::Start);
        }
    }
    if (hooks_.entered) hooks_.entered(field, reason);
}

bool KeyMoveFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    auto it = field ? moves_.find(field) : moves_.end();
    if (it == moves_.end()) return false;
    const KeyMove& move = it->second;
    switch (event->type()) {
    case QEvent::KeyPress: return OnKey(field, move, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that comes back on window activation or after a popup closes does not count as an
        // entry, so the text is not selected again and the entered hook is not called.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) OnEntered(field, move, reason);
        return false;
    }
    case QEvent::FocusOut:
        // Leaving for a popup, such as a combo box's list, does not count as leaving the field.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && hooks_.left) hooks_.left(field);
        return false;
    default: return false;
    }
}

}  // namespace qz
