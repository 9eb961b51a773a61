/*
 * Keeps the one pointer through which the connection code reaches the account, with a do-nothing
 * account behind it, so Current() always returns an object and callers need no null check.
 */
#include "net/IConnectionAccount.hpp"

namespace pimo {

namespace {

class NoAccount final : public IConnectionAccount {
public:
    AccountLogStatus logStatus() const override { return AccountLogStatus::LoggedIn; }
    AccountSyncStatus syncStatus() const override { return AccountSyncStatus::Synced; }
    std::string guestId() const override { return {}; }
    void StartSync() override {}
    void Resync() override {}
};

NoAccount s_noAccount;
IConnectionAccount* s_account = nullptr;

}  // namespace

IConnectionAccount& IConnectionAccount::Current() { return s_account ? *s_account : s_noAccount; }

void IConnectionAccount::Register(IConnectionAccount* account) { s_account = account; }

}  // namespace pimo
