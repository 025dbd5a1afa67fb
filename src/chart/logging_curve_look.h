#pragma once
// How a logging run's curve looks: its pen, its colour and its mark. The
// chart's curves and legend and the sample beside each run in the logging
// settings window all draw through these, so the window shows what the chart
// will draw.
#include "chart/surface.h"

namespace qz {

struct LoggingCurveRow;

inline constexpr const char* kNoMark = "なし";

// Line types 0 to 2 are solid, dashed and dotted; anything else draws solid.
int CurveStyle(const LoggingCurveRow& curve);
// A width below one pixel would draw nothing at all.
int CurveWidth(const LoggingCurveRow& curve);
Rgb CurveColour(const LoggingCurveRow& curve);
// A mark is printed only when there is one and its size has something to
// print (above 0 points).
bool HasMark(const LoggingCurveRow& curve);

// The sample of a run's curve on a picture of `width` × `height` surface units
// (the surface's origin at the picture's top-left corner, its units at the
// screen's resolution so that points are points). The picture is taken as a
// space 585 wide and 270 high: a line from (5, 135) to (580, 135) in the
// curve's pen and colour, and its mark in "ＭＳ ゴシック" centred on (293, 140).
void DrawLoggingCurveSample(Surface& surface, const LoggingCurveRow& curve, double width, double height);

}  // namespace qz
