/*
 * Builds the focus-move table for the graph options dialog. Each row names a field and the
 * controls that Enter, Down and Up lead to, all found by object name through the caller's
 * `control` lookup. Within a tab the rows follow the fields' order and wrap from the last back to
 * the first, so each tab is a closed ring. A null target leaves that key to the control itself.
 * The table holds the widgets as found while it is built, so the dialog's controls must already
 * exist under their final names.
 */
#include "app/options/graph_options_keys.h"

namespace qz {

// `named` turns a name prefix into a function from an index to a control; for example,
// named("TxbTousui")(13) looks up "TxbTousui_13". The lambdas capture `control` by reference and
// are used only inside this call.
KeyMoves GraphOptionsKeyMoves(const std::function<QWidget*(const QString&)>& control) {
    auto named = [&control](const char* group) {
        return [&control, group](int i) { return control(QString("%1_%2").arg(group).arg(i)); };
    };
    // The numeric suffixes are not the visiting order: T(13) sits between C(2) and T(8), and K(14)
    // between K(8) and K(9), as in the model's field table.
    const auto L = named("TxbLineWidth");
    const auto T = named("TxbTousui");
    const auto K = named("TxbKussaku");
    const auto S = named("TxbKenso");
    const auto C = named("CmbLineColor");
    // W covers the water-level colour lists of 掘削中水位, and C covers the line colour lists of the
    // other tabs. Both get null Down and Up in their rows.
    const auto W = named("CmbWLColor");

    // In the colour lists only Enter moves: the arrows change the colour.
    KeyMoves moves = {
        // 全般(&W)
        //  field    Enter    Down     Up
        {   L(0),    L(1),    L(1),    L(10)  },
        {   L(1),    L(2),    L(2),    L(0)   },
        {   L(2),    L(3),    L(3),    L(1)   },
        {   L(3),    L(4),    L(4),    L(2)   },
        {   L(4),    L(5),    L(5),    L(3)   },
        {   L(5),    L(6),    L(6),    L(4)   },
        {   L(6),    L(7),    L(7),    L(5)   },
        {   L(7),    C(0),    C(0),    L(6)   },
        {   C(0),    C(1),    nullptr, nullptr},
        {   C(1),    L(8),    nullptr, nullptr},
        {   L(8),    L(9),    L(9),    C(1)   },
        {   L(9),    L(10),   L(10),   L(8)   },
        {   L(10),   L(0),    L(0),    L(9)   },

        // 透水試験(&A)
        {   T(0),    T(1),    T(1),    T(12)  },
        {   T(1),    T(2),    T(2),    T(0)   },
        {   T(2),    T(3),    T(3),    T(1)   },
        {   T(3),    T(4),    T(4),    T(2)   },
        {   T(4),    T(5),    T(5),    T(3)   },
        {   T(5),    T(6),    T(6),    T(4)   },
        {   T(6),    T(7),    T(7),    T(5)   },
        {   T(7),    C(2),    C(2),    T(6)   },
        {   C(2),    T(13),   nullptr, nullptr},
        {   T(13),   T(8),    T(8),    C(2)   },
        {   T(8),    T(9),    T(9),    T(13)  },
        {   T(9),    C(3),    C(3),    T(8)   },
        {   C(3),    T(10),   nullptr, nullptr},
        {   T(10),   T(11),   T(11),   C(3)   },
        {   T(11),   T(12),   T(12),   T(10)  },
        {   T(12),   T(0),    T(0),    T(11)  },

        // 掘削中水位(&B)
        {   K(0),    K(1),    K(1),    K(13)  },
        {   K(1),    K(2),    K(2),    K(0)   },
        {   K(2),    K(3),    K(3),    K(1)   },
        {   K(3),    K(4),    K(4),    K(2)   },
        {   K(4),    K(5),    K(5),    K(3)   },
        {   K(5),    K(6),    K(6),    K(4)   },
        {   K(6),    W(0),    W(0),    K(5)   },
        {   W(0),    W(1),    nullptr, nullptr},
        {   W(1),    W(2),    nullptr, nullptr},
        {   W(2),    K(7),    nullptr, nullptr},
        {   K(7),    W(3),    W(3),    W(2)   },
        {   W(3),    K(8),    nullptr, nullptr},
        {   K(8),    K(9),    K(14),   W(3)   },
        {   K(14),   K(9),    K(9),    K(8)   },
        {   K(9),    K(10),   K(10),   K(14)  },
        {   K(10),   K(11),   K(11),   K(9)   },
        {   K(11),   K(12),   K(12),   K(10)  },
        {   K(12),   K(13),   K(13),   K(11)  },
        {   K(13),   K(0),    K(0),    K(12)  },
    };
    // 地下水検層(&S): round the six boxes.
    for (int i = 0; i < 6; ++i) moves.push_back({S(i), S((i + 1) % 6), S((i + 1) % 6), S((i + 5) % 6)});
    // The table ends with the six 地下水検層 rows. For example, i = 5 gives S(5) leading to S(0) on
    // Enter and Down and to S(4) on Up, which closes that tab's ring.
    return moves;
}

}  // namespace qz
