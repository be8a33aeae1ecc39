#include "toolkit/text_runs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <map>
#include <memory>
#include <utility>

#include "toolkit/prepare_text.h"
#include "toolkit/qt_bridge.h"

namespace tk {

PreparedFont::PreparedFont(const QFont& font) : font_(font) {
  QFontMetrics metrics(font_);
  ascent_ = metrics.ascent();
  height_ = metrics.height();
}

const PreparedFont::Prepared& PreparedFont::Get(const Text& text) {
  QByteArray key(text.data(), static_cast<qsizetype>(text.size()));
  auto it = texts_.constFind(key);
  if (it != texts_.constEnd()) return it.value();

  Prepared prepared;
  const QString s = ToQString(text);
  prepared.advance = QFontMetrics(font_).horizontalAdvance(s);
  // Shaped as the painter shapes a text it is given: one unbounded line, left to right.
  QTextLayout layout(s, font_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1.0e6);
  layout.endLayout();
  if (line.isValid()) {
    // The painter puts the baseline at the font's ascent below the given point.
    const qreal shift = ascent_ - (line.y() + line.ascent());
    for (QGlyphRun run : layout.glyphRuns()) {
      if (run.glyphIndexes().isEmpty()) continue;
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p.ry() += shift;
      run.setPositions(positions);
      prepared.runs.push_back(std::move(run));
    }
  }
  return texts_.insert(key, std::move(prepared)).value();
}

namespace {

using FontKey = std::pair<Text, int>;
std::map<FontKey, std::unique_ptr<PreparedFont>>& Fonts() {
  static std::map<FontKey, std::unique_ptr<PreparedFont>> fonts;
  return fonts;
}

// The prepared glyphs hold font engines, which must go before the application does.
bool cleanupAdded = false;
void ForgetFonts() {
  Fonts().clear();
  cleanupAdded = false;
}

}  // namespace

PreparedFont& PreparedFontFor(const Text& face, int px) {
  auto& fonts = Fonts();
  auto it = fonts.find({face, px});
  if (it != fonts.end()) return *it->second;
  if (!cleanupAdded) {
    qAddPostRoutine(ForgetFonts);
    cleanupAdded = true;
  }
  auto made = std::make_unique<PreparedFont>(CanvasQFont(face, px));
  return *fonts.emplace(FontKey{face, px}, std::move(made)).first->second;
}

void GlyphBatch::Add(const std::vector<QGlyphRun>& runs, QPointF at) {
  for (const QGlyphRun& run : runs) {
    if (runs_.empty() || runs_.back().model.rawFont() != run.rawFont() ||
        runs_.back().model.flags() != run.flags())
      runs_.push_back(Run{run, {}, {}});
    Run& into = runs_.back();
    into.glyphs += run.glyphIndexes();
    for (const QPointF& p : run.positions()) into.positions.push_back(p + at);
  }
}

void GlyphBatch::Draw(QPainter& painter) {
  for (Run& r : runs_) {
    QGlyphRun run = r.model;
    run.setGlyphIndexes(r.glyphs);
    run.setPositions(r.positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  runs_.clear();
}

}  // namespace tk

namespace tk {

void PrepareText(const Text& face, int points, const std::vector<Text>& texts) {
  PreparedFont& font = PreparedFontFor(face, PointsToPixels(points));
  // Drawn once on a picture like the board's, so the glyphs wait rendered in the font's cache.
  QImage scratch(font.Height() * 2 + 8, font.Height() * 2 + 8, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  QPainter painter(&scratch);
  painter.setPen(Qt::black);
  GlyphBatch batch;
  for (const Text& text : texts) batch.Add(font.Get(text).runs, QPointF(4, 4));
  batch.Draw(painter);
}

}  // namespace tk
