// What the study record makes of the next match: which practice it plays, the card set it
// deals from and, for the weak-poem deal, the review order of the poems.
#include <algorithm>

#include "app/stats/study.h"
#include "game/options.h"
#include "game/reading_modes.h"
#include "game/deal.h"
#include "game/weak_poems.h"

int StudyParts::Practice() const { return PracticeFor(WeakPractice, KimarijiPractice); }

ReviewPlan StudyParts::WeakPoemPlan() const {
  if (!Study) return DrawReviews(PoemMemories(), 0);
  return DrawReviews(Study->MemoriesOf(links_.options.NameA), Study->Today());
}

namespace {

const char* const kCardSetKind = "card_set_kind";
const char* const kCardSetWhich = "card_set_which";
const char* const kCardSetFill = "card_set_fill";
const char* const kDeadCards = "dead_cards";

}  // namespace

CardSetChoice StudyParts::KeptCardSet() const {
  if (!Study) return {};
  CardSetChoice c;
  c.kind = static_cast<CardSetKind>(Study->IntOption(kCardSetKind, 0));
  c.which = Study->IntOption(kCardSetWhich, 1);
  c.fill = Study->IntOption(kCardSetFill, 0) != 0;
  return Sanitized(c);
}

int StudyParts::KeptDeadCards() const {
  if (!Study) return 0;
  return std::clamp(Study->IntOption(kDeadCards, 0), 0, kMostDeadCards);
}

void StudyParts::KeepCardSet() {
  if (!Study) return;
  const CardSetChoice& c = CardSet;
  Study->SetIntOption(kCardSetKind, static_cast<int>(c.kind));
  Study->SetIntOption(kCardSetWhich, c.which);
  Study->SetIntOption(kCardSetFill, c.fill ? 1 : 0);
  Study->SetIntOption(kDeadCards, DeadCards);
}

std::vector<int> StudyParts::TodaysMisses() const {
  if (!Study) return {};
  return Study->MissedToday(links_.options.NameA);
}
