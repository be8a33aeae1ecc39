#include "toolkit/text_memo.h"

#include <QMimeData>
#include <QPlainTextEdit>

#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

// Qt 6.4's text control reads the first format of whatever it is to paste without asking
// whether there is one, and on X an empty selection or clipboard has none: a middle click
// with nothing selected on the desktop ended the game. Such a paste inserts nothing.
class PastingEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source != nullptr && !source->formats().isEmpty()) QPlainTextEdit::insertFromMimeData(source);
  }
};

}  // namespace

TextMemo::TextMemo(Control* parent) : Control(new PastingEdit(parent->Container())) {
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
