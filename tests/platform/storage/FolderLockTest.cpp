#include "platform/storage/FolderLock.hpp"

#include <gtest/gtest.h>

#include "platform/storage/TempFolder.hpp"

using pimo::platform::FolderLock;
using pimo::test::TempFolder;

TEST(FolderLock, OneHolderAtATimeAndNothingIsCreatedInTheFolder) {
    TempFolder temp;
    FolderLock first = FolderLock::TryLock(temp.Path());
    ASSERT_TRUE(first.locked()) << first.error();
    // A second open of the folder is a separate holder, as a second process would be.
    EXPECT_EQ(FolderLock::TryLock(temp.Path()).outcome(), FolderLock::Outcome::InUse);
    EXPECT_TRUE(temp.Entries().empty());

    first.Release();
    EXPECT_TRUE(FolderLock::TryLock(temp.Path()).locked());

    const FolderLock missing = FolderLock::TryLock(temp / "missing");
    EXPECT_EQ(missing.outcome(), FolderLock::Outcome::Failed);
    EXPECT_FALSE(missing.error().empty());
}
