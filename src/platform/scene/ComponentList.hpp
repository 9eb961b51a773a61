#pragma once
// Components of one frame pass, kept in creation order. Adding and removing
// are safe while the pass walks the list: a component removed before its
// turn is skipped, one added after the walk's position is visited in the
// same walk, one added before it waits for the next.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pimo::platform {

class Component;

class ComponentList {
public:
    // `order` is the component's creation number; both are idempotent.
    void Add(Component& component, std::uint64_t order);
    void Remove(const Component& component, std::uint64_t order);
    bool Contains(const Component& component, std::uint64_t order) const;
    std::size_t size() const { return m_entries.size() - m_holes; }
    void Clear();

    // Calls visit(component) for each member in order.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const std::size_t outer = m_cursor;
        ++m_walks;
        for (m_cursor = 0; m_cursor < m_entries.size(); ++m_cursor)
            if (Component* c = m_entries[m_cursor].component) visit(*c);
        --m_walks;
        m_cursor = outer;
        if (m_walks == 0 && m_holes > 0) Compact();
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // nullptr: removed, dropped at the next compaction
    };
    std::size_t Find(std::uint64_t order) const;
    void Compact();

    std::vector<Entry> m_entries;
    std::size_t m_holes = 0;
    std::size_t m_cursor = 0;
    int m_walks = 0;
};

}  // namespace pimo::platform
