/*
 * Plays a user's input into toolkit controls through Qt and reads back what they show. The input
 * helpers unwrap a control to its QWidget and deliver mouse or key events synchronously, so its
 * handlers have run when the helper returns. The readers ask the Qt document or the screen, and a
 * repaint still pending reaches the screen only after events are processed, as PaintPending does.
 */
#include "toolkit/testing.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include "toolkit/qt_bridge.h"

namespace tk::test {

void ShowActive(Form* form) {
  form->Show();
  // Activation is only requested here; the wait below runs events until it is granted. The result
  // is dropped, so after a timeout the caller goes on with an inactive window.
  form->Widget()->activateWindow();
  (void)QTest::qWaitForWindowActive(form->Widget());
}

void Click(Control* control) {
  QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier,
                    control->Widget()->rect().center());
}

void MouseDown(Image* image, int x, int y) {
  QTest::mousePress(image->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  QTest::mouseRelease(image->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void SelectPage(PageControl* pages, int index) {
  auto* tabs = static_cast<QTabWidget*>(pages->Widget());
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void ClickItem(RadioGroup* group, int index) {
  QList<QRadioButton*> buttons = group->Widget()->findChildren<QRadioButton*>();
  QRadioButton* button = buttons.at(index);
  // Only the indicator and the text take clicks, not the whole width of the button.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  // The style works out the click area from the option's geometry and text, so both must be filled
  // in first.
  QRect clickable = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickable.center());
}

void PressArrow(Control* control, Arrow arrow) {
  // Indexed by Arrow's value, so the order must match the enum: Arrow::Right is 2 and picks
  // Qt::Key_Right.
  static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
  QWidget* target = QApplication::focusWidget();
  // With the focus outside the control, or nowhere, the key goes to the control's own widget.
  if (target == nullptr || !control->Widget()->isAncestorOf(target)) target = control->Widget();
  QTest::keyClick(target, kKeys[static_cast<int>(arrow)]);
}

void Type(Control* control, const Text& characters) {
  QTest::keyClicks(control->Widget(), ToQString(characters));
}

void TypeUtf8(Control* control, const std::string& utf8) {
  // Key events carrying the text, as an input method delivers characters beyond ASCII.
  QString text = QString::fromStdString(utf8);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  // sendEvent delivers at once and takes no ownership, so both events can live on the stack.
  QApplication::sendEvent(control->Widget(), &press);
  QApplication::sendEvent(control->Widget(), &release);
}

bool IsShown(Control* control) { return control->Widget()->isVisible(); }

}  // namespace tk::test

namespace tk::test {

std::vector<Text> ShownLines(Memo* memo) {
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  std::vector<Text> lines;
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
    lines.push_back(FromQString(b.text()));
  if (lines.size() == 1 && lines[0].empty()) lines.clear();  // an empty memo has one empty block
  return lines;
}

void ScrollToLine(Memo* memo, int line) {
  // With wrapping off the bar counts lines, not pixels. Its value is clamped, so one of the last
  // lines may stay below the top.
  static_cast<QPlainTextEdit*>(memo->Widget())->verticalScrollBar()->setValue(line);
}

}  // namespace tk::test

namespace tk::test {

void PaintPending() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Color ShownPixel(Control* control, int x, int y) {
  QWidget* w = control->Widget();
  QPoint at = w->mapTo(w->window(), QPoint(x, y));
  QScreen* screen = w->window()->screen();
  // Black is also the answer when nothing can be grabbed, so it does not prove that black was
  // painted.
  if (screen == nullptr) return clBlack;
  QImage shot = screen->grabWindow(w->window()->winId(), at.x(), at.y(), 1, 1).toImage();
  if (shot.isNull()) return clBlack;
  return FromQColor(QColor(shot.pixel(0, 0)));
}

}  // namespace tk::test
