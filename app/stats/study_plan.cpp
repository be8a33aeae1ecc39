// What the study record makes of the next match: which practice it plays and, for the
// weak-poem deal, the review order of the poems.
#include "app/main.h"
#include "app/stats/study.h"
#include "game/reading_modes.h"
#include "game/weak_poems.h"

int PracticeOf(const TZashiki& z) {
  return PracticeFor(z.study.WeakPractice, z.study.KimarijiPractice);
}



ReviewPlan WeakPoemPlan(TZashiki& z) {
  if (!z.study.Study) return PlanReviews(PoemMemories(), 0);
  return PlanReviews(z.study.Study->MemoriesOf(z.options.NameA), z.study.Study->Today());
}
