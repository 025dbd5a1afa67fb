// The note of a recovery copy, as a planted or damaged one may read: any
// bytes give a set of values, and the values written back as a note read
// back the same.
#include "app/main/recovery_note.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto values = qz::ParseRecoveryNote(bytes);
    std::string written;
    for (const auto& [key, value] : values) written += qz::RecoveryNoteLine(key, value);
    if (qz::ParseRecoveryNote(written) != values) __builtin_trap();
    return 0;
}
