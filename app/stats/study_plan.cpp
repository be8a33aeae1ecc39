// What the study record makes of the next match: which practice it plays and, for the
// weak-poem deal, the review order of the poems.
#include "app/main.h"
#include "app/stats/study.h"
#include "game/weak_poems.h"

int PracticeOf(const TZashiki& z) {
  // The kimariji practice may deal weak poems more often too; it is the practice recorded.
  if (z.study.KimarijiPractice) return kKimarijiPractice;
  return z.study.WeakPractice ? kWeakPoemPractice : 0;
}

ReviewPlan WeakPoemPlan(TZashiki& z) {
  if (!z.study.Study) return DrawReviews(PoemMemories(), 0);
  return DrawReviews(z.study.Study->MemoriesOf(z.options.NameA), z.study.Study->Today());
}
