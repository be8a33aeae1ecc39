// The toolkit's own rules, which the game relies on and Qt does not give by default.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/testing.h"
#include "toolkit/choices.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/timer.h"

namespace {

struct Window : tk::Form {
  // A derived destructor runs before its base's, so ReleaseOwned is called while the tk::Form part
  // is still whole.
  ~Window() override { ReleaseOwned(); }
};

}  // namespace

TEST(RadioGroup, ProgramSelectionRaisesTheClickOnlyOnChange) {
  Window w;
  auto* rg = w.Own<tk::RadioGroup>(&w);
  rg->SetItems({"a", "b", "c"});
  int clicks = 0;
  rg->OnClick = [&](tk::Object*) { ++clicks; };
  rg->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  rg->SetItemIndex(1);
  EXPECT_EQ(clicks, 1) << "the same item again raises nothing";
  // Three items make 2 the last index, so 9 is brought down to 2. That differs from the selected
  // 1, hence one more click.
  rg->SetItemIndex(9);
  EXPECT_EQ(rg->ItemIndex(), 2) << "past the last item selects the last";
  EXPECT_EQ(clicks, 2);
  rg->ClickItem(2);
  EXPECT_EQ(clicks, 2) << "clicking the selected item raises nothing";
  rg->ClickItem(0);
  EXPECT_EQ(clicks, 3);
}

TEST(PageControl, OnlyTheUsersChangeRaisesTheEvent) {
  Window w;
  w.SetClientSize(400, 300);
  w.Show();
  auto* pages = w.Own<tk::PageControl>(&w);
  pages->SetBounds(0, 0, 300, 200);
  auto* one = w.Own<tk::TabSheet>(pages, "one");
  auto* two = w.Own<tk::TabSheet>(pages, "two");
  pages->Show();
  int changes = 0;
  pages->OnChange = [&](tk::Object*) { ++changes; };
  // A change made by the program moves the page but leaves the counter at 0; only the SelectPage
  // call further down, which plays the user's part, may raise it.
  pages->SetActivePage(two);
  EXPECT_EQ(pages->ActivePage(), two);
  EXPECT_EQ(changes, 0);
  tk::test::SelectPage(pages, 0);
  EXPECT_EQ(pages->ActivePage(), one);
  EXPECT_EQ(changes, 1);
}

TEST(Timer, PeriodRules) {
  tk::Timer t;
  EXPECT_FALSE(t.Running());
  t.SetInterval(400);
  EXPECT_TRUE(t.Running());
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  t.SetInterval(400);  // the same period: the countdown goes on
  // At least 150 of the 400 ms have passed, so at most 250 remain. A restarted countdown would
  // read close to 400 and fail the bound.
  EXPECT_LE(t.RemainingMs(), 300);
  t.SetInterval(500);  // another period restarts it
  // The old countdown had at most 250 ms left, so a reading above 400 can only come from a fresh
  // 500.
  EXPECT_GT(t.RemainingMs(), 400);
  t.SetInterval(0);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Interval(), 0);
}

TEST(Dispatch, AnEscapingExceptionBecomesTheErrorBox) {
  // The list of shown boxes outlives a single test, so it is emptied before the count of one is
  // checked.
  tk::ShownBoxes().clear();
  tk::SetBoxResponder([](const tk::ShownBox&) { return true; });
  tk::Timer t;
  t.OnTimer = [](tk::Object*) { throw std::runtime_error("ファイル x の 3 行目が数値ではありません"); };
  // Fire runs the handler at once, without waiting for the interval. The exception has to be
  // caught on the way out, or it would end this test instead of becoming a box.
  t.Fire();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error);
  EXPECT_EQ(tk::ShownBoxes()[0].text, "ファイル x の 3 行目が数値ではありません");
  // The responder is shared by the whole program, so it is taken off again before other tests run.
  tk::SetBoxResponder(nullptr);
}

// The boxes of a long session are not kept once the player has closed them.
TEST(Dispatch, ErrorBoxesClosedByThePlayerAreNotKept) {
  tk::ShownBoxes().clear();
  tk::test::CloseBoxesAsShown();
  // The count of closed boxes runs on across tests, so the check compares against its value at the
  // start.
  const int closed = tk::test::ClosedBoxes();
  tk::Timer t;
  t.OnTimer = [](tk::Object*) { throw std::runtime_error("ファイル x が壊れています"); };
  for (int i = 0; i < 3; ++i) t.Fire();
  tk::ShowInformation(sj("お知らせ"));
  // Three errors from the timer and one information box make four.
  EXPECT_EQ(tk::test::ClosedBoxes() - closed, 4) << "each box was shown and closed";
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

TEST(Canvas, RectangleAndTextConventions) {
  Window w;
  auto* image = w.Own<tk::Image>(&w);
  image->SetBounds(0, 0, 40, 40);
  tk::Canvas& c = image->GetCanvas();
  c.SetPenColor(tk::clBlue);
  c.SetBrushColor(tk::clRed);
  // Covers x and y from 2 to 9: the outline runs along 2 and 9, and the fill takes 3 to 8.
  c.Rectangle(2, 2, 10, 10);
  EXPECT_EQ(c.Pixel(2, 2), tk::clBlue);
  EXPECT_EQ(c.Pixel(9, 9), tk::clBlue) << "the outline is the last covered pixel";
  EXPECT_EQ(c.Pixel(10, 5), tk::clWhite) << "x2 itself is not covered";
  EXPECT_EQ(c.Pixel(5, 5), tk::clRed);
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.Rectangle(20, 20, 30, 30);
  // The brush colour is still red here, so a white pixel shows that the style alone stops the
  // fill.
  EXPECT_EQ(c.Pixel(25, 25), tk::clWhite) << "a clear brush leaves the inside";
  c.Rectangle(-5, -5, 100, 100);  // clipped, no harm
  EXPECT_EQ(c.Width(), 40);

  // Text hangs below its anchor: nothing above y, something just below it.
  c.SetFontName(sj("ＭＳ 明朝"));
  c.SetFontSize(12);
  c.SetBrushColor(tk::clWhite);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.Rectangle(0, 0, 40, 40);
  c.SetPenColor(tk::clWhite);
  // The first white fill was still outlined with the blue pen. Drawing again with a white pen
  // covers that outline, which the pixel counts below would otherwise take for text.
  c.Rectangle(0, 0, 40, 40);
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.TextOut(10, 12, sj("田"));
  int above = 0, below = 0;
  for (int x = 0; x < 40; ++x) {
    // Rows 0 to 11 lie above the anchor at y = 12, and any pixel that is not white counts as ink.
    for (int y = 0; y < 12; ++y) above += c.Pixel(x, y) != tk::clWhite;
    for (int y = 12; y < 30; ++y) below += c.Pixel(x, y) != tk::clWhite;
  }
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, 10);
}

TEST(Image, SurfaceFollowsTheSizeAndKeepsWhatWasDrawn) {
  Window w;
  auto* image = w.Own<tk::Image>(&w);
  image->SetBounds(0, 0, 20, 20);
  image->GetCanvas().SetBrushColor(tk::clRed);
  image->GetCanvas().Rectangle(0, 0, 5, 5);
  // Widening from 20 to 50 must give a wider surface that still holds the earlier drawing, which
  // the two pixel checks look for.
  image->SetWidth(50);
  EXPECT_EQ(image->GetCanvas().Width(), 50);
  // No pen colour was set, so the outline at the corner has the default black, while (2, 2) lies
  // inside the red fill.
  EXPECT_EQ(image->GetCanvas().Pixel(0, 0), tk::clBlack);
  EXPECT_EQ(image->GetCanvas().Pixel(2, 2), tk::clRed);
}
