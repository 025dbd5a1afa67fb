/*
 * Keeps the stratum-name list as text records, one name per line. Loading and saving both produce
 * the file through ItemListText, which skips empty names and stops writing after kItemListSize
 * names.
 */
#include "document/item_list.h"

#include "common/text_file.h"
#include "common/text_record.h"
#include "platform/path_text.h"

namespace qz {
namespace {

std::string ItemListText(const std::vector<std::string>& names) {
    TextRecordWriter w;
    int written = 0;
    for (const std::string& name : names) {
        // This is continue, not break: after 20 written, the rest are passed over. Empty names
        // never count toward the 20, so {"", "A"} writes only "A".
        if (name.empty() || written == kItemListSize) continue;
        w.text(name).endLine();
        ++written;
    }
    return w.str();
}

}  // namespace

std::vector<std::string> DefaultItemList() {
    return {"粘性土", "砂質土", "礫混り土", "軟岩", "中硬岩", "硬岩", "移動層", "不動層", "移動岩塊", "基岩"};
}

std::vector<std::string> LoadItemList(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kItemListFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::vector<std::string> names = DefaultItemList();
        // The write's result is not checked, so the defaults are returned even when the file could
        // not be created.
        WriteTextFileAtomically(file, ItemListText(names));
        return names;
    }
    auto content = ReadTextFile(file);
    // On a read error the defaults are returned and the existing file is left untouched.
    if (std::holds_alternative<ReadError>(content)) return DefaultItemList();
    TextRecordReader reader(std::get<std::string>(content));
    std::vector<std::string> names;
    // Empty records are dropped without counting, so 20 non-empty names are kept even when blanks
    // are scattered between them.
    while (!reader.atEnd() && static_cast<int>(names.size()) < kItemListSize) {
        std::string name = reader.text();
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

std::optional<std::string> SaveItemList(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::filesystem::path file = folder / kItemListFileName;
    if (auto error = WriteTextFileAtomically(file, ItemListText(names))) return Utf8FromPath(file) + ": " + *error;
    return std::nullopt;
}

}  // namespace qz
