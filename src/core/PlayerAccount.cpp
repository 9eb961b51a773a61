/*
 * Gives a new account its starting values, including a nickname drawn from the built-in name
 * lists.
 */
#include "core/PlayerAccount.hpp"

#include <optional>

#include "core/DefaultNames.hpp"
#include "core/Extensions.hpp"
#include "core/Formats.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

// Leaves block, token, uid and reg_id untouched, so on a used record they keep their old contents.
// The guest id of -1 also makes the record differ from a default-constructed one, which is how
// PlayerSession recognises an account already set up.
void PlayerAccount::Initialize() {
    guest_id = -1;
    nickname = GetRandomName();
    dateCreated = platform::Clocks::LocalNow().ToString();
    gender = "N/A";
    group_name = "EARTH";
    group_no = "1";
    birthyear = 0;
    country = "ID";
}

std::string PlayerAccount::GetRandomName() {
    const std::optional<DefaultNames> names = DefaultNames::Load();
    // Both lists must have an entry before either draw; one empty list is enough to fall back to
    // the fixed name.
    if (!names || names->FirstNames().empty() || names->LastNames().empty()) {
        platform::Log::Warning("PlayerAccount: no default names to draw from; using \"Player\"");
        return "Player";
    }
    const std::string& first = Extensions::GetRandomValue(names->FirstNames());
    const std::string& last = Extensions::GetRandomValue(names->LastNames());
    return platform::TextFormat::Format(Formats::DefaultNickname, first, last);
}

}  // namespace pimo
