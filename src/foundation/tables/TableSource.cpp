/*
 * Walks the files behind one table name and passes their data rows, one at a time, to a callback
 * that read() in the header supplies. The files are sorted first, then each is loaded whole, its
 * header line measured and its rows handed on. A fault in a file or row is logged and the walk
 * goes on, so a caller gets whatever could be used.
 */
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
    // A missing folder gives an iterator at its end, so this also covers a table that is a single
    // file.
    if (files.empty()) return {fs::path(table) += kExtension};
    // Folder order is unspecified, and the first of two rows with one key wins.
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
        const std::string shownName = file.lexically_relative(m_folder).string();
        const auto report = [&](const OzmCSV& row, std::string_view fault) {
            Utils::LogError(kTag, formatText("{0}:{1}: {2} ({3} {4})", shownName, row.lineNumber(), fault,
                                             row.GetField(0), row.GetField(1)));
        };
        OzmCSV reader(/*bUseTab=*/true);
        reader.openText(std::move(*text), /*skipHeader=*/false);
        // An empty file yields 0 here and no rows below.
        const int headerCells = reader.ReadLine() ? reader.cellCount() : 0;
        while (reader.ReadLine()) {
            // A cut row still reads, its missing cells as zeros, but a damaged install should show.
            if (reader.cellCount() < headerCells) {
                report(reader, formatText("the row has {0} of the header's {1} cells", reader.cellCount(),
                                          headerCells));
            }
            if (const std::string_view fault = take(reader); !fault.empty()) report(reader, fault);
        }
    }
}

}  // namespace ozm
