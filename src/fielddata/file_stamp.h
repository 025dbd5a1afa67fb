#pragma once
// The caches of field files and folder listings keep a copy only while the
// stamp of what it was read from stays the same.
#include "platform/file_stamp.h"

#include <cstdint>

namespace qz {

// A file system stamps times with a coarse clock: a second change within the
// same tick leaves the time as it was. A stamp is trusted to tell that a kept
// copy is current only once its modification lies this far back.
inline constexpr std::int64_t kSettledNanoseconds = 3'000'000'000;
bool Settled(const FileStamp& stamp);

}  // namespace qz
