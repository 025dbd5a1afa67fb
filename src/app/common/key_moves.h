#pragma once
// Where Enter and the arrow keys take the focus in a window, given as a table
// of moves, and the select-on-entry rule of its text fields. A window fills a
// KeyMoves table and hands it to one KeyMoveFilter; no window writes its own
// key event code for these moves.
//
// The rules, for every field of the table:
// - Enter (either key) never reaches the field: the focus goes to `enter`, or
//   stays where it is when `enter` is empty. Fields marked EnterTyped keep
//   their Enter (an article box taking line breaks).
// - Down and Up go to `down` and `up` when given; otherwise the field keeps
//   the key. ArrowsNeedShift: the plain arrows stay with the field (a list
//   picking its item) and Shift+Down / Shift+Up move.
// - Shift+Left and Shift+Right go to `left` and `right` when given;
//   SidewaysWithoutShift makes the plain Left and Right move instead.
// - A moving key only moves the focus: it never changes a value.
// - Entering a line edit (or an editable list's text) selects its whole text,
//   also after a mouse click has placed the caret; a plain-text box entered
//   from the keyboard shows its start.
#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QWidget;

namespace qz {

enum KeyMoveFlag : unsigned {
    EnterTyped = 1u << 0,
    ArrowsNeedShift = 1u << 1,
    SidewaysWithoutShift = 1u << 2,
    NoSelectOnEntry = 1u << 3,
};

struct KeyMove {
    QWidget* field = nullptr;
    QWidget* enter = nullptr;
    QWidget* down = nullptr;
    QWidget* up = nullptr;
    QWidget* left = nullptr;
    QWidget* right = nullptr;
    unsigned flags = 0;
};
using KeyMoves = std::vector<KeyMove>;

class KeyMoveFilter : public QObject {
public:
    // What the window adds to the moves: work on entering and leaving a field
    // (after the select-on-entry rule), and a look at each key first: a key
    // for which `key` returns true is taken as handled and not moved.
    struct Hooks {
        std::function<void(QWidget* field, Qt::FocusReason reason)> entered;
        std::function<void(QWidget* field)> left;
        std::function<bool(QWidget* field, QKeyEvent* event)> key;
    };

    // The owner deletes the filter first in its destructor when the hooks use
    // it: its fields lose the focus while they are being destroyed.
    KeyMoveFilter(QObject* owner, KeyMoves moves, Hooks hooks = {});

    // Replaces the table (a window whose fields change, e.g. a paged list).
    void SetMoves(KeyMoves moves);
    const KeyMove* MoveOf(const QWidget* field) const;

    // Sets the focus the way a move does (select-on-entry included).
    static void MoveTo(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(QWidget* field, const KeyMove& move, QKeyEvent* event);
    void OnEntered(QWidget* field, const KeyMove& move, Qt::FocusReason reason);

    std::map<const QWidget*, KeyMove> moves_;
    Hooks hooks_;
};

// True for Return and the keypad's Enter.
bool IsEnterKey(int key);

}  // namespace qz
