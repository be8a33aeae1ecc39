#include "toolkit/text_memo.h"

#include <QPlainTextEdit>

#include "toolkit/qt_bridge.h"

namespace tk {

TextMemo::TextMemo(Control* parent) : Control(new QPlainTextEdit(parent->Container())) {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] {
    if (writing_) return;
    lines_.clear();
    for (const QString& line : edit->toPlainText().split(QLatin1Char('\n')))
      lines_.push_back(FromQString(line));
  });
}

void TextMemo::SetLines(const std::vector<Text>& lines) {
  lines_ = lines;
  QString all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) all += QLatin1Char('\n');
    all += ToQString(lines[i]);
  }
  writing_ = true;
  static_cast<QPlainTextEdit*>(Widget())->setPlainText(all);
  writing_ = false;
}

}  // namespace tk
