#pragma once
// One entry of a currency change log (the session keeps three; nothing adds to them).
#include <string>
#include <utility>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct CurrencyTransaction {
    int value = 0;
    std::string category;
    std::string reference;
    std::string time;

    CurrencyTransaction() = default;
    CurrencyTransaction(int value_, std::string category_, std::string reference_, std::string time_)
        : value(value_), category(std::move(category_)), reference(std::move(reference_)), time(std::move(time_)) {}

    PIMO_JSON_FIELDS(CurrencyTransaction, value, category, reference, time)
};

}  // namespace pimo
