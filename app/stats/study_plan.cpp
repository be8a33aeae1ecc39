// What the study record makes of the next match: which practice it plays, the card set it
// deals from and, for the weak-poem deal, the review order of the poems.
#include <algorithm>

#include "app/main.h"
#include "app/stats/study.h"
#include "game/reading_modes.h"
#include "game/deal.h"
#include "game/weak_poems.h"

// Turns the study record's switches and stored options into the setup of the next match. Where the
// record is absent, the functions that need it fall back to defaults and KeepCardSet writes
// nothing. KeptCardSet and KeptDeadCards read back the keys that KeepCardSet writes, so a change
// of key or encoding has to be made on both sides.
int PracticeOf(const TZashiki& z) {
  return PracticeFor(z.study.WeakPractice, z.study.KimarijiPractice);
}

ReviewPlan WeakPoemPlan(TZashiki& z) {
  // Without a record the draw still runs, on default memories and day 0, so callers get a plan
  // either way.
  if (!z.study.Study) return DrawReviews(PoemMemories(), 0);
  return DrawReviews(z.study.Study->MemoriesOf(z.options.NameA), z.study.Study->Today());
}

namespace {

const char* const kCardSetKind = "card_set_kind";
const char* const kCardSetWhich = "card_set_which";
const char* const kCardSetFill = "card_set_fill";
const char* const kDeadCards = "dead_cards";

}  // namespace

CardSetChoice KeptCardSet(TZashiki& z) {
  if (!z.study.Study) return {};
  CardSetChoice c;
  // The stored number is cast as it stands, so the choice is returned only through Sanitized.
  c.kind = static_cast<CardSetKind>(z.study.Study->IntOption(kCardSetKind, 0));
  c.which = z.study.Study->IntOption(kCardSetWhich, 1);
  c.fill = z.study.Study->IntOption(kCardSetFill, 0) != 0;
  return Sanitized(c);
}

int KeptDeadCards(TZashiki& z) {
  if (!z.study.Study) return 0;
  // The record may hold any number: -3 is read as 0, and one above kMostDeadCards as
  // kMostDeadCards.
  return std::clamp(z.study.Study->IntOption(kDeadCards, 0), 0, kMostDeadCards);
}

void KeepCardSet(TZashiki& z) {
  if (!z.study.Study) return;
  const CardSetChoice& c = z.study.CardSet;
  z.study.Study->SetIntOption(kCardSetKind, static_cast<int>(c.kind));
  z.study.Study->SetIntOption(kCardSetWhich, c.which);
  z.study.Study->SetIntOption(kCardSetFill, c.fill ? 1 : 0);
  z.study.Study->SetIntOption(kDeadCards, z.study.DeadCards);
}

std::vector<int> TodaysMisses(TZashiki& z) {
  if (!z.study.Study) return {};
  return z.study.Study->MissedToday(z.options.NameA);
}

// The leading :: is needed: inside the class the bare name finds this member, which takes no
// argument.
ReviewPlan StudyParts::WeakPoemPlan() { return ::WeakPoemPlan(z); }
void StudyParts::KeepCardSet() { ::KeepCardSet(z); }
std::vector<int> StudyParts::TodaysMisses() { return ::TodaysMisses(z); }
