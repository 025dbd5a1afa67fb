#pragma once
// Which name the strata editor writes a strata file under. The list is only
// ever written as a .CLM file: a borehole-log name or a name without an
// extension is turned into the .CLM name beside it. Names may use "\" or "/".
#include <string>
#include <string_view>

namespace qz {

// The first three characters after the last "." of the file name, in upper
// case ("" when the file name has no "."). Only the file name counts: a dot in
// a folder name is no extension.
std::string StrataExtensionKey(std::string_view path);

// The same path with the file name's extension replaced by "CLM" (a name
// without an extension gets ".CLM"): what a reference to a borehole-log file
// turns into before it is saved.
std::string WithStrataExtension(std::string_view path);

// The name a chosen save name is written under: kept when its extension is
// "CLM" (in any case, since on this system "bh1.clm" and "bh1.CLM" are two
// files and the user chose the first), otherwise WithStrataExtension.
std::string StrataSaveName(std::string_view chosen);

}  // namespace qz
