#include "document/file_reference.h"

#include "common/text_file.h"

namespace qz {

std::filesystem::path ResolveReference(const std::string& reference, const std::string& surveyPath) {
    std::filesystem::path p = NativePath(reference);
    if (p.is_absolute() || surveyPath.empty()) return p;
    return NativePath(surveyPath).parent_path() / p;
}

}  // namespace qz
