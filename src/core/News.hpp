#pragma once
// The server's news ("update/check_get_news", and the account sync's "news").
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct News {
    int id = 0;
    std::string title;          // the collapsed row's headline
    std::string content_title;  // heading of the opened row's text
    std::string content_text;
    std::string link;           // opened in the browser; empty: none
    std::string spritePath;     // carried, not shown
    std::string imageURL;       // the row's picture

    PIMO_JSON_FIELDS(News, id, title, content_title, content_text, link, spritePath, imageURL)
};

struct NewsList {
    std::vector<pimo::News> News;

    PIMO_JSON_FIELDS(NewsList, News)
};

}  // namespace pimo
