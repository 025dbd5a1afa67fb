/*
 * Builds the focus table for FrmSettei. Each entry names a field and where Enter, Down and Up send
 * the focus. Controls are found by the same "name_index" object names the dialog registers, and a
 * name that finds nothing gives nullptr.
 */
#include "app/logging_settings/logging_settings_keys.h"

#include "app/logging_settings/logging_settings_model.h"

namespace qz {

KeyMoves LoggingSettingsKeyMoves(const std::function<QWidget*(const QString&)>& control,
                                 const LoggingSettingsModel& model) {
    // Returns a function of the index; it holds control by reference and is used only while the
    // table is built.
    auto named = [&control](const char* group) {
        return [&control, group](int i) { return control(QString("%1_%2").arg(group).arg(i)); };
    };
    const auto Sakuzu = named("OptSakuzu");
    const auto Memori = named("CmbMemori");
    const auto Hanrei = named("OptHanrei");
    const auto Sensyu = named("CmbSensyu");
    const auto Color = named("CmbColor");
    const auto Futosa = named("TxtFutosa");
    const auto Mark = named("CmbMark");
    const auto Okisa = named("TxtOkisa");
    const auto Plot = named("ChkSakuzu");
    QWidget* const file = control("SdtFname");
    QWidget* const maximum = control("CmbMax");
    QWidget* const logScale = control("ChkTaisu");

    KeyMoves moves = {
        //  field        Enter        Down         Up
        {   file,        Sakuzu(0),   Sakuzu(0),   Hanrei(3) , nullptr, nullptr, NoSelectOnEntry},
        {   Sakuzu(0),   maximum,     Sakuzu(1),   Plot(9)   },
        {   Sakuzu(1),   maximum,     Sakuzu(2),   Sakuzu(0) },
        {   Sakuzu(2),   Memori(0),   Hanrei(0),   Sakuzu(1) },
        {   maximum,     Memori(0),   nullptr,     nullptr   },
        {   logScale,    Memori(0),   nullptr,     nullptr   },
        {   Memori(0),   Memori(1),   nullptr,     nullptr   },
        {   Memori(1),   Memori(2),   nullptr,     nullptr   },
        {   Memori(2),   Hanrei(0),   nullptr,     nullptr   },
        {   Hanrei(4),   Sensyu(0),   Futosa(0),   Hanrei(3) },
    };
    // Legend buttons 0 to 3 go to the next position on Enter and Down; Up from the first goes back
    // to the last plot kind.
    for (int i = 0; i < 4; ++i) moves.push_back({Hanrei(i), Hanrei(i + 1), Hanrei(i + 1), i == 0 ? Sakuzu(2) : Hanrei(i - 1)});
    for (int i = 0; i < kLoggingCurveRows; ++i) {
        // -1 when i is the last row or the next run has no label; Enter in the plot box then wraps
        // to the first plot kind.
        const int next = model.RunAfterPlotBox(i);
        // Enter runs along the line; the boxes of widths and sizes also go
        // up and down their columns with the arrows.
        moves.push_back({Sensyu(i), Color(i)});
        moves.push_back({Color(i), Futosa(i)});
        // Down from the last width box crosses to the first size box, and Up from the first goes
        // to the legend.
        moves.push_back({Futosa(i), Mark(i), i < 9 ? Futosa(i + 1) : Okisa(0), i > 0 ? Futosa(i - 1) : Hanrei(3)});
        moves.push_back({Mark(i), Okisa(i)});
        moves.push_back({Okisa(i), Plot(i), i < 9 ? Okisa(i + 1) : Sakuzu(0), i > 0 ? Okisa(i - 1) : Futosa(3)});
        moves.push_back({Plot(i), next >= 0 ? Sensyu(next) : Sakuzu(0)});
    }
    return moves;
}

}  // namespace qz
