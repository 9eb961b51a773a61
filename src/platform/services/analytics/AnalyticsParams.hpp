#pragma once
// The named values of an analytics event, in the order they were added.
// Values are texts, 64-bit integers or doubles: every integer is widened to
// int64, every float to double. Adding a name again replaces its value in place.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pimo::platform {

class AnalyticsValue {
public:
    using Variant = std::variant<std::string, std::int64_t, double>;

    AnalyticsValue(std::string text) : m_value(std::move(text)) {}           // NOLINT: implicit on purpose
    AnalyticsValue(std::string_view text) : m_value(std::string(text)) {}    // NOLINT
    AnalyticsValue(const char* text) : m_value(std::string(text ? text : "")) {}  // NOLINT
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    AnalyticsValue(T number) : m_value(static_cast<std::int64_t>(number)) {}  // NOLINT
    template <std::floating_point T>
    AnalyticsValue(T number) : m_value(static_cast<double>(number)) {}  // NOLINT
    // A flag is no analytics value; send 0 or 1 if that is what is meant.
    AnalyticsValue(bool) = delete;

    const Variant& value() const { return m_value; }
    // Makes it `text`, into the room of the text it holds.
    void AssignText(std::string_view text) {
        if (auto* held = std::get_if<std::string>(&m_value)) held->assign(text.data(), text.size());
        else m_value = std::string(text);
    }
    bool operator==(const AnalyticsValue&) const = default;

private:
    Variant m_value;
};

class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    // `count` blank entries with room for `length` bytes in each name and
    // text: params assigned over these, as long, allocate nothing.
    static AnalyticsParams Room(std::size_t count, std::size_t length) {
        AnalyticsParams room;
        room.m_entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string name;
            name.reserve(length);
            std::string text;
            text.reserve(length);
            room.m_entries.emplace_back(std::move(name), AnalyticsValue(std::move(text)));
        }
        return room;
    }

    // Sets a text value, into the room of the one it replaces.
    AnalyticsParams& SetText(std::string_view name, std::string_view text) {
        for (Entry& e : m_entries)
            if (e.first == name) {
                e.second.AssignText(text);
                return *this;
            }
        return Set(name, text);
    }
    AnalyticsParams& Set(std::string_view name, AnalyticsValue value) {
        for (Entry& e : m_entries)
            if (e.first == name) {
                e.second = std::move(value);
                return *this;
            }
        m_entries.emplace_back(std::string(name), std::move(value));
        return *this;
    }
    const AnalyticsValue* Find(std::string_view name) const {
        for (const Entry& e : m_entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool operator==(const AnalyticsParams&) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace pimo::platform
