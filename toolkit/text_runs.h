#pragma once
// Text prepared once for drawing. A canvas font shapes each text it is asked for a single
// time and keeps the result as glyph runs placed for the top-left corner of the text's
// first character cell; a batch then draws many placed texts with one painter call per
// run of glyphs, instead of shaping and setting up the painter for every character.
// Included only by toolkit sources.

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPointF>
#include <QVector>
#include <vector>

#include "toolkit/text.h"

class QPainter;

namespace tk {

class PreparedFont {
 public:
  explicit PreparedFont(const QFont& font);
  PreparedFont(const PreparedFont&) = delete;
  PreparedFont& operator=(const PreparedFont&) = delete;

  const QFont& Font() const { return font_; }
  int Ascent() const { return ascent_; }
  int Height() const { return height_; }

  struct Prepared {
    std::vector<QGlyphRun> runs;  // no runs for a text that draws nothing
    int advance = 0;              // width of the text's background cell
  };
  // A code page 932 text, shaped the first time it is asked for.
  const Prepared& Get(const Text& text);

 private:
  QFont font_;
  int ascent_ = 0;
  int height_ = 0;
  QHash<QByteArray, Prepared> texts_;
};

// The prepared font of a canvas face and pixel height; made once and kept for the run.
PreparedFont& PreparedFontFor(const Text& face, int px);

// Placed texts waiting to be drawn in one colour: consecutive glyphs of one font become
// one glyph run, drawn in the order the texts were added.
class GlyphBatch {
 public:
  bool Empty() const { return runs_.empty(); }
  void Add(const std::vector<QGlyphRun>& runs, QPointF at);
  // Draws the batch with the painter's current pen and empties it.
  void Draw(QPainter& painter);

 private:
  struct Run {
    QGlyphRun model;  // font and flags of the run
    QVector<quint32> glyphs;
    QVector<QPointF> positions;
  };
  std::vector<Run> runs_;
};

}  // namespace tk
