#include "fielddata/file_stamp.h"

#include <chrono>

namespace qz {

bool Settled(const FileStamp& stamp) {
    // The system clock counts from 1970-01-01 UTC, as the stamps do.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return now - stamp.modified > kSettledNanoseconds;
}

}  // namespace qz
