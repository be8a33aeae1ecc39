/*
 * Drives the toolkit's controls through the Qt widgets beneath them and reads back what those
 * widgets hold or show. Input helpers send mouse, key, clipboard and drag events to the control's
 * widget, or to the inner widget that takes them. Pictures come either from the widget painting
 * itself or from the screen, and both become a Screenshot through FromImage. Palette, clipboard,
 * kept-picture switch and message box watch belong to the whole application, so what one test sets
 * there is still in force for the next. The widget calls need a live QApplication and must be made
 * on its thread.
 */
#include "tests/support/testing.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <stdexcept>
#include <thread>

#include "toolkit/kept_painting.h"
#include "toolkit/qt_bridge.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tk::test {

void ShowActive(Form* form) {
  form->Show();
  // Activation is a request to the window system, so the wait below runs events until it is
  // granted. Its result is dropped: a window that does not become active in time does not stop the
  // test here.
  form->Widget()->activateWindow();
  (void)QTest::qWaitForWindowActive(form->Widget());
}

void Click(Control* control) {
  QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier,
                    control->Widget()->rect().center());
}

void MouseDown(Image* image, int x, int y) {
  QTest::mousePress(image->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  // The release follows at the same point, so that no button is still held down when the next
  // event comes.
  QTest::mouseRelease(image->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void SelectPage(PageControl* pages, int index) {
  auto* tabs = static_cast<QTabWidget*>(pages->Widget());
  QTabBar* bar = tabs->tabBar();
  // tabRect is in the tab bar's own coordinates, so the click goes to the bar and not to the tab
  // widget around it.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

namespace {

// One part of a radio group's item as the style lays it out.
QRect ItemPart(RadioGroup* group, int index, QStyle::SubElement part, QRadioButton** item) {
  // The index counts radio buttons in the order findChildren meets them. It must be in range, as
  // at() has no fallback.
  QRadioButton* button = group->Widget()->findChildren<QRadioButton*>().at(index);
  QStyleOptionButton option;
  // initFrom takes over the button's rectangle, state and font but not its caption. Without the
  // text set next, the style would lay out an item with no words.
  option.initFrom(button);
  option.text = button->text();
  *item = button;
  return button->style()->subElementRect(part, &option, button);
}

}  // namespace

void ClickItem(RadioGroup* group, int index) {
  // Only the indicator and the text take clicks, not the whole width of the button.
  QRadioButton* button = nullptr;
  const QRect clickable = ItemPart(group, index, QStyle::SE_RadioButtonClickRect, &button);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickable.center());
}

void PressArrow(Control* control, Arrow arrow) {
  // Indexed by the value of Arrow, so the order must stay that of the enum: Arrow::Right is 2 and
  // picks Key_Right.
  static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
  QWidget* target = QApplication::focusWidget();
  // isAncestorOf is false for the widget itself, but the fallback is that same widget, so a
  // control that holds the focus on its own still gets the key.
  if (target == nullptr || !control->Widget()->isAncestorOf(target)) target = control->Widget();
  QTest::keyClick(target, kKeys[static_cast<int>(arrow)]);
}

void Type(Control* control, const Text& characters) {
  QTest::keyClicks(control->Widget(), ToQString(characters));
}

void TypeUtf8(Control* control, const std::string& utf8) {
  // Key events carrying the text, as an input method delivers characters beyond ASCII.
  QString text = QString::fromStdString(utf8);
  // One press carries the whole string, so a character that takes two UTF-16 units in a QString
  // arrives in one piece, where keyClicks would send unit by unit.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(control->Widget(), &press);
  QApplication::sendEvent(control->Widget(), &release);
}

bool IsShown(Control* control) { return control->Widget()->isVisible(); }

double PixelRatio(Control* control) { return control->Widget()->devicePixelRatioF(); }

namespace {

Screenshot FromImage(const QImage& picture) {
  // In this format a pure red pixel reads 0xFFFF0000 and is kept as 0xFF0000. Save puts the top
  // byte back, so the two must agree on red being the high byte.
  QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  Screenshot shot;
  shot.width = rgb.width();
  shot.height = rgb.height();
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * shot.height);
  // Rows go on the outside because Screenshot::At looks a pixel up as y * width + x: in a shot 3
  // wide, point (1, 2) is entry 7.
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(rgb.pixel(x, y) & 0xFFFFFF);
  return shot;
}

}  // namespace

// The widget paints itself into a pixmap, so another window lying over it on the screen does not
// appear in the result.
Screenshot Grab(Control* control) { return FromImage(control->Widget()->grab().toImage()); }

void Save(const Screenshot& shot, const std::string& pngPath) {
  QImage picture(shot.width, shot.height, QImage::Format_RGB32);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) picture.setPixel(x, y, 0xFF000000 | shot.At(x, y));
  // The format is given by name, so the path's ending does not matter, and PNG loses nothing:
  // LoadScreenshot gets the same colours back.
  if (!picture.save(QString::fromStdString(pngPath), "PNG"))
    throw std::runtime_error("cannot write the screenshot " + pngPath);
}

Screenshot LoadScreenshot(const std::string& pngPath) {
  QImage picture;
  if (!picture.load(QString::fromStdString(pngPath)))
    throw std::runtime_error("cannot read the screenshot " + pngPath);
  return FromImage(picture);
}

}  // namespace tk::test

namespace tk::test {

bool IsOwnedWindow(Form* form, Form* owner) {
  QWidget* w = form->Widget();
  // A child widget has a parent too, so parentage alone proves nothing; isWindow() tells a window
  // of its own from a control inside the owner.
  return w->isWindow() && w != owner->Widget() && w->parentWidget() == owner->Widget();
}

bool IsModal(Form* form) {
  return form->Widget()->isModal() || QApplication::activeModalWidget() != nullptr;
}

bool IsCentredOnScreen(Form* form) {
  QWidget* w = form->Widget();
  QScreen* screen = w->screen() != nullptr ? w->screen() : QApplication::primaryScreen();
  // QRect::center() rounds to whole pixels, hence the tolerance of 1. An area 801 wide from 0 has
  // its centre at 400, while a frame 100 wide, placed at 350, has its centre at 399 and still
  // passes.
  QPoint d = w->frameGeometry().center() - screen->availableGeometry().center();
  return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
}

bool IsWhollyOnScreen(Form* form) {
  QWidget* w = form->Widget();
  QScreen* screen = w->screen() != nullptr ? w->screen() : QApplication::primaryScreen();
  // contains() lets the frame touch the area's edges, so a window that fills the work area exactly
  // counts as wholly on screen.
  return screen->availableGeometry().contains(w->frameGeometry());
}

std::string DesktopFileName() { return QGuiApplication::desktopFileName().toStdString(); }

bool StartsOnScreen(Form* form) {
  QWidget* w = form->Widget();
  QScreen* screen = w->screen() != nullptr ? w->screen() : QApplication::primaryScreen();
  return screen->availableGeometry().contains(w->frameGeometry().topLeft());
}

bool IsActiveWindow(Form* form) { return QApplication::activeWindow() == form->Widget(); }

int ColumnOverflow(Control* table, int column) {
  auto* t = qobject_cast<QTableWidget*>(table->Widget());
  // Something other than a table gives 0, the same answer as a column that fits exactly.
  if (t == nullptr) return 0;
  // A cell's text has the style's margin on each side.
  const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
  int widest = 0;
  // The header is measured in its own font and the cells in the table's, since the two may differ.
  // A header or cell that was never set has a null item and is passed over.
  if (QTableWidgetItem* header = t->horizontalHeaderItem(column))
    widest = QFontMetrics(t->horizontalHeader()->font()).horizontalAdvance(header->text());
  for (int r = 0; r < t->rowCount(); ++r)
    if (QTableWidgetItem* item = t->item(r, column))
      widest = std::max(widest, QFontMetrics(t->font()).horizontalAdvance(item->text()));
  // With a widest text of 90, a margin of 6 and a column of 80 this gives 16; with a column of 100
  // it gives -4, so all is whole.
  return widest + margin - t->columnWidth(column);
}

int OuterWidth(Form* form) { return form->Widget()->frameGeometry().width(); }
int OuterHeight(Form* form) { return form->Widget()->frameGeometry().height(); }

void ClickAt(Control* control, int x, int y) {
  // QTest delivers to the widget it is given and does not look for a child under the point, so the
  // child is found here and the point is then mapped into its coordinates.
  QWidget* target = control->Widget()->childAt(x, y);
  if (target == nullptr) target = control->Widget();
  QPoint at = target->mapFrom(control->Widget(), QPoint(x, y));
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

Color PaintedPixel(Control* control, int x, int y) {
  QImage shot = control->Widget()->grab().toImage();
  // x and y index the grabbed picture, which is in device pixels, so they are the control's own
  // points at a pixel ratio of 1.
  return FromQColor(shot.pixelColor(x, y));
}

void WritePicture(const std::string& utf8Path, int width, int height, Color color) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ToQColor(color));
  // The format comes from the path's suffix, so a suffix Qt has no writer for throws here just as
  // a missing folder does.
  if (!picture.save(QString::fromStdString(utf8Path)))
    throw std::runtime_error("cannot write the test picture " + utf8Path);
}

std::string DrawnFamily(const Text& face) {
  // QFontInfo describes the font the system matched, after any substitution; QFont::family() would
  // only repeat the name asked for.
  return QFontInfo(CanvasQFont(face, 16)).family().toStdString();
}

std::vector<std::string> EditMenuEntries(Edit* edit) {
  // Qt hands the menu over to the caller, so the unique_ptr deletes it, and its actions with it,
  // once their texts are copied.
  std::unique_ptr<QMenu> menu(static_cast<QLineEdit*>(edit->Widget())->createStandardContextMenu());
  std::vector<std::string> entries;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) entries.push_back(a->text().toStdString());
  return entries;
}

}  // namespace tk::test

namespace tk::test {

std::vector<Text> ShownLines(Memo* memo) {
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  std::vector<Text> lines;
  // A block is the text between two line breaks, however many rows it wraps into; RowsOf counts
  // those rows.
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
    lines.push_back(FromQString(b.text()));
  if (lines.size() == 1 && lines[0].empty()) lines.clear();  // an empty memo has one empty block
  return lines;
}

void ScrollToLine(Memo* memo, int line) {
  // This bar counts rows of text, not pixels, so the value is the line's number as long as no
  // earlier line wraps. setValue keeps within the bar's range, so a line near the end may stay
  // below the top.
  static_cast<QPlainTextEdit*>(memo->Widget())->verticalScrollBar()->setValue(line);
}

int RowsOf(Memo* memo, int line) {
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  // Lines count from 0. A number past the last line gives an invalid block and so 0 rows.
  QTextBlock block = edit->document()->findBlockByNumber(line);
  if (!block.isValid() || block.layout() == nullptr) return 0;
  return block.layout()->lineCount();
}

namespace {
bool BarShown(Control* memo, Qt::Orientation orientation) {
  auto* area = qobject_cast<QAbstractScrollArea*>(memo->Widget());
  if (area == nullptr) return false;
  QScrollBar* bar = orientation == Qt::Horizontal ? area->horizontalScrollBar()
                                                  : area->verticalScrollBar();
  // isVisibleTo asks whether the bar would show if the area did, so the answer does not depend on
  // the window being on screen.
  return bar->isVisibleTo(area);
}
}  // namespace

bool ShowsHorizontalScrollBar(Control* memo) { return BarShown(memo, Qt::Horizontal); }
bool ShowsVerticalScrollBar(Control* memo) { return BarShown(memo, Qt::Vertical); }

int SidewaysScroll(Control* memo) {
  auto* area = qobject_cast<QAbstractScrollArea*>(memo->Widget());
  return area != nullptr ? area->horizontalScrollBar()->maximum() : 0;
}

int FirstShownCharacter(Edit* edit) {
  auto* line = static_cast<QLineEdit*>(edit->Widget());
  QStyleOptionFrame option;
  option.initFrom(line);
  // initFrom knows nothing of a line edit's frame, so its width is filled in here; the style needs
  // it to tell where the contents begin.
  option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
  const QRect text = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
  // The point lies one pixel inside the contents at half height. cursorPositionAt gives the gap
  // between characters nearest to it, so text that is not scrolled gives 0.
  return line->cursorPositionAt(QPoint(text.left() + 1, line->height() / 2));
}

int CaptionOverflow(RadioGroup* group, int item) {
  QRadioButton* button = nullptr;
  const QRect room = ItemPart(group, item, QStyle::SE_RadioButtonContents, &button);
  // A caption 120 wide in a room of 100 gives 20.
  return button->fontMetrics().horizontalAdvance(button->text()) - room.width();
}

std::string GroupTitle(RadioGroup* group) {
  return static_cast<QGroupBox*>(group->Widget())->title().toStdString();
}

std::vector<std::string> ItemCaptions(RadioGroup* group) {
  std::vector<std::string> captions;
  // The same search as in ItemPart, so a caption's place in this list is the index that ClickItem
  // and CaptionOverflow take.
  for (QRadioButton* b : group->Widget()->findChildren<QRadioButton*>())
    captions.push_back(b->text().toStdString());
  return captions;
}

void RunEventsFor(int ms) { QTest::qWait(ms); }

void RunEventLoopFor(int ms) {
  QEventLoop loop;
  // A coarse timer may fire some per cent early or late, so a precise one is asked for. It must be
  // started before exec(), which returns when quit() is called.
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// As no events run here, `done` must not wait for a timer or a queued signal of this thread:
// neither would arrive before the time is up.
bool Until(const std::function<bool()>& done, int ms) {
  // The steady clock does not jump when the system's time is set.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The condition is tried before the clock is read, so one that already holds returns at once,
  // even with `ms` at 0.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void UseDarkDesktop(bool dark) {
  // Taken once, on the first call whichever way it asks, so the palette in force at that moment is
  // the one that false brings back. The first call must come before something else changes the
  // palette.
  static const QPalette light = QApplication::palette();
  if (!dark) {
    QApplication::setPalette(light);
    return;
  }
  // The roles a dark theme sets, in the colours of a common one.
  QPalette p(QColor(0x35, 0x35, 0x35));
  // The constructor above derives the other roles from one grey; text and fields are then set by
  // hand. setColor without a group covers active, inactive and disabled alike, so disabled text is
  // not dimmed.
  const QColor text(0xee, 0xee, 0xee), field(0x24, 0x24, 0x24);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                   QPalette::BrightText, QPalette::ToolTipText})
    p.setColor(role, text);
  p.setColor(QPalette::Base, field);
  p.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
  QApplication::setPalette(p);
}

}  // namespace tk::test

namespace tk::test {

void PaintPending() {
  // Repaint and layout requests already posted go out first; processEvents then handles what is
  // waiting from the window system as well.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// What the screen shows over a rectangle of a control; a null picture without a screen.
QImage ShownImage(Control* control, int x, int y, int width, int height) {
  QWidget* w = control->Widget();
  // grabWindow takes a rectangle in the top-level window, so the point is mapped there: (5, 5) in
  // a control that lies at (20, 40) becomes (25, 45).
  QPoint at = w->mapTo(w->window(), QPoint(x, y));
  QScreen* screen = w->window()->screen();
  if (screen == nullptr) return {};
  return screen->grabWindow(w->window()->winId(), at.x(), at.y(), width, height).toImage();
}

}  // namespace

Color ShownPixel(Control* control, int x, int y) {
  QImage shot = ShownImage(control, x, y, 1, 1);
  // Black stands for the lack of a picture too; where that matters, Shown tells the cases apart by
  // an empty Screenshot.
  if (shot.isNull()) return clBlack;
  // At a pixel ratio of 2 the one point asked for may come back as 2 by 2 device pixels; the top
  // left one is read.
  return FromQColor(QColor(shot.pixel(0, 0)));
}

NativePlace NativePlaceOf(Control* control) {
  QWidget* w = control->Widget();
  // The place is relative to the window and not to the screen, so it still holds after the window
  // is moved. It changes when the control is laid out anew.
  QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  return {static_cast<unsigned long>(w->window()->winId()), at.x(), at.y(), w->width(),
          w->height()};
}

// The counter is not set back here, so a test compares its value before and after the step it
// looks at.
int PaintsFromKeptPictures() { return keptPaints; }
void UseKeptPictures(bool use) { useKeptPaintings = use; }

Screenshot Shown(Control* control) {
  QImage shot = ShownImage(control, 0, 0, control->Width(), control->Height());
  return shot.isNull() ? Screenshot{} : FromImage(shot);
}

Screenshot WholeScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Window id 0 stands for the whole screen, here the primary one.
  return screen == nullptr ? Screenshot{} : FromImage(screen->grabWindow(0).toImage());
}

}  // namespace tk::test

namespace tk::test {

void PressKeys(Form* form, const char* keys) {
  QWidget* target = QApplication::focusWidget();
  // A focus in another window, such as a dialog's, does not count: the keys then go to the form
  // itself.
  if (target == nullptr || target->window() != form->Widget()) target = form->Widget();
  // PortableText reads the key names in their fixed English form, whatever language the desktop
  // uses.
  QTest::keySequence(target, QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText));
}

namespace {
// The interface a screen reader is handed for the object, which Qt keeps until the object
// ends.
QAccessibleInterface* InterfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::string AccessibleText(Control* control, QAccessible::Text which) {
  QAccessibleInterface* face = InterfaceOf(control->Widget());
  return face != nullptr ? face->text(which).toStdString() : std::string();
}
}  // namespace

std::string ScreenReaderName(Control* control) { return AccessibleText(control, QAccessible::Name); }
// The label a reader says with a control: a label whose buddy it is, as Qt's own relation
// finds it, read through the label's interface.
std::string ScreenReaderLabel(Control* control) {
  QWidget* widget = control->Widget();
  QWidget* parent = widget->parentWidget();
  if (parent == nullptr) return {};
  // Labels with the same parent as the control are searched, not those deeper down, and the first
  // one that names it as buddy is taken.
  for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->buddy() != widget) continue;
    QAccessibleInterface* face = InterfaceOf(label);
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : std::string();
  }
  return {};
}

int LabelRightEdge(Control* control) {
  QWidget* widget = control->Widget();
  QWidget* parent = widget->parentWidget();
  if (parent == nullptr) return -1;
  for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->buddy() == widget) return label->geometry().x() + label->geometry().width();
  return -1;
}

bool ScreenReaderAction(RadioGroup* group, int item, const std::string& action) {
  const QList<QRadioButton*> items = group->Widget()->findChildren<QRadioButton*>();
  // Unlike ItemPart, an index outside the group is answered here, with false.
  if (item < 0 || item >= items.size()) return false;
  QAccessibleInterface* face = InterfaceOf(items[item]);
  QAccessibleActionInterface* actions = face != nullptr ? face->actionInterface() : nullptr;
  const QString name = QString::fromStdString(action);
  // doAction reports nothing back, so the name is looked up first; otherwise an action the item
  // lacks would still return true.
  if (actions == nullptr || !actions->actionNames().contains(name)) return false;
  actions->doAction(name);
  return true;
}

std::string ScreenReaderDescription(Control* control) {
  return AccessibleText(control, QAccessible::Description);
}

}  // namespace tk::test

namespace tk::test {
namespace {

// A small picture of one colour, as a picture held or dragged.
QImage Swatch(Qt::GlobalColor color) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(color);
  return picture;
}

std::unique_ptr<QMimeData> HeldData(Held what) {
  auto data = std::make_unique<QMimeData>();
  if (what == Held::Text) data->setText(QStringLiteral("貼り付け abc"));
  if (what == Held::Picture) data->setImageData(Swatch(Qt::red));
  return data;
}

// Text that is gone after a number of questions about it.
class VanishingData : public QMimeData {
 public:
  // `answers` is how many questions are answered with text: with 2, the first two calls of
  // formats() list text/plain and later ones list nothing.
  explicit VanishingData(int answers) : answers_(answers) {}
  QStringList formats() const override {
    return asked_++ < answers_ ? QStringList{QStringLiteral("text/plain")} : QStringList{};
  }
  // Goes through formats(), so this counts as a question as well.
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    // Reading the text uses up a question too. With one answer, hasFormat() says yes and the read
    // that follows finds nothing, so the text goes between the check and the use.
    return hasFormat(format) ? QVariant(QStringLiteral("消える字")) : QVariant();
  }

 private:
  int answers_;
  // Mutable because the questions come through const functions and still have to be counted.
  mutable int asked_ = 0;
};

// The widget a text control's mouse events and drops go to, and the one its keys go to.
QWidget* MouseTarget(Control* control) {
  // In a scroll area the viewport lies over the text and takes the mouse and the drops, while keys
  // go to the area itself, which is why KeyTarget has no such case.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control->Widget())) return edit->viewport();
  if (auto* box = qobject_cast<QComboBox*>(control->Widget())) return box->lineEdit();
  return control->Widget();
}
QWidget* KeyTarget(Control* control) {
  // A combo box passed here must be editable: lineEdit() is null otherwise, and the callers use
  // the result as it stands.
  if (auto* box = qobject_cast<QComboBox*>(control->Widget())) return box->lineEdit();
  return control->Widget();
}

}  // namespace

void Hold(Held what) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Both stores are filled, each with its own data object: MiddleClick pastes from the selection,
  // PasteKeys and PasteFromMenu from the clipboard.
  for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    // A selection exists on some platforms, X11 among them; elsewhere this round is left out.
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
    if (what == Held::Nothing)
      clipboard->clear(mode);
    else
      clipboard->setMimeData(HeldData(what).release(), mode);  // the clipboard owns it
  }
  QApplication::processEvents();
}

void MiddleClick(Control* control) {
  QWidget* target = MouseTarget(control);
  QTest::mouseClick(target, Qt::MiddleButton, Qt::NoModifier, target->rect().center());
}

void PasteKeys(Control* control) {
  QWidget* target = KeyTarget(control);
  target->setFocus(Qt::OtherFocusReason);
  // Both combinations are sent one after the other, so a control that takes both pastes the text
  // twice.
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
}

void PasteFromMenu(Control* control) {
  QWidget* target = KeyTarget(control);
  std::unique_ptr<QMenu> menu;
  if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
    menu.reset(edit->createStandardContextMenu(edit->rect().center()));
  else if (auto* line = qobject_cast<QLineEdit*>(target))
    menu.reset(line->createStandardContextMenu());
  // A combo box gets past this through the line edit KeyTarget gives.
  if (!menu) throw std::logic_error("no text control to paste into");
  // The entry is found by its object name, since its caption changes with the language. A disabled
  // one is left alone, so with nothing to paste the call does nothing.
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1String("edit-paste") && a->isEnabled()) a->trigger();
}

namespace {

void DropData(QWidget* target, const QMimeData& data) {
  const QPoint at = target->rect().center();
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  // As in a real drag, the drop comes only after an accepted move; a refused one ends with a
  // leave, so that the target can drop its drag state.
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    return;
  }
  QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

}  // namespace

void Drop(Control* control, Dragged what) {
  QWidget* target = MouseTarget(control);
  // Sixteen separate drops on one target, each with fresh data: from text that is never there to
  // text that lasts fifteen questions.
  if (what == Dragged::Vanishing) {
    // Gone at each of the questions a drop asks in turn.
    for (int answers = 0; answers < 16; ++answers) DropData(target, VanishingData(answers));
    return;
  }
  // May live on the stack because DropData sends its events directly and they are handled before
  // it returns.
  QMimeData data;
  if (what == Dragged::Text) data.setText(QStringLiteral("落とした字"));
  if (what == Dragged::Files)
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/絵.png")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))});
  // An image and a file address together, so a control has to choose between two formats in one
  // drop.
  if (what == Dragged::Picture) {
    data.setImageData(Swatch(Qt::blue));
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/絵.png"))});
  }
  DropData(target, data);
}

std::string ShownText(Control* control) {
  // A memo's lines come joined by line feeds. A control of another kind gives an empty string, the
  // same as an empty field.
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control->Widget())) return edit->toPlainText().toStdString();
  if (auto* line = qobject_cast<QLineEdit*>(control->Widget())) return line->text().toStdString();
  if (auto* box = qobject_cast<QComboBox*>(control->Widget())) return box->currentText().toStdString();
  return {};
}

}  // namespace tk::test

namespace tk::test {
namespace {
// Counts over the whole run and is not set back, so a test compares two readings of ClosedBoxes().
int closedBoxes = 0;
}

void CloseBoxesAsShown() {
  static QTimer* watch = nullptr;
  // One timer serves the whole run: a second one would change nothing but the pace, so later calls
  // return here.
  if (watch != nullptr) return;
  watch = new QTimer(qApp);
  QObject::connect(watch, &QTimer::timeout, [] {
    // A message box run with exec() has an event loop of its own, so the timer still fires while
    // the caller waits. Each tick closes one box at most; with nested boxes the active one goes
    // first and the outer one on a later tick.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->done(0);
      ++closedBoxes;
    }
  });
  watch->start(10);
}

int ClosedBoxes() { return closedBoxes; }

}  // namespace tk::test
