// The study record's events, its weak-poem switch and the reads for the statistics.
#include "records/study_record.h"

#include <string>
#include <vector>

#include "records/study_record_sql.h"

namespace {

const char* const kWeakPracticeOption = "weak_poem_practice";

}  // namespace

std::vector<std::string> StudyRecord::Participants() const {
  std::vector<std::string> names{match_.nameA};
  if (!match_.nameB.empty() && match_.nameB != match_.nameA) names.push_back(match_.nameB);
  return names;
}

std::string StudyRecord::NameOf(Taker who) const {
  if (who == Taker::PlayerA) return match_.nameA;
  if (who == Taker::PlayerB) return match_.nameB;
  return "";
}

bool StudyRecord::AddToPoem(const std::string& name, int poem, int read, int taken, int other,
                            int tick, int wrong) {
  return Statement(*this, kAddToPoem)
             .Str(1, name)
             .Int(2, poem)
             .Int(3, read)
             .Int(4, taken)
             .Int(5, other)
             .Int(6, tick)
             .Int(7, wrong)
             .Step() == SQLITE_DONE;
}

bool StudyRecord::AddToSide(int side, int cards, int points, int takes, int tick) {
  return Statement(*this, side == 1 ? kAddToSideA : kAddToSideB)
             .Int(1, match_.id)
             .Int(2, cards)
             .Int(3, points)
             .Int(4, takes)
             .Int(5, tick)
             .Step() == SQLITE_DONE;
}

void StudyRecord::MatchStarted(const MatchSetup& setup) {
  match_ = {};
  match_.nameA = ToUtf8(setup.nameA);
  if (setup.twoPlayers) match_.nameB = ToUtf8(setup.nameB);
  match_.endedPosition = setup.firstPosition - 1;
  long long id = 0;
  Transaction([&] {
    Statement s(*this, kInsertMatch);
    s.Int(1, setup.quizForm).Int(2, setup.strength).Int(3, setup.twoPlayers ? 1 : 0);
    s.Str(4, match_.nameA);
    if (setup.twoPlayers)
      s.Str(5, match_.nameB);
    else
      s.Null(5);
    if (s.Step() != SQLITE_DONE) return false;
    id = sqlite3_last_insert_rowid(db_);
    return true;
  });
  match_.id = id;
}

void StudyRecord::CardTaken(Taker who, int position, int poem, int tick, int points, int) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  std::string taker = NameOf(who);
  // Someone took it; the same name on both sides is one player.
  bool took = Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Int(4, static_cast<int>(who));
    s.Int(5, tick).Int(6, points);
    if (s.Step() != SQLITE_DONE) return false;
    if (who != Taker::Computer && !AddToSide(static_cast<int>(who), 1, points, 1, tick))
      return false;
    for (const std::string& name : Participants()) {
      bool mine = name == taker;
      if (!AddToPoem(name, poem, 1, mine ? 1 : 0, mine ? 0 : 1, mine ? tick : 0, 0))
        return false;
    }
    return true;
  });
  // Written or not, this reading's end is accounted for: it is not written twice.
  (void)took;
  match_.endedPosition = position;
}

void StudyRecord::ReadingEnded(int position, int poem) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Null(4).Null(5).Null(6);
    if (s.Step() != SQLITE_DONE) return false;
    for (const std::string& name : Participants())
      if (!AddToPoem(name, poem, 1, 0, 0, 0, 0)) return false;
    return true;
  });
  match_.endedPosition = position;
}

void StudyRecord::WrongTouch(Taker who, int position, int cardPoem, int readPoem) {
  if (match_.id == 0 || who == Taker::Computer) return;
  Transaction([&] {
    Statement s(*this, kInsertWrong);
    s.Int(1, match_.id).Int(2, position).Int(3, static_cast<int>(who)).Int(4, cardPoem);
    if (readPoem > 0)
      s.Int(5, readPoem);
    else
      s.Null(5);
    if (s.Step() != SQLITE_DONE) return false;
    return AddToSide(static_cast<int>(who), -1, -10, 0, 0) &&
           AddToPoem(NameOf(who), cardPoem, 0, 0, 0, 0, 1);
  });
}

void StudyRecord::MatchEnded() {
  if (match_.id == 0) return;
  Transaction([&] { return Statement(*this, kEndMatch).Int(1, match_.id).Step() == SQLITE_DONE; });
  match_.id = 0;
}

bool StudyRecord::WeakPractice() {
  if (!Open(false)) return weakPractice_;
  Statement s(*this, kGetOption);
  s.Str(1, kWeakPracticeOption);
  if (ReadRows(s)) weakPractice_ = s.Column(0) != 0;
  return weakPractice_;
}

void StudyRecord::SetWeakPractice(bool on) {
  weakPractice_ = on;  // kept for the run even when the file cannot keep it
  if (access_ == Access::ReadOnly) return;
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, kWeakPracticeOption).Int(2, on).Step() ==
           SQLITE_DONE;
  });
}

std::vector<Text> StudyRecord::Players() {
  std::vector<Text> names;
  if (!Open(false)) return names;
  Statement s(*this, kPlayers);
  while (ReadRows(s)) names.push_back(sj(s.ColumnText(0)));
  return names;
}

PoemHistories StudyRecord::HistoriesOf(const Text& name) {
  PoemHistories h;
  if (!Open(false)) return h;
  Statement s(*this, kHistories);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s)) {
    long long poem = s.Column(0);
    if (poem < 1 || poem > 100) continue;
    PoemHistory& p = h[static_cast<int>(poem)];
    p.read = static_cast<int>(s.Column(1));
    p.taken = static_cast<int>(s.Column(2));
    p.other = static_cast<int>(s.Column(3));
    p.tickSum = s.Column(4);
    p.wrong = static_cast<int>(s.Column(5));
  }
  return h;
}

std::vector<MatchProgress> StudyRecord::ProgressOf(const Text& name) {
  std::vector<MatchProgress> out;
  if (!Open(false)) return out;
  Statement s(*this, kProgress);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s))
    out.push_back({static_cast<int>(s.Column(0)), static_cast<int>(s.Column(1)),
                   static_cast<int>(s.Column(2)), s.Column(3)});
  return out;
}
