/*
 * Lists the texts of the windows now on the screen and measures how far each runs past its room.
 * VisibleTexts hands the windows to one Collector, whose Window method notes the title, then sends
 * the menu bar through Menu and the window and its controls through Widget. Results gather in one
 * vector, and the current window's title is kept between calls to label them, so Window has to run
 * before the others. HasJapanese works on a plain string and needs no window.
 */
#include "tests/support/visible_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>

#include "toolkit/control.h"

namespace tk::test {
namespace {

// The widest line of a text in a font.
int WidthOf(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  // A caption with line breaks is as wide as its widest line, not the sum: lines of 40 and 65
  // pixels give 65. Empty text gives 0.
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// A menu entry as shown: the accelerator's "&" taken out ("&&" is a shown "&").
std::string MenuText(const QString& text) {
  QString shown = text;
  // The doubled mark is set aside first, or the next step would remove both halves of it: "Save &&
  // &Quit" becomes "Save \x01 Quit" and then "Save & Quit".
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  shown.remove(QLatin1Char('&'));
  shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return shown.toStdString();
}

class Collector {
 public:
  // The entries hold plain pointers to the widgets, so they are of use only while those windows
  // live.
  std::vector<VisibleText> texts;

  void Window(QWidget* window) {
    title_ = window->windowTitle().toStdString();
    Add(window, "title", window->windowTitle(), 0);
    if (auto* bar = window->findChild<QMenuBar*>()) Menu(bar, bar->actions());
    Widget(window);
    // The search goes down through nested controls. A child that is a window of its own, such as a
    // dialog, is passed over here, as VisibleTexts meets it as a top-level window.
    for (QWidget* child : window->findChildren<QWidget*>())
      if (child->isVisibleTo(window) && child->window() == window) Widget(child);
  }

 private:
  std::string title_;

  void Add(const QWidget* w, const char* kind, const QString& text, int overflow, int column = -1) {
    // Blank texts are dropped, but a text that is kept keeps its outer spaces.
    if (text.trimmed().isEmpty()) return;
    // The values follow the field order of VisibleText, where column comes before overflow, the
    // reverse of this method's parameters.
    texts.push_back({w, kind, title_ + " > " + w->metaObject()->className(), text.toStdString(),
                     column, overflow});
  }

  // Goes down into submenus with the same owner, so their entries are all told as the menu bar's.
  // A hidden entry takes its whole submenu with it.
  void Menu(QWidget* owner, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->isSeparator() || !a->isVisible()) continue;
      texts.push_back({owner, "menu", title_ + " > menu", MenuText(a->text()), -1, 0});
      if (QMenu* sub = a->menu()) Menu(owner, sub->actions());
    }
  }

  // The accessible name is an entry beside the caption, so one control can give both. After that
  // the first matching type decides, and subclasses are read as their base type.
  void Widget(QWidget* w) {
    if (!w->accessibleName().isEmpty()) Add(w, "name", w->accessibleName(), 0);
    const QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->wordWrap())
        Add(w, "caption", label->text(), 0);
      else
        Add(w, "caption", label->text(),
            WidthOf(label->fontMetrics(), label->text()) - label->contentsRect().width());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(radio);
      o.text = radio->text();
      // The style knows what the round mark and its gap take up; the rest is the caption's room.
      const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &o, radio);
      Add(w, "caption", radio->text(), WidthOf(radio->fontMetrics(), radio->text()) - room.width());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton o;
      o.initFrom(check);
      o.text = check->text();
      const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &o, check);
      Add(w, "caption", check->text(), WidthOf(check->fontMetrics(), check->text()) - room.width());
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      // The face's frame takes its width from each side; the caption is drawn inside.
      const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
      Add(w, "caption", push->text(),
          WidthOf(push->fontMetrics(), push->text()) - (push->width() - 2 * frame));
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
      // A speed button draws its glyph and caption side by side from a pixel in, to its
      // right edge at the most.
      const int glyph = tool->icon().isNull() ? 0 : tool->iconSize().width() + 4;
      // A 16 pixel glyph takes 20, so a button 85 wide leaves 84 - 20 = 64 pixels for its caption.
      Add(w, "caption", tool->text(),
          glyph + WidthOf(tool->fontMetrics(), tool->text()) - (tool->width() - 1));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      QStyleOptionGroupBox o;
      o.initFrom(group);
      o.text = group->title();
      o.subControls = QStyle::SC_GroupBoxLabel;
      const QRect label =
          style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, group);
      // QRect::right() is the last pixel inside, hence the 1: a label from 10, 50 wide, has
      // right() 59 and ends at 60, which is 5 too many for a box 55 wide.
      Add(w, "caption", group->title(), label.right() + 1 - group->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        // The style's space covers both sides together, so it comes off once: a tab of 90 with a
        // space of 24 has room for 66.
        const int room = tabs->tabRect(i).width() -
                         2 * style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs) / 2;
        Add(w, "tab", tabs->tabText(i), WidthOf(tabs->fontMetrics(), tabs->tabText(i)) - room);
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      // Cell text is inset on both sides: a frame margin of 2 gives 2 * (2 + 1) = 6, so a text of
      // 96 in a column of 100 overflows by 2.
      const int margin =
          2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
      const QFontMetrics header(table->horizontalHeader()->font());
      for (int c = 0; c < table->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        // Headers and cells that were never set have no item, hence the null checks.
        if (QTableWidgetItem* h = table->horizontalHeaderItem(c))
          Add(w, "header", h->text(),
              WidthOf(header, h->text()) + margin - table->columnWidth(c), c);
        for (int r = 0; r < table->rowCount(); ++r)
          if (QTableWidgetItem* item = table->item(r, c))
            Add(w, "cell", item->text(),
                WidthOf(table->fontMetrics(), item->text()) + margin - table->columnWidth(c), c);
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // It scrolls; a drop-down's own field is told as the drop-down.
      if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
        Add(combo, "caption", edit->text(), 0);
      else
        Add(w, "caption", edit->text(), 0);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        Add(w, "line", line, 0);  // it wraps
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) Add(w, "item", list->item(i)->text(), 0);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      // Every choice is listed, whether or not the drop-down is open.
      for (int i = 0; i < combo->count(); ++i) Add(w, "item", combo->itemText(i), 0);
    } else if (auto* view = qobject_cast<QChartView*>(w)) {
      // A chart's title, axes and series are not widgets, so the search for child widgets can't
      // reach them.
      QChart* chart = view->chart();
      Add(w, "caption", chart->title(), 0);
      for (QAbstractAxis* axis : chart->axes()) Add(w, "caption", axis->titleText(), 0);
      for (QAbstractSeries* series : chart->series()) Add(w, "caption", series->name(), 0);
    }
  }
};

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  Collector c;
  // An open menu is a top-level widget too; it is left out because Menu reads entries from the
  // actions, open or not.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isWindow() && qobject_cast<QMenu*>(window) == nullptr)
      c.Window(window);
  return c.texts;
}

const QWidget* WidgetOf(Control* control) { return control->Widget(); }

bool HasJapanese(const std::string& utf8) {
  // Compared as whole code points, not UTF-8 bytes. The ideographic space, U+3000, falls just
  // below the first range, and a full-width "A", U+FF21, just below the last.
  for (const char32_t ch : QString::fromStdString(utf8).toStdU32String())
    if ((ch >= 0x3001 && ch <= 0x30FF) ||  // Japanese punctuation and kana
        (ch >= 0x3400 && ch <= 0x9FFF) ||  // kanji
        (ch >= 0xF900 && ch <= 0xFAFF) ||  // compatibility kanji
        (ch >= 0xFF61 && ch <= 0xFF9F))    // half-width kana
      return true;
  return false;
}

}  // namespace tk::test
