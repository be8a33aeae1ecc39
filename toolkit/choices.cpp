#include "toolkit/choices.h"

#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "toolkit/dispatch.h"
#include "toolkit/kept_painting.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// A press on the group's frame or between its items stays with the group: it neither
// changes the selection nor reaches the panel behind it.
class GroupFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

// The tabs are drawn from each tab's style option, which holds its caption, place and
// state; the mouse over a tab and a pressed button are keyed as well.
class KeptTabBar : public KeptPainting<QTabBar> {
 public:
  using KeptPainting::KeptPainting;

 protected:
  void WriteKey(QDataStream& key) const override {
    key << count() << currentIndex() << hasFocus() << documentMode() << drawBase();
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab tab;
      initStyleOption(&tab, i);
      key << tab.rect << int(tab.state) << tab.text << int(tab.shape) << int(tab.position)
          << int(tab.selectedPosition) << tab.palette.cacheKey() << tab.iconSize;
    }
    const bool mouseOver = underMouse();
    key << mouseOver;
    if (mouseOver)
      key << tabAt(mapFromGlobal(QCursor::pos())) << int(QGuiApplication::mouseButtons());
  }
};

// The frame around the pages, drawn from the widget's frame option and the tabs' place.
class KeptTabWidget : public KeptPainting<QTabWidget> {
 public:
  explicit KeptTabWidget(QWidget* parent) : KeptPainting(parent) { setTabBar(new KeptTabBar(this)); }

 protected:
  void WriteKey(QDataStream& key) const override {
    QStyleOptionTabWidgetFrame frame;
    initStyleOption(&frame);
    key << frame.rect << int(frame.state) << frame.lineWidth << frame.midLineWidth
        << int(frame.shape) << frame.tabBarSize << frame.rightCornerWidgetSize
        << frame.leftCornerWidgetSize << frame.tabBarRect << frame.selectedTabRect
        << tabBar()->geometry() << documentMode();
  }
};

// A radio item keeps its group's design width; where the stand-in face draws its caption
// wider than the room beside the indicator, the caption is set narrower to fit, whole.
class FittingRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QRadioButton::resizeEvent(e);
    Fit();
  }
  void changeEvent(QEvent* e) override {
    QRadioButton::changeEvent(e);
    if (e->type() == QEvent::FontChange) Fit();
  }

 private:
  void Fit() {
    if (parentWidget() == nullptr) return;
    const QFont base = parentWidget()->font();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(base);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    const int needed = QFontMetrics(base).horizontalAdvance(text());
    QFont wanted = base;
    if (needed > room && room > 0) {
      // The stretch is a whole percentage: round down so that the caption fits.
      wanted.setStretch(std::max(50, room * 100 / needed));
      while (wanted.stretch() > 50 && QFontMetrics(wanted).horizontalAdvance(text()) > room)
        wanted.setStretch(wanted.stretch() - 1);
    }
    if (wanted == font()) return;
    setFont(wanted == base ? QFont() : wanted);  // an empty font follows the group's again
  }
};

}  // namespace

RadioGroup::RadioGroup(Control* parent) : Control(new GroupFrame(parent->Container())) {
  // The items share the group's height evenly, as small as the design's groups are.
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(8, 2, 4, 2);
  layout->setSpacing(0);
}

void RadioGroup::SetCaption(const Text& caption) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}

void RadioGroup::SetItems(const std::vector<Text>& items) {
  for (QWidget* b : buttons_) delete b;
  buttons_.clear();
  index_ = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* button = new FittingRadioButton(ToQString(items[static_cast<std::size_t>(i)]), Widget());
    button->setAutoExclusive(true);
    Widget()->layout()->addWidget(button);
    // The button's own toggling is overruled so that the group's rules decide. A screen
    // reader's toggle action ticks the button without a click: it counts as one. (A
    // click ticks it first too; the click that follows then finds it selected already.)
    QObject::connect(button, &QRadioButton::clicked, [this, i] { ClickItem(i); });
    QObject::connect(button, &QRadioButton::toggled, [this, i](bool on) {
      if (on && i != index_) ClickItem(i);
    });
    buttons_.push_back(button);
  }
}

void RadioGroup::ClickItem(int i) {
  if (i < 0 || i >= Count()) return;
  if (i == index_) {
    static_cast<QRadioButton*>(buttons_[static_cast<std::size_t>(i)])->setChecked(true);
    return;
  }
  SetItemIndex(i);
}

void RadioGroup::SetItemIndex(int index) {
  if (SelectQuietly(index) && OnClick) Dispatch([this] { OnClick(this); });
}

bool RadioGroup::SelectQuietly(int index) {
  if (Count() == 0) return false;
  if (index >= Count()) index = Count() - 1;
  if (index < -1) index = -1;
  if (index == index_) return false;
  index_ = index;
  for (int i = 0; i < Count(); ++i)
    static_cast<QRadioButton*>(buttons_[static_cast<std::size_t>(i)])->setChecked(i == index);
  return true;
}

TabSheet::TabSheet(PageControl* pages, const Text& caption) : Control(new QWidget) {
  // A sheet has the button face's colour of its own, which its labels paint behind them,
  // rather than the colour of the panel the page control stands on.
  SetColor(clBtnFace);
  auto* tabs = static_cast<QTabWidget*>(pages->Widget());
  pages->programmatic_ = true;
  tabs->addTab(Widget(), ToQString(caption));
  pages->programmatic_ = false;
  pages->sheets_.push_back(this);
}

PageControl::PageControl(Control* parent) : Control(new KeptTabWidget(parent->Container())) {
  QObject::connect(static_cast<QTabWidget*>(Widget()), &QTabWidget::currentChanged, [this] {
    if (!programmatic_ && OnChange) Dispatch([this] { OnChange(this); });
  });
}

int PageControl::ActivePageIndex() const {
  return static_cast<QTabWidget*>(Widget())->currentIndex();
}

void PageControl::SetActivePage(TabSheet* sheet) {
  programmatic_ = true;
  static_cast<QTabWidget*>(Widget())->setCurrentWidget(sheet->Widget());
  programmatic_ = false;
}

TabSheet* PageControl::ActivePage() const {
  int i = ActivePageIndex();
  return i >= 0 && i < static_cast<int>(sheets_.size()) ? sheets_[static_cast<std::size_t>(i)]
                                                        : nullptr;
}

}  // namespace tk
