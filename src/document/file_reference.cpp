#include "document/file_reference.h"

#include "common/text_file.h"
#include "document/survey.h"
#include "platform/path_text.h"

#include <cctype>

namespace qz {

namespace {

std::filesystem::path SurveyFolderOf(const std::string& surveyPath) {
    std::error_code ec;
    std::filesystem::path folder = surveyPath.empty() ? std::filesystem::path(".") : NativePath(surveyPath).parent_path();
    if (folder.empty()) folder = ".";
    return std::filesystem::absolute(folder, ec).lexically_normal();
}

bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto f = file.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++f) {
        if (part->empty()) continue;   // the empty last element of a folder ending in "/"
        if (f == file.end() || *f != *part) return false;
    }
    return true;
}

// "C:\data\" and "\\server\share\" name places on the machine the survey came
// from; they are not relative to any folder here.
bool IsWindowsAbsolute(const std::string& reference) {
    const bool drive = reference.size() >= 2 && reference[1] == ':' && std::isalpha(static_cast<unsigned char>(reference[0]));
    return drive || reference.rfind("\\\\", 0) == 0;
}

}  // namespace

std::filesystem::path ResolveReference(const std::string& reference, const std::string& surveyPath) {
    std::filesystem::path p = NativePath(reference);
    if (p.is_absolute() || surveyPath.empty()) return p;
    return NativePath(surveyPath).parent_path() / p;
}

std::string MovedReference(const std::string& reference, const std::string& oldSurveyPath,
                           const std::string& newSurveyPath, bool folder) {
    if (reference.empty() && !folder) return reference;
    // A survey never saved has no folder of its own: its references are
    // written as given and count from wherever it is saved.
    if (oldSurveyPath.empty()) return reference;
    if (NativePath(reference).is_absolute() || IsWindowsAbsolute(reference)) return reference;
    const std::filesystem::path oldFolder = SurveyFolderOf(oldSurveyPath);
    const std::filesystem::path newFolder = SurveyFolderOf(newSurveyPath);
    if (oldFolder == newFolder) return reference;

    std::filesystem::path target = (oldFolder / NativePath(reference)).lexically_normal();
    std::string moved;
    if (IsBelow(target, newFolder)) {
        moved = Utf8FromPath(target.lexically_relative(newFolder));
        if (moved == ".") moved.clear();
        // A reference written with "\" stays in that style, as the survey's
        // other references and older programs expect.
        if (reference.find('\\') != std::string::npos && reference.find('/') == std::string::npos)
            for (char& c : moved)
                if (c == '/') c = '\\';
    } else {
        moved = Utf8FromPath(target);
    }
    if (folder && !moved.empty()) {
        while (moved.size() > 1 && (moved.back() == '/' || moved.back() == '\\')) moved.pop_back();
        const bool backslashes = moved.find('\\') != std::string::npos ||
                                 (!reference.empty() && reference.back() == '\\' && !NativePath(moved).is_absolute());
        if (moved != "/") moved += backslashes ? '\\' : '/';
    }
    return moved;
}

void MoveReferences(Survey& survey, const std::string& newSurveyPath) {
    const std::string& from = survey.surveyPath;
    // An empty test folder is the survey's folder only when a set is named.
    if (!survey.AqtPath.empty() || !survey.AqtFName.empty())
        survey.AqtPath = MovedReference(survey.AqtPath, from, newSurveyPath, true);
    if (!survey.JFTpath.empty() || !survey.JFTFname.empty())
        survey.JFTpath = MovedReference(survey.JFTpath, from, newSurveyPath, true);
    survey.strataFile = MovedReference(survey.strataFile, from, newSurveyPath);
    survey.loggingFile = MovedReference(survey.loggingFile, from, newSurveyPath);
}

}  // namespace qz
