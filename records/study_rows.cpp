// The rows an event of the open match adds: the per-poem, per-side and per-day totals and
// the memory model's review (and how a memory row is read), and who the match's players
// are.
#include <algorithm>
#include <string>
#include <vector>

#include "records/study_record.h"
#include "records/study_record_sql.h"

// Side A comes first, and side B only if it has a name that differs. With the same name on both
// sides the list has one entry, so a caller that adds totals for each name counts that player
// once.
std::vector<std::string> StudyRecord::Participants() const {
  std::vector<std::string> names{match_.nameA};
  if (!match_.nameB.empty() && match_.nameB != match_.nameA) names.push_back(match_.nameB);
  return names;
}

// A taker that is neither player gives an empty name, which Review accepts and passes over.
std::string StudyRecord::NameOf(Taker who) const {
  if (who == Taker::PlayerA) return match_.nameA;
  if (who == Taker::PlayerB) return match_.nameB;
  return "";
}

// The numbers are amounts to add, not new totals. An insert yields no row, so SQLITE_DONE is the
// one good result, and the temporary Statement is reset at the end of the return expression.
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

// Side 1 is A and anything else is B. A negative takeMs means no time: it adds 0 to both the timed
// count and the sum, while 1200 adds 1 and 1200, so the sum divided by the count stays a true
// mean. An update that matches no match row also ends in SQLITE_DONE and returns true.
bool StudyRecord::AddToSide(int side, int cards, int points, int takes, int tick, int takeMs) {
  return Statement(*this, side == 1 ? kAddToSideA : kAddToSideB)
             .Int(1, match_.id)
             .Int(2, cards)
             .Int(3, points)
             .Int(4, takes)
             .Int(5, tick)
             .Int(6, takeMs >= 0 ? 1 : 0)
             .Int(7, std::max(0, takeMs))
             .Step() == SQLITE_DONE;
}

bool StudyRecord::AddToDay(const std::string& name, int poem, int read, int taken, int other,
                           int tick, int takeMs, int wrong) {
  DayRow row{read, taken, other, tick, takeMs >= 0 ? 1 : 0, std::max(0, takeMs), wrong};
  if (!AddDayRow(name, poem, row, match_.setup.twoPlayers)) return false;
  // The running sum per name and poem grows only after the row is written, so match_.days holds
  // what this match has added to poem_days through here. A take followed by a wrong touch of the
  // same card leaves read 1, taken 1 and wrong 1.
  DayRow& sum = match_.days[{name, poem}];
  sum.read += row.read;
  sum.taken += row.taken;
  sum.other += row.other;
  sum.tick += row.tick;
  sum.timed += row.timed;
  sum.takeMs += row.takeMs;
  sum.wrong += row.wrong;
  return true;
}

// twoPlayers is passed apart from the setup because it is part of the table's key: the same
// amounts under the other value go to a different row. The other key parts come from match_, with
// its day rather than Today().
bool StudyRecord::AddDayRow(const std::string& name, int poem, const DayRow& row,
                            bool twoPlayers) {
  const MatchSetup& m = match_.setup;
  return Statement(*this, kAddToDay)
             .Str(1, name)
             .Str(2, match_.day)
             .Int(3, m.quizForm)
             .Int(4, m.strength)
             .Int(5, twoPlayers ? 1 : 0)
             .Int(6, m.practice)
             .Int(7, poem)
             .Int(8, row.read)
             .Int(9, row.taken)
             .Int(10, row.other)
             .Int(11, row.tick)
             .Int(12, row.timed)
             .Int(13, row.takeMs)
             .Int(14, row.wrong)
             .Step() == SQLITE_DONE;
}

bool StudyRecord::Review(const std::string& name, int poem, Grade grade) {
  // A nameless side or a poem outside 1 to 100 has no memory to keep, which counts as success and
  // not as a failed write.
  if (name.empty() || poem < 1 || poem > 100) return true;
  PoemMemory m;
  {
    // The block ends the read and resets its statement before the same row is written. SQLITE_DONE
    // here means the player has no memory of this poem yet, and the review starts from a default
    // PoemMemory.
    Statement s(*this, kGetMemory);
    s.Str(1, name).Int(2, poem);
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
      m = MemoryAt(s, 0);
    } else if (rc != SQLITE_DONE) {
      return false;
    }
  }
  m = AfterReview(m, Today(), grade);
  return Statement(*this, kSetMemory)
             .Str(1, name)
             .Int(2, poem)
             .Real(3, m.state.stability)
             .Real(4, m.state.difficulty)
             .Int(5, m.lastDay)
             .Int(6, m.reviews)
             .Int(7, m.lapses)
             .Int(8, m.lastGrade)
             .Step() == SQLITE_DONE;
}

// Both the position and the name must match, so names left from an earlier reading do not count.
// ReplayMemories keeps the same rule with its own list.
bool StudyRecord::GradedAgain(const std::string& name, int position) const {
  return match_.againPosition == position &&
         std::find(match_.again.begin(), match_.again.end(), name) != match_.again.end();
}

// Reads six columns in a row from first: stability, difficulty, last day, reviews, lapses, last
// grade. kGetMemory starts at 0, and kMemories at 1 because the poem stands before them. The
// statement must be on a row.
PoemMemory StudyRecord::MemoryAt(Statement& s, int first) {
  PoemMemory m;
  m.met = true;
  m.state = {s.RealColumn(first), s.RealColumn(first + 1)};
  m.lastDay = static_cast<int>(s.Column(first + 2));
  m.reviews = static_cast<int>(s.Column(first + 3));
  m.lapses = static_cast<int>(s.Column(first + 4));
  // last_grade may be NULL in the table, and 0 stands for no grade.
  m.lastGrade = s.IsNull(first + 5) ? 0 : static_cast<int>(s.Column(first + 5));
  return m;
}
