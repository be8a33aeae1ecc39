// An error told from inside a handler waits until the handler has returned.
#include "toolkit/idle_error.h"

#include <gtest/gtest.h>

#include "tests/support/testing.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer.h"

TEST(IdleError, IsShownOnceTheRunningHandlerHasReturned) {
  // The record is shared by the whole program, so boxes left in it would upset the counts below.
  tk::ShownBoxes().clear();
  tk::SetBoxResponder([](const tk::ShownBox&) { return true; });
  tk::Timer t;
  // Starts at 99 so that the 0 expected later also proves the handler ran.
  std::size_t boxesInsideHandler = 99;
  t.OnTimer = [&](tk::Object*) {
    tk::ShowErrorWhenIdle("学習記録「x」に書けません。");
    boxesInsideHandler = tk::ShownBoxes().size();
  };
  t.Fire();
  EXPECT_EQ(boxesInsideHandler, 0u);
  // Running the pending work brings up the waiting box: 0 becomes 1.
  tk::test::PaintPending();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error);
  EXPECT_EQ(tk::ShownBoxes()[0].text, "学習記録「x」に書けません。");
  tk::SetBoxResponder(nullptr);
}
