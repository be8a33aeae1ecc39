// What a screen reader is told of a control stays that control's own when windows are built
// and taken down again in one run, as the game does on a restart: a control made where a
// dead one stood (the same address, as the allocator hands it back) is read as itself.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "tests/support/testing.h"
#include "toolkit/accessible.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace {

struct Window : tk::Form {
  ~Window() override { ReleaseOwned(); }
};

TEST(AccessibleDescription, AControlMadeWhereADeadOneStoodIsReadAsItself) {
  Window w;
  std::set<const QWidget*> addresses;
  bool reused = false;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (const bool described : {true, false}) {
      auto label = std::make_unique<tk::Label>(&w);
      reused = !addresses.insert(label->Widget()).second || reused;
      const std::string caption = "label " + std::to_string(round) + (described ? " d" : " p");
      if (described) {
        tk::SetAccessibleDescriber(label.get(), [caption] { return caption + " now"; });
        EXPECT_EQ(tk::test::ScreenReaderDescription(label.get()), caption + " now");
      } else {
        tk::SetAccessibleName(label.get(), caption, caption + " plainly");
        EXPECT_EQ(tk::test::ScreenReaderDescription(label.get()), caption + " plainly");
        EXPECT_EQ(tk::test::ScreenReaderName(label.get()), caption);
      }
    }
  }
  // AddressSanitizer keeps freed memory aside, so there no address comes back.
  if (!reused) GTEST_SKIP() << "no control was made at a dead one's address";
}

}  // namespace
