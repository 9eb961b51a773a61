#pragma once
// Fixed texts that are not in the language tables.
#include <array>
#include <string_view>

namespace pimo {

class Values {
public:
    // The shop popup compares its title with this when it hides.
    static constexpr std::string_view SHOP_TITLE_FAILED = "SORRY";
    static constexpr std::string_view SHOP_MESSAGE_FAILED_COIN = "You don't have enough coins for this purchase.";
    static constexpr std::string_view SHOP_MESSAGE_FAILED_DIAMOND = "You don't have enough diamonds for this purchase.";

    // Story texts of the memories album; nothing shows them yet.
    static constexpr std::array<std::string_view, 10> AlbumDescriptions{
        "Pimo's first run through Ambrel Town, with nothing but a pair of old sneakers.",
        "The day Nessa taught Pimo to jump higher than the rooftops.",
        "Brumo clearing a wall of crates so Pimo could run on.",
        "Zeph racing Pimo along the canal, and losing on purpose.",
        "Tansy fixing Pimo's bike with a spark and a grin.",
        "Lulo's coin shower over the market square.",
        "Lost in the echoing tunnels of Brackel Cave, and finding the way out together.",
        "A slippery chase through the sewers beneath the town.",
        "The big house of Quillon, where every room hides a surprise.",
        "All five friends cheering at the finish line, as the sun goes down.",
    };
};

}  // namespace pimo
