/*
 * Drives a reading from one counter: each timer tick passes the lead-in, then the decoys before
 * the last card, and only then advances YomiTick, which sets the phrases shown, the computer's
 * chance and a take's points.
 */
#include "game/phrase_reading.h"

#include "game/match_view.h"
#include "game/score.h"

void PhraseReading::Started(bool) {
  // Start shows the first phrase at once.
  ShowReading();
}

bool PhraseReading::Tick() {
  MatchState& s = m_.Position();
  ++s.SubTick;
  if (s.SubTick < m_.CurrentStrength().LeadInTicks() || !s.Playing) return false;

  int slot = m_.CurrentSlot();
  if (s.QuesNo == s.QuesMax && s.YomiTick == 0) {
    s.Decoy = true;
    // A decoy resets DecoyWait to 0, so five ticks pass before the sixth draws again; a failed
    // draw starts the real card.
    if (s.DecoyWait < 5) {
      ++s.DecoyWait;
      return false;
    }
    int b = DrawDecoySlot(slot);
    if (b >= 0) {
      m_.ShowVerse(b);
      s.DecoyWait = 0;
      return false;
    }
    s.Decoy = false;
  }
  // Shown again because a decoy may have replaced the phrase put up by Started.
  if (s.YomiTick == 0) ShowReading();
  ++s.YomiTick;
  m_.View().ShowGauge(s.YomiTick);
  m_.View().ShowTick(s.YomiTick);
  if (s.YomiTick == 15 || s.YomiTick == 30) m_.ShowVerse(slot);
  if (s.YomiTick == 40) m_.View().ShowAnswer(m_.CurrentPoem());
  return true;
}

void PhraseReading::ShowReading() {
  // The reading's first showing starts its clock.
  if (!m_.FirstShown()) m_.MarkFirstShowing(m_.Now());
  m_.ShowVerse(m_.CurrentSlot());
}

bool PhraseReading::ComputerMoves() {
  return m_.Position().YomiTick > m_.CurrentStrength().DrawComputerTick(m_.Position().QuesNo);
}

TakeValue PhraseReading::ValueOfTake() {
  return {TakeScore(m_.Position().YomiTick), kNoKimarijiMs};
}
