// The settings file on a system with users and links: what another user
// planted is not followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/settings_file.h"
#include "tests/support/scratch_folder.h"

namespace tallyvane {
namespace {

// Another user's link at the folder's name in a shared configuration folder
// is neither read nor written through.
TEST(SettingsFilePosixTest,
     AConfigurationFolderLinkOfAnotherUserIsNotFollowed) {
  ScratchFolder folder_;
  ASSERT_TRUE(folder_.Ok());
  if (geteuid() != 0) GTEST_SKIP() << "needs root to plant another's link";
  const std::string target = folder_.File("elsewhere");
  ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
  ScratchFolder::WriteFile(target + "/tallyvane.ini",
                           "[Form]\nTop=1\nLeft=2\nMode=0\n");
  const std::string link = folder_.File("tallyvane");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
  const SettingsFile file(QString::fromStdString(link + "/tallyvane.ini"),
                          true);
  EXPECT_EQ(file.Load(), WindowSettings{});
  EXPECT_THROW(file.Save(WindowSettings{}), SettingsWriteError);
  EXPECT_EQ(ScratchFolder::ReadFile(target + "/tallyvane.ini"),
            "[Form]\nTop=1\nLeft=2\nMode=0\n");
  // Root's own link is followed as before.
  ASSERT_EQ(lchown(link.c_str(), 0, 0), 0);
  EXPECT_EQ(file.Load(), (WindowSettings{.left = 2, .top = 1, .mode = 0}));
}

}  // namespace
}  // namespace tallyvane
