/*
 * Names the .CLM file beside a survey as its strata reference when the survey holds strata but
 * names none, unless an existing file at that name is not strata.
 */
#include "document/strata_reference.h"

#include "document/strata_file.h"
#include "platform/path_text.h"

namespace qz {

std::string StrataReferenceBeside(const std::filesystem::path& surveyPath) {
    // Only the file name is kept, so the reference is relative: "D:/data/site1.dat" gives
    // "site1.CLM".
    return Utf8FromPath(surveyPath.filename().replace_extension(".CLM"));
}

std::optional<std::string> NameStrataFileBeside(Survey& survey, const std::filesystem::path& surveyPath) {
    // A first entry with depth 0 counts as a list without strata, and an existing reference is
    // never replaced.
    if (!survey.strataFile.empty() || !survey.strataLoadedOrEdited || survey.strata[0].depth == 0) return std::nullopt;
    const std::string reference = StrataReferenceBeside(surveyPath);
    // The check is made at the path in the survey's folder, while the stored reference stays
    // relative.
    if (auto refusal = StrataWriteRefusal(surveyPath.parent_path() / PathFromUtf8(reference))) return refusal;
    survey.strataFile = reference;
    return std::nullopt;
}

}  // namespace qz
