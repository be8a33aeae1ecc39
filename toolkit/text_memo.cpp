#include "toolkit/text_memo.h"

#include <QMimeData>
#include <QPlainTextEdit>

#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

// Qt 6.4's text control takes the first of the formats it is offered without asking
// whether there is one, and on X an empty selection or clipboard offers none, or none any
// more when its owner goes while the paste asks again: a middle click or Ctrl+V with
// nothing selected on the desktop ended the game. The memo holds plain text, so a paste
// asks once for the text and inserts that.
class PastingEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source == nullptr || isReadOnly()) return;
    const QString text = source->text();
    if (text.isEmpty()) return;
    textCursor().insertText(text);
    ensureCursorVisible();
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
