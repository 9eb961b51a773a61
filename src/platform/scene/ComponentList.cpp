/*
 * Keeps a vector of entries sorted by order number, so lookups are binary searches and a frame
 * pass visits components in that order. Remove blanks an entry instead of erasing it, which keeps
 * the index held by a running walk valid. Compact drops the blanks later, from Remove when no walk
 * is active or from ForEach when the outermost walk ends.
 */
#include "platform/scene/ComponentList.hpp"

#include <algorithm>

namespace pimo::platform {

std::size_t ComponentList::Find(std::uint64_t order) const {
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), order,
                                     [](const Entry& e, std::uint64_t o) { return e.order < o; });
    return static_cast<std::size_t>(it - m_entries.begin());
}

void ComponentList::Add(Component& component, std::uint64_t order) {
    // Most additions come in creation order: straight to the end.
    if (m_entries.empty() || m_entries.back().order < order) {
        m_entries.push_back({order, &component});
        return;
    }
    const std::size_t at = Find(order);
    if (at < m_entries.size() && m_entries[at].order == order) {
        if (!m_entries[at].component) {
            m_entries[at].component = &component;
            --m_holes;
        }
        return;
    }
    // With orders 2, 5, 9 and a walk standing on 9 (cursor 2), adding 7 inserts at 2 and moves the
    // cursor to 3, still on 9.
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, &component});
    if (m_walks > 0 && at <= m_cursor) ++m_cursor;  // already passed: keep the walk on its member
}

void ComponentList::Remove(const Component& component, std::uint64_t order) {
    const std::size_t at = Find(order);
    if (at < m_entries.size() && m_entries[at].component == &component) {
        m_entries[at].component = nullptr;
        ++m_holes;
        // Five entries compact at the third blank (6 > 5), not at the second (4 > 5 fails).
        if (m_walks == 0 && m_holes * 2 > m_entries.size()) Compact();
    }
}

bool ComponentList::Contains(const Component& component, std::uint64_t order) const {
    const std::size_t at = Find(order);
    return at < m_entries.size() && m_entries[at].component == &component;
}

void ComponentList::Clear() {
    m_entries.clear();
    m_holes = 0;
}

void ComponentList::Compact() {
    std::erase_if(m_entries, [](const Entry& e) { return e.component == nullptr; });
    m_holes = 0;
}

}  // namespace pimo::platform
