/*
 * Keeps lines of UTF-8 and a mark count, and shows them as rich text in a QLabel. Each change
 * rebuilds the whole markup through Render, while the reading methods work from the kept lines and
 * not from the label. Drawing and reading share Walk, so both agree on which characters are
 * marked.
 */
#include "toolkit/marked_text.h"

#include <QLabel>

#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

// The cast holds because the constructor hands Control a QLabel.
QLabel* Label(QWidget* w) { return static_cast<QLabel*>(w); }

// Calls f(character, marked) for every character of the lines, and f("\n", false) between
// two lines.
template <class F>
void Walk(const std::vector<std::string>& lines, int marked, F f) {
  const QString space(QChar(0x3000));
  int counted = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) f(QStringLiteral("\n"), false);
    const QString line = QString::fromStdString(lines[i]);
    for (int at = 0; at < line.size();) {
      // A surrogate pair is taken as one character, so it counts once and no tag can split it.
      int size = line.at(at).isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
      QString c = line.mid(at, size);
      at += size;
      bool mark = c != space && counted < marked;
      if (c != space) ++counted;
      f(c, mark);
    }
  }
}

}  // namespace

MarkedText::MarkedText(Control* parent) : Control(new QLabel(parent->Container())) {
  QLabel* label = Label(Widget());
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
}

void MarkedText::SetText(const std::vector<Text>& lines, int marked) {
  std::vector<std::string> utf8;
  utf8.reserve(lines.size());
  for (const Text& line : lines) utf8.push_back(ToUtf8(line));
  SetUtf8Text(utf8, marked);
}

void MarkedText::SetUtf8Text(const std::vector<std::string>& lines, int marked) {
  lines_ = lines;
  marked_ = marked;
  Render();
}

void MarkedText::SetMarkColor(Color color) {
  markColor_ = color;
  Render();
}

void MarkedText::Render() {
  const QString open = QStringLiteral("<span style=\"color:%1; font-weight:bold; "
                                      "text-decoration:underline\">")
                           .arg(ToQColor(markColor_).name());
  QString html;
  bool inMark = false;
  Walk(lines_, marked_, [&](const QString& c, bool mark) {
    // Tags are written only where the marking changes. Line breaks and ideographic spaces come
    // unmarked, so they close an open span and the next marked character opens a new one.
    if (mark != inMark) html += mark ? open : QStringLiteral("</span>");
    inMark = mark;
    // Escaping keeps "<" and "&" in a line from being read as markup.
    html += c == QStringLiteral("\n") ? QStringLiteral("<br>") : c.toHtmlEscaped();
  });
  // When the last character is marked, no later change has closed the span.
  if (inMark) html += QStringLiteral("</span>");
  Label(Widget())->setText(html);
}

Text MarkedText::Shown() const { return sj(ShownUtf8()); }

Text MarkedText::Marked() const { return sj(MarkedUtf8()); }

std::string MarkedText::ShownUtf8() const {
  QString out;
  Walk(lines_, marked_, [&](const QString& c, bool) { out += c; });
  return out.toStdString();
}

std::string MarkedText::MarkedUtf8() const {
  QString out;
  Walk(lines_, marked_, [&](const QString& c, bool mark) {
    if (mark) out += c;
  });
  return out.toStdString();
}

}  // namespace tk
