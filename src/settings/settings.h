#pragma once
// Every label, colour, width and switch of the analysis chart, the title of
// new surveys, the recovery-graph width, the last scale and the remembered
// printer settings. Kept in QZRSET.INI; colours are palette indices 0 to 15,
// widths pixels unless said otherwise.
#include <cstdint>
#include <string>

namespace qz {

// The printer the chart was last set up for (printer settings dialog).
struct PrinterSettings {
    std::string ApliPrinter;    // device name
    int16_t ApliPSize = 9;      // paper size code (9 = A4)
    int16_t ApliPBin = 7;       // paper bin code (7 = automatic)
    int16_t ApliPOrient = 1;    // 1 portrait, 2 landscape
    int16_t copies = 1;
    // Whether the paper above was chosen (read from the settings file or set
    // in the printer settings dialog) rather than left at its start value.
    bool paperRemembered = false;

    bool operator==(const PrinterSettings&) const = default;
};

struct Settings {
    std::string Scale = "1/200";
    int16_t scaleDenominator = 200;
    std::string Column = "層 区 分 ";
    std::string Siken0 = "現 場 透 水 試 験";
    std::string Siken1 = "揚[注]水量";
    std::string Tani1 = "(l/min)";
    int16_t QUnit = 0;                       // key "Q-Unit"
    std::string Kigou0 = "Q[Q']";
    std::string Kigou1 = "Q";
    std::string Kigou2 = "Q'";
    std::string Siken2 = "経過時間";
    std::string Siken3 = "水位回復曲線";
    std::string Siken4 = "ＪＦＴ";
    std::string Siken5 = "非定常法";
    int16_t kUnit = 0;                       // key "k-Unit": 0 cm/sec, 1 m/sec
    int16_t KeisanShiki = 0;
    std::string Zumei1 = "掘削中の孔内水位変化 (GL-m)";
    std::string Sagyomae = "前";
    std::string Sagyogo = "後";
    float SuiiWaku0 = 60;
    float SuiiWaku1 = 60;
    std::string Zuban1 = "図　－　　地下水調査総括図";
    int16_t ZuIchi = 0;
    std::string Suiinasi = "なし";
    std::string Datanasi = "－";
    std::string KensoTitle[3] = {"地下水検層結果", "地下水検層結果", "地下水検層結果"};
    std::string KensoTani[3] = {"比抵抗値変化量(kΩ･cm)", "比抵抗測定値(kΩ･cm)", "比抵抗値回復率(％)"};
    std::string Hantei0 = "備　　考";
    int16_t AQTcolor = 9;
    int16_t JFTcolor = 12;
    int16_t JFTKukanRed = 255, JFTKukanGreen = 255, JFTKukanBlue = 255;
    int16_t AQTLine = 2;
    int16_t WLcolor1 = 9;
    int16_t WLcolor2 = 12;
    int16_t CPcolor = 2;
    int16_t BHcolor = 5;
    int16_t CPLine = 3;
    int16_t BHLine = 1;
    int16_t ThinLine = 2;
    int16_t BoldLine = 4;
    int16_t DefLegend = 1;
    int16_t CPWMargin = 30;
    int16_t LegFrame = 1;
    std::string LegWL0 = "凡　例";
    std::string LegWL1 = "作業前水位";
    std::string LegWL2 = "作業後水位";
    std::string BeforeMark = "▽";
    std::string AfterMark = "▼";
    std::string LegCP = "保孔管挿入深度";
    std::string LegBH = "掘削深度";
    std::string LegCSTWL0 = "▽自然水位";
    std::string LegCSTWL1 = "▼揚注水位";
    int16_t KaifukuWid = 60;
    PrinterSettings printer;
    int16_t BikouranSW = 1;
    std::string HeadTitle = "水頭分布図";
    float HeadWidth = 30;
    float BikouWid = 30;
    int16_t KijiSW = 1;
    int16_t WHeadSW = 0;
    int16_t KijiStuckSW = 0;
    float WHeadPitch = 0.2f;
    int16_t WHeadColor = 11;
    int16_t FallWLColor = 12;
    std::string WHeadLgd = "上昇水位";
    std::string FallLgd = "下降水位";
    std::string DeptPosLeg = "位置水頭";

    // Set on platforms where the program shows its own printer dialog; the
    // Apli keys are written only then.
    bool ownPrinterDialog = true;

    bool operator==(const Settings&) const = default;
};

}  // namespace qz
