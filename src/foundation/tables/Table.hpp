#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace ozm {

/// Records that never change, in the order of their file and by key. Copies share the records.
/// A table without a key column is keyed by row number, from 0.
template <class Record, class Key = int>
class Table {
public:
    struct Content {
        std::vector<Record> rows;
        std::unordered_map<Key, std::size_t> rowOfKey;
    };

    Table() : Table(Content{}) {}
    explicit Table(Content content) : m_content(std::make_shared<const Content>(std::move(content))) {}

    /// The record of a key, or an all-zero record.
    const Record& operator[](const Key& key) const {
        static const Record kMissing{};
        const auto found = m_content->rowOfKey.find(key);
        return found == m_content->rowOfKey.end() ? kMissing : rows()[found->second];
    }

    bool contains(const Key& key) const { return m_content->rowOfKey.contains(key); }
    const std::vector<Record>& rows() const { return m_content->rows; }
    int size() const { return static_cast<int>(rows().size()); }
    bool empty() const { return rows().empty(); }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }

private:
    std::shared_ptr<const Content> m_content;
};

}  // namespace ozm
