#pragma once
// Whether a person watches the program's standard error.

namespace qz {

bool StandardErrorIsTerminal();

}  // namespace qz
