#include "foundation/tables/TableSource.hpp"

#include <algorithm>
#include <vector>

#include "platform/base/Format.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "Tables";
constexpr std::string_view kExtension = ".txt";

std::vector<fs::path> filesOf(const fs::path& table) {
    std::vector<fs::path> files;
    std::error_code notAFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(table, notAFolder)) {
        if (entry.path().extension() == kExtension) files.push_back(entry.path());
    }
    if (files.empty()) return {fs::path(table) += kExtension};
    std::ranges::sort(files);
    return files;
}

}  // namespace

TableSource::TableSource() : TableSource(Resources::path("tables")) {}

TableSource::TableSource(fs::path folder) : m_folder(std::move(folder)) {}

void TableSource::forEachRow(std::string_view name, const RowTaker& take) const {
    for (const fs::path& file : filesOf(m_folder / name)) {
        std::optional<std::string> text = readFile(file);
        if (!text) {
            Utils::LogError(kTag, formatText("Not Found File ... : {0}", name));
            continue;
        }
        OzmCSV reader(/*bUseTab=*/true);
        reader.openText(std::move(*text), /*skipHeader=*/true);
        while (reader.ReadLine()) {
            const std::string_view fault = take(reader);
            if (fault.empty()) continue;
            const std::string shownName = file.lexically_relative(m_folder).string();
            Utils::LogError(kTag, formatText("{0}:{1}: {2} ({3} {4})", shownName, reader.lineNumber(), fault,
                                             reader.GetField(0), reader.GetField(1)));
        }
    }
}

}  // namespace ozm
